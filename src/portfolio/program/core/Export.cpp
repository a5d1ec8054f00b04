/*
 * Replays a portfolio's cash entries and trades over a range of days and hands each day's index,
 * total and flow to a writer. Two positions, one in the cash list and one in the trades, move
 * forward with the day, and so does a cursor in each price series, so the days must run in rising
 * order. Two separate helpers choose the instrument's code and lay out its description as text.
 */
#include "portfolio/program/core/Export.h"

#include <cmath>
#include <map>

#include "platform/Numbers.h"
#include "platform/TextCase.h"
#include "portfolio/program/core/Global.h"
#include "portfolio/program/core/Language.h"
#include "tools/common/dates/TUpdDate.h"

namespace morvalen::morport {
namespace {

/// A series read forwards, day after day.
struct Cursor {
    std::vector<std::pair<std::string, float>> closes;
    std::size_t next = 0;
    std::optional<float> close;

    // Dates written as "yyyy-mm-dd" sort as text, so plain string comparison is enough. The last
    // close passed is carried over days without one: with closes on the 5th and the 8th, the 7th
    // gives that of the 5th. Nothing is returned before the first close, and the date must not go
    // back between calls.
    std::optional<float> at(std::string_view date) {
        while (next < closes.size() && closes[next].first <= date)
            close = closes[next++].second;
        return close;
    }
};

struct ExportHolding {
    std::string Code;
    std::string CurrencyObject;
    std::string CurrencyDivisor;
    float Number = 0;
    // Counts only while CurrencyObject is empty; otherwise the rate comes from that object's
    // closes.
    float CurrencyFactor = 1;

    void takeCurrency(const TTransRec& trans) {
        CurrencyFactor = trans.CurrencyFactor;
        CurrencyObject = trans.CurrencyObject;
        CurrencyDivisor = trans.CurrencyDivisor;
    }
};

}  // namespace

TExportOutcome ExportDays(const TPortfolio& portfolio, TSeriesSource& series, const IniFile& settings,
                          std::string_view first, std::string_view last, const TExportWriter& write,
                          const std::function<void(const std::string&)>& progress) {
    TExportOutcome outcome;
    // Without an opening entry there is no value per part to measure against. Nothing is written,
    // but Written stays true because no write failed.
    if (portfolio.Cash.empty())
        return outcome;
    std::map<std::string, Cursor, std::less<>> cursors;
    // Loads a series when it is first asked for, from 1900 on, so that the first day can use a
    // close from before it. A code that serves both as holding and as currency shares one cursor,
    // which works because both ask for the same day.
    const auto closeAt = [&](const std::string& code, std::string_view date) {
        auto found = cursors.find(code);
        if (found == cursors.end())
            found = cursors.emplace(code, Cursor{series.RawCloses(code, "1900-01-01", last)}).first;
        return found->second.at(date);
    };
    const auto factorOf = [&](const ExportHolding& holding, std::string_view date) -> double {
        if (holding.CurrencyObject.empty())
            return holding.CurrencyFactor;
        const std::optional<float> close = closeAt(holding.CurrencyObject, date);
        if (!close)
            return 1;
        // The close is the price of a number of units: 85 for 100 units gives a factor of 0.85.
        return *close /
               static_cast<double>(CurrencyUnits(holding.CurrencyObject, holding.CurrencyDivisor, settings));
    };

    const TCashRec& opening = portfolio.Cash.front();
    float cash = opening.Amount;
    float parts = opening.Parts;
    // The yardstick of the index: 10000 paid in for 100 parts makes 100 per part. With no opening
    // parts it is 0, and the test before the writer then holds back every record.
    const double basePerPart = opening.Parts == 0 ? 0 : static_cast<double>(opening.Amount) / opening.Parts;
    float flow = opening.Amount;
    // The opening entry is already in cash, parts and flow, whatever its date, so the replay
    // begins with the second one.
    std::size_t nextCash = 1;
    std::size_t nextTrans = 0;
    std::vector<ExportHolding> holdings;

    tools::TUpdDate day(first);
    const tools::TUpdDate end(last);
    if (!day.IsValid() || !end.IsValid())
        return outcome;
    for (; day.AsNumber() <= end.AsNumber(); day.NextDay()) {
        const std::string date = day.AsText();
        if (progress)
            progress(date);
        for (; nextCash < portfolio.Cash.size() && portfolio.Cash[nextCash].Date <= date; ++nextCash) {
            const TCashRec& entry = portfolio.Cash[nextCash];
            // Direction 1 is money in, any other value money out. Parts move with the amount, so a
            // deposit made at the current value per part leaves the index where it was.
            const float sign = entry.Direction == 1 ? 1.0f : -1.0f;
            cash = static_cast<float>(cash + sign * static_cast<double>(entry.Amount));
            parts = static_cast<float>(parts + sign * static_cast<double>(entry.Parts));
            flow = static_cast<float>(flow + sign * static_cast<double>(entry.Amount));
        }
        for (; nextTrans < portfolio.Trans.size() && portfolio.Trans[nextTrans].Date <= date; ++nextTrans) {
            const TTransRec& trans = portfolio.Trans[nextTrans];
            if (trans.TransType == Sale)
                cash = static_cast<float>(static_cast<double>(cash) + trans.Amount);
            else if (trans.TransType == Purchase || trans.TransType == SplitOrIssue)
                cash = static_cast<float>(static_cast<double>(cash) - trans.Amount);
            auto held = std::find_if(holdings.begin(), holdings.end(), [&](const ExportHolding& holding) {
                return holding.Code == trans.Code;
            });
            if (held == holdings.end()) {
                if (trans.TransType == Sale || trans.TransType == Purchase) {
                    ExportHolding holding{trans.Code, {}, {}, trans.Number, 1};
                    holding.takeCurrency(trans);
                    holdings.push_back(std::move(holding));
                }
                continue;
            }
            // The currency terms of the latest purchase or issue apply to the whole holding,
            // including what was bought earlier. A sale leaves them alone.
            if (trans.TransType == Purchase || trans.TransType == SplitOrIssue) {
                held->Number = static_cast<float>(static_cast<double>(held->Number) + trans.Number);
                held->takeCurrency(trans);
            } else if (trans.TransType == Sale) {
                held->Number = static_cast<float>(static_cast<double>(held->Number) - trans.Number);
            } else if (trans.TransType == CurrencyChange) {
                held->takeCurrency(trans);
            }
            // Comes last because erasing invalidates held. Buying 100 and selling 100 ends here,
            // and a later purchase starts a new holding.
            if (held->Number == 0)
                holdings.erase(held);
        }

        double value = 0;
        // Each holding is rounded to a whole number before it is added: 10 at 12.34 with a factor
        // of 1 counts as 123. One with no close yet adds nothing.
        for (const ExportHolding& holding : holdings)
            if (const std::optional<float> close = closeAt(holding.Code, date))
                value +=
                    std::nearbyint(factorOf(holding, date) * (static_cast<double>(holding.Number) * *close));
        const float total = static_cast<float>(static_cast<double>(cash) + static_cast<float>(value));
        // Weekends are replayed for their entries but get no record. The two other tests keep the
        // divisions below from dividing by zero.
        if (day.DayOfWeek() < 5 && parts != 0 && basePerPart != 0) {
            // With 100 per part at the opening, a total of 12000 over 100 parts gives 120 / 100 *
            // 100, an index of 120.
            const TExportDay record{
                date, static_cast<float>(total / static_cast<double>(parts) / basePerPart * 100), total,
                flow};
            if (!write(record)) {
                outcome.Written = false;
                outcome.FailedDate = date;
                return outcome;
            }
        }
        flow = 0;
    }
    return outcome;
}

// The folder's name is tried first, then MPEXP000000, MPEXP000001 and so on.
std::string ChooseExportCode(std::string_view folder, const std::function<bool(const std::string&)>& taken) {
    std::string code = toUpper(folder);
    for (int counter = 0; taken(code) && counter <= 999999; ++counter)
        code = formatText("MPEXP%06d", counter);
    return code;
}

std::string DescriptionText(const TDescription& description, const TLanguage& language) {
    static constexpr int widths[] = {22, 7, 8, 13, 8, 17, 10, 14, 13, 8, 8};
    std::vector<std::string> lines{" " + description.PortName + ",  " + description.LastDate + "  " +
                                       description.Clock + "      " + language.GetText(46) + ": " +
                                       description.FirstDate + "   " + language.GetText(48) + ": " +
                                       description.SinceStart + "  " + description.ThisYear,
                                   ""};
    for (const TGridRow& row : description.Rows) {
        std::string line;
        // The id picks both the cell and its width, and its place in Order only the position: an
        // order of 2, 0 prints cell 2 in 8 characters, then cell 0 in 22.
        for (const int id : description.Order) {
            const auto n = static_cast<std::size_t>(id >= 0 && id <= 10 ? widths[id] : 15);
            const std::string& cell = row[static_cast<std::size_t>(id)];
            line += " " + (id == CellName ? PadText(cell, n) : PadNumber(cell, n));
        }
        lines.push_back(line);
    }
    lines.emplace_back();
    lines.push_back(" " + language.GetText(51) + ": " + description.MarketValue);
    lines.push_back(" " + language.GetText(52) + ":    " + description.Cash);
    lines.push_back(" " + language.GetText(50) + ":        " + description.Total);
    std::string text;
    // The break goes before each line except the first, so the text does not end with one.
    for (std::size_t i = 0; i < lines.size(); ++i)
        text += (i ? "\r\n" : "") + lines[i];
    return text;
}

}  // namespace morvalen::morport

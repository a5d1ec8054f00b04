/*
 * Works out what a portfolio holds and is worth at a date by replaying its trades and cash entries
 * from the start. BuildHoldings turns the trades into holdings, MarketValueAt prices them, and
 * CashAt and PartsAt add up the money and the parts; value per part, and the parts that a deposit
 * moves, follow from these. The replays stop at the first later date, so both lists must stay in
 * date order. RecalcAt puts the results together as the texts of the main window. Its totals are
 * added up from the rounded cells, so that they agree with what the grid shows.
 */
#include "portfolio/program/core/Valuation.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/Numbers.h"
#include "portfolio/program/core/Global.h"
#include "portfolio/program/core/Language.h"
#include "tools/common/dates/TUpdDate.h"

namespace morvalen::morport {
namespace {

/// Money is held in single precision; each step is worked out wider and stored back.
float single(double value) {
    return static_cast<float>(value);
}

// A zero divisor gives 0 instead of infinity or NaN, which would otherwise spread through each
// later average and cost.
double over(double dividend, double divisor) {
    return divisor == 0 ? 0 : dividend / divisor;
}

// Only what the record sets is taken over, so a further purchase without a goal or stop leaves the
// earlier ones in force. Switching them off takes a GoalOff or StopOff record.
void takeWatch(TPortRec& holding, const TTransRec& trans) {
    if (trans.UseGoal) {
        holding.UseGoal = true;
        holding.Goal = trans.Goal;
        holding.GoalDate = trans.Date;
    }
    if (trans.StopKind != NoStop) {
        holding.StopKind = trans.StopKind;
        holding.Stop = trans.Stop;
        // StopLevel looks for the highest price from this date on, so setting a stop again starts
        // that search afresh.
        holding.StopDate = trans.Date;
    }
}

// The date moves only when the terms differ, so the comparison must come before the assignments
// below it.
void takeCurrency(TPortRec& holding, const TTransRec& trans) {
    if (holding.CurrencyFactor != trans.CurrencyFactor || holding.CurrencyObject != trans.CurrencyObject ||
        holding.CurrencyDivisor != trans.CurrencyDivisor)
        holding.FactorDate = trans.Date;
    holding.CurrencyFactor = trans.CurrencyFactor;
    holding.CurrencyObject = trans.CurrencyObject;
    holding.CurrencyDivisor = trans.CurrencyDivisor;
}

/// A whole number as the grid's cells hold it: the text read back. A double holds the sums of such numbers
/// exactly, beyond the range of an int.
double wholeOf(const std::string& cell, char separator) {
    // Text that cannot be read, an empty cell included, counts as 0.
    return std::round(StrToFloatAny(cell, separator).value_or(0));
}

// The width covers the number alone: 4.2 at width 5 gives "  4.2 %". A longer number is left
// whole.
std::string percentLabel(double value, char separator, int width) {
    std::string text = FormatNumber(value, 1, separator);
    if (text.size() < static_cast<std::size_t>(width))
        text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
    return text + " %";
}

}  // namespace

// Names are kept after the first request, which matters because the sort in BuildHoldings asks for
// them again and again. A code without a name is shown, and remembered, as the code itself.
const std::string& TValuation::NameOf(const std::string& code) {
    auto found = names_.find(code);
    if (found == names_.end()) {
        std::string name = prices_.NameOf(code);
        found = names_.emplace(code, name.empty() ? code : std::move(name)).first;
    }
    return found->second;
}

float TValuation::CurrencyFactorAt(std::string_view object, std::string_view divisor, float fixed,
                                   std::string_view date) {
    // The namespace must be spelled out: inside the class the plain name finds the member, which
    // hides the free function.
    return morport::CurrencyFactorAt(prices_, settings_, object, divisor, fixed, date);
}

// Without a currency object the trade's own fixed factor holds. Otherwise the factor is the
// object's close divided by the units it is quoted for, so a close of 85 for 100 units gives 0.85.
// If there is no close, the factor is 1.
float CurrencyFactorAt(TPriceSource& prices, const IniFile& settings, std::string_view object,
                       std::string_view divisor, float fixed, std::string_view date) {
    if (object.empty())
        return fixed;
    const std::optional<float> close = prices.CloseAt(object, date, true);
    if (!close)
        return 1;
    return single(*close / static_cast<double>(CurrencyUnits(object, divisor, settings)));
}

// Replays the trades up to and including the date. Dates are compared as text, which works because
// "yyyy-mm-dd" sorts in time order.
std::vector<TPortRec> TValuation::BuildHoldings(std::string_view date) {
    std::vector<TPortRec> holdings;
    // Closed holdings are marked here and not erased, since `byCode` keeps positions in `holdings`
    // that an erase would shift. Buying the same code again later opens a new entry with its own
    // average, cost and dates.
    std::vector<bool> gone;
    std::unordered_map<std::string, std::size_t> byCode;
    for (const TTransRec& trans : portfolio_.Trans) {
        if (trans.Date > date)
            break;
        const auto found = byCode.find(trans.Code);
        if (found == byCode.end()) {
            // A watch, currency change or split has nothing to act on when the code is not held,
            // so it is passed over.
            if (trans.TransType != Sale && trans.TransType != Purchase)
                continue;
            // A sale of something not held opens a holding as a purchase does.
            TPortRec holding;
            holding.Code = trans.Code;
            const float factor = CurrencyFactorAt(trans.CurrencyObject, trans.CurrencyDivisor,
                                                  trans.CurrencyFactor, trans.Date);
            holding.Number = trans.Number;
            // The courtage is in the home currency and is converted before it joins the price. 100
            // units at 50 with a courtage of 99 and a factor of 1 average (99 + 5,000) / 100 =
            // 50.99.
            holding.AvgPrice =
                single(over(over(trans.Courtage, factor) + static_cast<double>(trans.Price) * trans.Number,
                            trans.Number));
            holding.Cost = trans.Amount;
            holding.CurrencyFactor = trans.CurrencyFactor;
            holding.CurrencyObject = trans.CurrencyObject;
            holding.CurrencyDivisor = trans.CurrencyDivisor;
            holding.FactorDate = holding.GoalDate = holding.StopDate = trans.Date;
            holding.UseGoal = trans.UseGoal;
            holding.Goal = trans.Goal;
            holding.StopKind = trans.StopKind;
            holding.Stop = trans.Stop;
            // A trade of 0 units opens a holding too, at an average price of 0, and holds its cost.
            byCode.emplace(trans.Code, holdings.size());
            holdings.push_back(std::move(holding));
            gone.push_back(false);
            // Skips the check for closed holdings at the end of the loop, so a trade of 0 units is
            // kept until a later record of the same code.
            continue;
        }
        TPortRec& holding = holdings[found->second];
        switch (trans.TransType) {
        case Sale:
            // The cost falls in proportion to the units sold, and the average price stays. It must
            // be worked out before the number changes: selling 40 of 100 units that cost 5,099
            // leaves 60 units at 3,059.40.
            holding.Cost = single(holding.Cost - trans.Number * over(holding.Cost, holding.Number));
            holding.Number = single(static_cast<double>(holding.Number) - trans.Number);
            break;
        case Purchase: {
            const float factor = factorOf(holding, holding.FactorDate);
            const float sum =
                single(over(trans.Courtage, factor) + static_cast<double>(holding.AvgPrice) * holding.Number +
                       static_cast<double>(trans.Price) * trans.Number);
            // `sum` above needs the old number, so the number changes only now. 100 units at an
            // average of 50.99 plus 50 at 60 with a courtage of 99 make 8,198, or about 54.65 for
            // each of the 150.
            holding.Number = single(static_cast<double>(holding.Number) + trans.Number);
            holding.AvgPrice = single(over(sum, holding.Number));
            holding.Cost = single(static_cast<double>(holding.Cost) + trans.Amount);
            takeCurrency(holding, trans);
            takeWatch(holding, trans);
            break;
        }
        // Always dates the terms anew, even when they are unchanged, unlike takeCurrency. Number,
        // average price and cost stay as they are.
        case CurrencyChange:
            holding.CurrencyFactor = trans.CurrencyFactor;
            holding.CurrencyObject = trans.CurrencyObject;
            holding.CurrencyDivisor = trans.CurrencyDivisor;
            holding.FactorDate = trans.Date;
            break;
        case WatchSet: takeWatch(holding, trans); break;
        case GoalOff:
            // The old goal stays in its field, so readers must look at `UseGoal` first, as
            // RecalcAt does.
            holding.UseGoal = false;
            holding.GoalDate = trans.Date;
            break;
        case StopOff:
            holding.StopKind = NoStop;
            holding.StopDate = trans.Date;
            break;
        // Works as a purchase does but leaves out the courtage, whose field holds the kind. 100
        // new units at a price of 0 on 100 at 50.99 give 200 at about 25.50; with an amount of 0
        // the cost does not change.
        case SplitOrIssue: {
            const float sum = single(static_cast<double>(holding.AvgPrice) * holding.Number +
                                     static_cast<double>(trans.Price) * trans.Number);
            holding.Number = single(static_cast<double>(holding.Number) + trans.Number);
            holding.AvgPrice = single(over(sum, holding.Number));
            holding.Cost = single(static_cast<double>(holding.Cost) + trans.Amount);
            takeCurrency(holding, trans);
            break;
        }
        default: break;
        }
        // Repeated sales in single precision can leave a tiny remainder, so anything below half a
        // hundredth, negative numbers included, counts as sold out.
        if (holding.Number < 0.005f) {
            gone[found->second] = true;
            byCode.erase(found);
        }
    }

    std::vector<TPortRec> held;
    held.reserve(holdings.size());
    for (std::size_t i = 0; i < holdings.size(); ++i)
        if (!gone[i])
            held.push_back(std::move(holdings[i]));
    // Names compare by their bytes; equal names keep their order.
    std::stable_sort(held.begin(), held.end(), [this](const TPortRec& a, const TPortRec& b) {
        return NameOf(a.Code) < NameOf(b.Code);
    });
    return held;
}

// A holding without a close at the date adds nothing. Each product is worked out in double and the
// running sum is rounded to single after every holding.
float TValuation::MarketValueAt(const std::vector<TPortRec>& holdings, std::string_view date) {
    float sum = 0;
    for (const TPortRec& holding : holdings)
        if (const std::optional<float> close = prices_.CloseAt(holding.Code, date, true))
            sum = single(sum + static_cast<double>(factorOf(holding, date)) *
                                   (static_cast<double>(holding.Number) * *close));
    return sum;
}

// Walks the two date-ordered lists together, taking whichever record comes next, until neither has
// one due by the date.
float TValuation::CashAt(std::string_view date) const {
    const std::vector<TCashRec>& cash = portfolio_.Cash;
    if (cash.empty())
        return 0;
    // The first cash entry is the opening deposit and counts without a look at its date, so a date
    // before the start gives the opening amount and not 0.
    float sum = cash.front().Amount;
    std::size_t nextCash = 1;
    std::size_t nextTrans = 0;
    const std::vector<TTransRec>& trans = portfolio_.Trans;
    for (;;) {
        const bool cashDue = nextCash < cash.size() && cash[nextCash].Date <= date;
        const bool transDue = nextTrans < trans.size() && trans[nextTrans].Date <= date;
        if (!cashDue && !transDue)
            return sum;
        // On a shared date the trades go before the cash entries. The order can affect the result
        // only through rounding, as the sum is stored in single precision after each step.
        if (transDue && (!cashDue || trans[nextTrans].Date <= cash[nextCash].Date)) {
            // The position moves on for every kind of record, but only sales, purchases and splits
            // or issues change the sum; their amounts already include the courtage.
            const TTransRec& t = trans[nextTrans++];
            if (t.TransType == Sale)
                sum = single(static_cast<double>(sum) + t.Amount);
            else if (t.TransType == Purchase || t.TransType == SplitOrIssue)
                sum = single(static_cast<double>(sum) - t.Amount);
        } else {
            const TCashRec& c = cash[nextCash++];
            sum = single(c.Direction == 1 ? static_cast<double>(sum) + c.Amount
                                          : static_cast<double>(sum) - c.Amount);
        }
    }
}

float TValuation::PartsAt(std::string_view date) const {
    float parts = 0;
    for (std::size_t i = 0; i < portfolio_.Cash.size(); ++i) {
        const TCashRec& cash = portfolio_.Cash[i];
        // The first entry counts whatever its date, as in CashAt, so that cash and parts describe
        // the same state.
        if (i > 0 && cash.Date > date)
            break;
        parts = single(cash.Direction == 1 ? static_cast<double>(parts) + cash.Parts
                                           : static_cast<double>(parts) - cash.Parts);
    }
    return parts;
}

// The year is measured from the last day of the year before. A portfolio that started later than
// that is measured from the day before its start, which lies before its StartDate; RecalcAt uses
// this to tell the two cases apart.
std::string TValuation::YearBaseDate(std::string_view date) const {
    const int year = leadingInt(date.substr(0, 4));
    std::string base = std::to_string(year - 1) + "-12-31";
    if (portfolio_.StartDate > base) {
        tools::TUpdDate start(portfolio_.StartDate);
        start.PrevDay();
        base = start.AsText();
    }
    return base;
}

float TValuation::ValuePerPartAt(std::string_view date) {
    const float value = MarketValueAt(BuildHoldings(date), date);
    const float cash = CashAt(date);
    const float parts = PartsAt(date);
    // Without parts the result is 0, which callers take to mean that there is no value to compare
    // with.
    return parts > 0 ? single((static_cast<double>(value) + cash) / parts) : 0;
}

// Gives the parts that an amount stands for at the value per part before it is booked. With
// holdings of 9,000, cash of 1,000 and 100 parts, a part is worth 100, and 500 moves 10,500 / 100
// - 100 = 5 parts. The result has no sign for money out; the entry's direction supplies it.
float TValuation::PartsMovedBy(std::string_view date, float amount) {
    const float value = MarketValueAt(BuildHoldings(date), date);
    const float cash = CashAt(date);
    const float parts = PartsAt(date);
    const float perPart = parts > 0 ? single((static_cast<double>(value) + cash) / parts) : 0;
    if (perPart == 0)
        return 0;
    return single((static_cast<double>(amount) + value + cash) / perPart - parts);
}

float TValuation::StopLevel(const TPortRec& holding, std::string_view date) {
    if (holding.StopKind == PriceStop)
        return holding.Stop;
    if (holding.StopKind != PercentStop)
        return 0;
    // The base is the highest price since the stop was set, but at least the average price, which
    // also stands in when no high is found. With a stop of 10 % and an average of 100, a high of
    // 120 gives 108 and a high of 95 gives 90.
    float highest = prices_.HighestHigh(holding.Code, holding.StopDate, date).value_or(holding.AvgPrice);
    if (highest < holding.AvgPrice)
        highest = holding.AvgPrice;
    return single((1 - static_cast<double>(holding.Stop) / 100) * highest);
}

void AddCash(TPortfolio& portfolio, TValuation& valuation, bool moneyIn, std::string_view date,
             bool movesParts, float amount) {
    TCashRec cash;
    cash.Date = date;
    cash.Direction = moneyIn ? 1 : 0;
    cash.Amount = amount;
    // Must come before the insertion, so that the entry's own amount is not yet part of the cash
    // it is measured against. Without parts the 0 also marks the entry as a dividend or fee for
    // CashKindText.
    cash.Parts = movesParts ? valuation.PartsMovedBy(date, amount) : 0;
    InsertCash(portfolio.Cash, std::move(cash));
}

TGridView RecalcAt(const TPortfolio& portfolio, TPriceSource& prices, const IniFile& settings,
                   std::string_view date, std::string_view indexCode, char separator,
                   const TLanguage& language) {
    TValuation valuation(portfolio, prices, settings);
    const float yearBase = valuation.YearBaseValuePerPart(date);
    TGridView view;
    view.Holdings = valuation.BuildHoldings(date);
    const auto fixed = [separator](double value, int decimals) {
        return FormatNumber(value, decimals, separator);
    };

    double value = 0;
    double cost = 0;
    for (const TPortRec& holding : view.Holdings) {
        TGridRow& row = view.Rows.emplace_back();
        row[CellName] = valuation.NameOf(holding.Code);
        row[CellNumber] = fixed(holding.Number, 2);
        if (row[CellNumber].find(std::string{separator} + "00") != std::string::npos)
            row[CellNumber] = fixed(holding.Number, 0);
        row[CellCost] = fixed(holding.Cost, 0);
        // Adds the cost as shown, not as held: three costs of 10.4 appear as 10 each and add up to
        // 30, where the exact sum would show as 31.
        cost += wholeOf(row[CellCost], separator);
        // Without a close this cell stays empty, and the market value, return and share cells then
        // stay empty as well.
        if (const std::optional<float> close = prices.CloseAt(holding.Code, date, true))
            row[CellLast] = fixed(*close, 2);
        row[CellAvgPrice] = fixed(holding.AvgPrice, 2);
        if (!row[CellLast].empty()) {
            // Price and number are read back from their cells too, so the market value matches
            // what a user gets by multiplying the figures on the screen.
            const double price = StrToFloatAny(row[CellLast], separator).value_or(0);
            const double number = StrToFloatAny(row[CellNumber], separator).value_or(0);
            const float market =
                single(price * number *
                       valuation.CurrencyFactorAt(holding.CurrencyObject, holding.CurrencyDivisor,
                                                  holding.CurrencyFactor, date));
            row[CellMarketValue] = fixed(market, 0);
            const double marketWhole = wholeOf(row[CellMarketValue], separator);
            const double costWhole = wholeOf(row[CellCost], separator);
            value += marketWhole;
            row[CellReturn] = fixed(marketWhole - costWhole, 0);
            if (costWhole > 0)
                row[CellReturnPercent] = fixed((marketWhole / costWhole - 1) * 100, 2);
        }
        if (holding.UseGoal)
            row[CellGoal] = fixed(holding.Goal, 2);
        if (holding.StopKind != NoStop)
            row[CellStop] = fixed(valuation.StopLevel(holding, date), 2);
    }
    view.MarketValue = value;
    view.Totals[CellName] = language.GetText(50);
    view.Totals[CellMarketValue] = fixed(value, 0);
    view.Totals[CellCost] = fixed(cost, 0);
    view.Totals[CellReturn] = fixed(value - cost, 0);
    // With no holdings the cell shows a plain 0; with holdings whose costs add up to 0 there is no
    // percentage to give, and it stays empty.
    if (view.Holdings.empty())
        view.Totals[CellReturnPercent] = "0";
    else if (cost != 0)
        view.Totals[CellReturnPercent] = fixed((value / cost - 1) * 100, 2);
    view.PortValue = view.Totals[CellMarketValue];
    // The shares need the finished total, hence a second pass over the rows: 3,000 out of 12,000
    // gives 25.00.
    for (TGridRow& row : view.Rows)
        if (!row[CellMarketValue].empty() && value != 0)
            row[CellShare] = fixed(wholeOf(row[CellMarketValue], separator) / value * 100, 2);

    const float cash = valuation.CashAt(date);
    const float parts = valuation.PartsAt(date);
    // Adds unrounded cash to the sum of the rounded market values, so the value per part can
    // differ slightly from ValuePerPartAt.
    const double total = value + cash;
    const double perPart = parts > 0 ? total / parts : 0;
    view.Cash = cash;
    view.CashText = fixed(cash, 0);
    view.TotalText = fixed(total, 0);
    view.PartsText = fixed(parts, 4);
    view.ValuePerPartText = fixed(perPart, 4);
    view.PercentHoldings = total > 0 ? fixed(value / total * 100, 1) + " %" : "0 %";
    view.PercentCash = total > 0 ? fixed(cash / total * 100, 1) + " %" : "0 %";

    double sinceStart = 0;
    if (!portfolio.Cash.empty() && perPart > 0) {
        // The opening value of a part comes from the first cash entry: 10,000 for 100 parts is
        // 100, so a part now worth 112.5 has gained 12.5 %. An entry without parts gives 0 and
        // leaves the gain at 0.
        const double opening = over(portfolio.Cash.front().Amount, portfolio.Cash.front().Parts);
        if (opening > 0)
            sinceStart = (perPart / opening - 1) * 100;
    }
    view.SinceStart = fixed(sinceStart, 1) + " %";
    const double thisYear =
        !portfolio.Cash.empty() && perPart > 0 && yearBase > 0 ? (perPart / yearBase - 1) * 100 : 0;
    view.ThisYear = "(" + fixed(thisYear, 1) + " % " + language.GetText(49) + ")";

    // The comparison instrument, by prices with splits applied.
    const std::string indexName = indexCode.empty() ? std::string() : prices.NameOf(indexCode);
    // A comparison code without a name is treated as none at all, and the view then keeps its
    // index fields at their defaults.
    const std::optional<float> now =
        indexName.empty() ? std::nullopt : prices.CloseAt(indexCode, date, false);
    if (now) {
        view.ShowIndex = true;
        view.IndexName = indexName;
        if (const std::optional<float> start = prices.CloseAt(indexCode, portfolio.StartDate, false);
            start && *start != 0)
            view.IndexSinceStart = percentLabel((*now / static_cast<double>(*start) - 1) * 100, separator, 5);
        const std::string base = valuation.YearBaseDate(date);
        // When the portfolio started after the last year's end, the base lies before its start,
        // and the index gets no figure or label for this year.
        if (base >= portfolio.StartDate) {
            if (const std::optional<float> atBase = prices.CloseAt(indexCode, base, false);
                atBase && *atBase != 0)
                view.IndexThisYear =
                    percentLabel((*now / static_cast<double>(*atBase) - 1) * 100, separator, 5);
            view.IndexThisYearLabel = language.GetText(54) + ":";
        }
    }
    return view;
}

}  // namespace morvalen::morport

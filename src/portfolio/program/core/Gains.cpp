/*
 * Walks the trades once in list order, keeping a running number and total cost for each code, and
 * turns the sales inside the date span into report lines with their cost and result. Trades before
 * the span still have to be passed in, since they build the cost that later sales are measured
 * against. The other functions lay out a finished report: fixed-width lines with a matching
 * heading for the list, and TAB-separated lines for a text file. In each layout a negative result
 * stands one column further right than a gain.
 */
#include "portfolio/program/core/Gains.h"

#include <unordered_map>

#include "platform/Numbers.h"
#include "platform/TextCase.h"
#include "portfolio/program/core/Global.h"

namespace morvalen::morport {
namespace {

// What is held of one code at the current point of the walk. Number is below zero while the
// holding is short; Cost is the total paid for all of it, not a price per share.
struct Held {
    float Number = 0;
    float AvgPrice = 0;
    float Cost = 0;
};

}  // namespace

// Example: purchases of 100 for 1010 and 100 for 1210 give a holding of 200 that cost 2220. A sale
// of 50 for 700 then costs 50 * 2220 / 200 = 555, so its result is 145, and 150 shares at 1665
// remain. The list must run from the oldest trade to the newest, as `InsertTrans` keeps it,
// because nothing is sorted here.
TGainReport RealisedGains(const std::vector<TTransRec>& trades, std::string_view from, std::string_view to,
                          const std::function<std::string(const std::string&)>& nameOf,
                          const std::optional<std::string>& onlyName) {
    TGainReport report;
    std::unordered_map<std::string, Held> holdings;
    const auto opened = [](const TTransRec& trade, float number) {
        Held held;
        held.Number = number;
        held.AvgPrice =
            trade.Number == 0
                ? 0
                : static_cast<float>((static_cast<double>(trade.Price) * trade.Number + trade.Courtage) /
                                     trade.Number);
        held.Cost = trade.Amount;
        return held;
    };
    for (const TTransRec& trade : trades) {
        const auto found = holdings.find(trade.Code);
        if (trade.TransType == Purchase) {
            if (found == holdings.end()) {
                holdings.emplace(trade.Code, opened(trade, trade.Number));
            } else {
                // Sums are formed in double and rounded to float once, at the store.
                found->second.Number =
                    static_cast<float>(static_cast<double>(found->second.Number) + trade.Number);
                found->second.Cost =
                    static_cast<float>(static_cast<double>(found->second.Cost) + trade.Amount);
            }
        } else if (trade.TransType == Sale) {
            if (found == holdings.end()) {
                // A sale of something not held opens a short holding and is no realised result.
                holdings.emplace(trade.Code, opened(trade, -trade.Number));
                continue;
            }
            Held& held = found->second;
            // Taken before the holding is reduced, as the average needs the number and cost from
            // before this sale. The test for 0 avoids a division by zero.
            const float cost =
                held.Number == 0
                    ? 0
                    : static_cast<float>(trade.Number * (static_cast<double>(held.Cost) / held.Number));
            // The holding shrinks for a sale outside the span too; otherwise the cost of later
            // sales would still include these shares.
            held.Cost = static_cast<float>(static_cast<double>(held.Cost) - cost);
            held.Number = static_cast<float>(static_cast<double>(held.Number) - trade.Number);
            // Dates are "yyyy-mm-dd", so comparing them as text orders them as dates.
            if (trade.Date >= from && trade.Date <= to) {
                const std::string name = nameOf(trade.Code);
                // Only the wanted name is upper-cased here; the name from `nameOf` is compared as
                // it comes.
                if (!onlyName || name == toUpper(*onlyName)) {
                    TGainLine line{
                        trade.Date,   name.empty() ? trade.Code : name,
                        trade.Number, trade.Amount,
                        cost,         static_cast<float>(static_cast<double>(trade.Amount) - cost)};
                    (line.Result < 0 ? report.Loss : report.Gain) += line.Result;
                    report.Lines.push_back(std::move(line));
                }
            }
            // A holding sold out is forgotten, so a later purchase of the code starts a new
            // average. `held` refers into the erased entry and must not be used after this.
            if (held.Number == 0)
                holdings.erase(found);
        } else if (trade.TransType == SplitOrIssue && found != holdings.end()) {
            // A split or issue changes the number and adds its amount to the cost without any
            // result. With 150 held at 1665, a split adding 150 for amount 0 leaves 300 at 1665,
            // so the average cost falls from 11.10 to 5.55.
            Held& held = found->second;
            const float sum = static_cast<float>(static_cast<double>(held.Number) * held.AvgPrice +
                                                 static_cast<double>(trade.Number) * trade.Price);
            const float number = static_cast<float>(static_cast<double>(held.Number) + trade.Number);
            held.AvgPrice = number == 0 ? 0 : static_cast<float>(static_cast<double>(sum) / number);
            held.Number = number;
            held.Cost = static_cast<float>(static_cast<double>(held.Cost) + trade.Amount);
        }
    }
    return report;
}

// `PadText` and `PadNumber` already end in a blank, so with the extra one the columns begin at 0,
// 12, 39, 47, 59 and 71, and a loss at 79. A figure too wide for its column pushes the rest of the
// line right instead of being cut.
std::string GainLineText(const TGainLine& line, char separator) {
    const std::string result = FormatNumber(line.Result, 2, separator);
    return PadText(line.Date, 10) + ' ' + PadText(line.Name, 25) + ' ' +
           PadNumber(FormatNumber(line.Number, 0, separator), 6) + ' ' +
           PadNumber(FormatNumber(line.Proceeds, 2, separator), 10) + ' ' +
           PadNumber(FormatNumber(line.Cost, 2, separator), 10) + ' ' +
           (line.Result < 0 ? std::string(8, ' ') : std::string()) + PadNumber(result, 10);
}

std::string GainHeadingText(const std::vector<std::string>& headings) {
    // Where each column of a line begins, less one for the blank before the next: a heading longer than its
    // column pushes only itself, and the loss stands eight places right of the gain.
    static constexpr std::size_t steps[] = {11, 26, 7, 11, 11, 7};
    std::string heading;
    // `PadNumber` adds one blank to each step, giving widths 12, 27, 8, 12, 12 and 8, which puts
    // the seventh heading at 79. The last heading has no step and is added unpadded.
    for (std::size_t i = 0; i < headings.size(); ++i)
        heading += i < std::size(steps) ? PadNumber(headings[i], steps[i]) : headings[i];
    return heading;
}

std::vector<std::string> GainTextFile(const TGainReport& report, const std::vector<std::string>& headings,
                                      char separator) {
    const auto fixed = [separator](double value) { return FormatNumber(value, 2, separator); };
    std::string header;
    for (const std::string& heading : headings)
        header += (header.empty() ? "" : "\t") + heading;
    std::vector<std::string> lines{header};
    for (const TGainLine& line : report.Lines) {
        // Cut to the same 25 bytes as in the list, but without the blanks at the end, since TABs
        // separate the columns here.
        std::string name = line.Name.substr(0, 25);
        while (!name.empty() && name.back() == ' ')
            name.pop_back();
        lines.push_back(line.Date + '\t' + name + '\t' + FormatNumber(line.Number, 0, separator) + '\t' +
                        fixed(line.Proceeds) + '\t' + fixed(line.Cost) + '\t' +
                        (line.Result < 0 ? "\t" : "") + fixed(line.Result));
    }
    lines.emplace_back();
    // Five TABs skip date, name, number, proceeds and cost, so the sums stand in the gain and loss
    // columns.
    lines.push_back("\t\t\t\t\t" + fixed(report.Gain) + '\t' + fixed(report.Loss));
    lines.emplace_back();
    // Loss is zero or negative, so adding it gives the net: a gain of 145 and a loss of -45 make
    // 100, written in the gain column after five TABs. A negative net takes six.
    const double total = static_cast<double>(report.Gain) + report.Loss;
    lines.push_back(std::string(total < 0 ? 6 : 5, '\t') + fixed(total));
    return lines;
}

}  // namespace morvalen::morport

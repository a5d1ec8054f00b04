/*
 * Builds the lists, the value table and the text files of the library's current index, so the
 * caller must make the right index current first. Holdings and transactions become lines of fixed
 * columns kept in order by SortedLines, and the file and print routines later cut those lines up
 * again by character position. Prices and rates that are undefined count as 0 in the sums, while
 * `defined` records that some number was not finite. SaveTextFile writes the finished texts and
 * reports failures to the user.
 */
#include "indexprog/core/IndexLists.h"

#include "foundation/core/Undefined.h"
#include "indexprog/core/IndexTexts.h"
#include "indexprog/core/TextRoutines.h"
#include "platform/CodePage.h"
#include "platform/File.h"
#include "platform/MessageSink.h"
#include "platform/Numbers.h"
#include "platform/TextCase.h"

#include <algorithm>
#include <cmath>

namespace morvalen::indexprog {
namespace {

constexpr const char* lineEnd = "\r\n";

/// An undefined price counts as nothing.
float usable(float value) {
    return isDefined(value) ? value : 0.0F;
}

}  // namespace

std::size_t SortedLines::add(ListLine line) {
    // upper_bound finds the place after equal texts: "ABB" added to a list of "abb" and "Volvo"
    // gets position 1. The search needs a sorted list, which holds because lines enter through
    // this method alone.
    const auto after = std::ranges::upper_bound(
        lines_, line.text, [](const std::string& a, const std::string& b) { return compareNoCase(a, b) < 0; },
        &ListLine::text);
    // The position is taken before the insertion, which may move the lines elsewhere.
    const auto position = after - lines_.begin();
    lines_.insert(after, std::move(line));
    return static_cast<std::size_t>(position);
}

bool showsAsNothing(float quantity) {
    // Judged by the text the user sees, so a tiny remainder such as 0.001 counts as nothing held.
    return Amount(quantity) == "0,00";
}

std::string HoldingLine(QXPortHandle handle, ShareRec& share) {
    if (showsAsNothing(share.GetQuantity()))
        return {};
    // Starts undefined, so that a price the lookup does not fill in gives a value of 0 through
    // usable.
    float price = undefinedFloat;
    TIndexDate date;
    PortGetLastPrice(handle, share.Code(), share.GetCurrency(), price, date);
    return PadText(share.Name().substr(0, 40), 30) + PadText(Amount(share.GetQuantity()), 11) +
           PadText(share.CurrencyName(), 8) + Thousands(double{share.GetQuantity()} * usable(price));
}

namespace {

/// At the price of the day, in home currency.
double TransactionValue(QXPortHandle handle, TransRec& transaction) {
    TIndexDate date = transaction.GetDate();
    float price = undefinedFloat;
    float rate = undefinedFloat;
    // The rate is asked for only when there is a price; without either one the product is 0. A
    // quantity of 100 at price 50 and rate 2 gives 10000.
    if (PortGetPrice(handle, transaction.Code(), date, price))
        PortGetCurrencyPrice(handle, transaction.Code(), -1, rate, date);
    return double{transaction.GetQuantity()} * usable(price) * usable(rate);
}

}  // namespace

std::string TransactionLine(QXPortHandle handle, TransRec& transaction) {
    // The column positions are a contract: TransactionsReport cuts out characters 1-10, 12-41,
    // 43-53 and 55-65, and TransactionsFileText puts tabs at 11, 42 and 54. A changed width here
    // must be changed there too.
    return DateToText(transaction.GetDate()) + " " + PadText(transaction.Name().substr(0, 40), 30) +
           PadText(Amount(transaction.GetQuantity()), 11) +
           PadText(Thousands(TransactionValue(handle, transaction)), 11);
}

SortedLines TransactionLines(QXPortHandle handle) {
    SortedLines lines;
    TransRec transaction;
    for (int found = QXPortGetFirstTransaction(handle, transaction.Data()); found != 0;
         found = QXPortGetNextTransaction(handle, transaction.Data()))
        lines.add({TransactionLine(handle, transaction), transaction.Code(), transaction.GetNumber(),
                   std::isfinite(TransactionValue(handle, transaction))});
    return lines;
}

ValueTable BuildValueTable(QXPortHandle handle) {
    ValueTable table;
    double total = 0;
    TIndexDate latest;
    bool anyHolding = false;
    ShareRec share;
    for (int found = QXPortGetFirstShare(handle, share.Data()); found != 0;
         found = QXPortGetNextShare(handle, share.Data())) {
        // Set before the skip below, so an index whose holdings all show as nothing still gets a
        // date line and a total, but no rows.
        anyHolding = true;
        if (showsAsNothing(share.GetQuantity()))
            continue;
        float price = undefinedFloat;
        TIndexDate date;
        PortGetLastPrice(handle, share.Code(), share.GetCurrency(), price, date);
        std::string currency = share.CurrencyName().substr(0, 20);
        // A currency other than SEK is shown with its rate in brackets. The rate itself is tested
        // for being finite, not the 0 that usable may put in its place.
        if (currency != "SEK") {
            float rate = undefinedFloat;
            TIndexDate rateDate = date;
            PortGetCurrencyPrice(handle, share.Code(), share.GetCurrency(), rate, rateDate);
            currency = share.CurrencyName() + " (" + Amount(usable(rate), 3) + ")";
            table.defined = table.defined && std::isfinite(rate);
        }
        // In thousands, which the ' after the number marks: 250 at a price of 120 gives 30.
        const double value = double{share.GetQuantity()} * usable(price) / 1000;
        table.defined = table.defined && std::isfinite(value);
        table.rows.push_back({share.Name(), Amount(share.GetQuantity()), Amount(usable(price)), currency,
                              Amount(value) + "'"});
        total += value;
        // Keeps the newest price date among the rows. `latest` starts as 0-0-0, so a holding
        // without a price date never replaces a real one.
        latest =
            std::tuple(date.Year, date.Month, date.Day) > std::tuple(latest.Year, latest.Month, latest.Day)
                ? date
                : latest;
    }
    if (anyHolding) {
        // The " :" at the end is for the screen; ValueTableFileText and ValueTableReport cut off
        // the last two characters.
        table.dateLine = text(Text::ValueLine) + DateToText(latest) + " :";
        table.total = Amount(total) + "'";
        table.defined = table.defined && std::isfinite(total);
    }
    return table;
}

std::string TransactionsFileName(std::string_view indexName) {
    // Takes six characters of the name, so indices that begin alike get the same file name;
    // PrintFileNames tells them apart.
    return FileNameOf(std::string(indexName.substr(0, 6)) + "tr.txt");
}

std::string TransactionsFileText(const SortedLines& lines) {
    std::string text = std::string("Datum\tObjekt\tAntal\t") + "Värde"_1252 + lineEnd + lineEnd;
    for (const ListLine& line : lines.lines()) {
        std::string fields = TrimRight(line.text);
        // Worked from right to left, so that a change at one position does not shift those still
        // to be done.
        for (const std::size_t position : {54, 42, 11})
            fields = TabifyAt(fields, false, position);
        text += fields + lineEnd;
    }
    return text;
}

std::string ValueTableFileName(std::string_view indexName) {
    return FileNameOf(std::string(indexName.substr(0, 7)) + ".txt");
}

std::string ValueTableFileText(const ValueTable& table) {
    const auto row = [](const auto& cells) {
        std::string line;
        for (std::size_t column = 0; column < cells.size(); ++column)
            line += (column > 0 ? "\t" : "") + std::string(cells[column]);
        return line + lineEnd;
    };
    std::string text = row(valueColumns) + lineEnd;
    // Without holdings the file still gets one row, of five empty cells.
    if (table.rows.empty())
        text += row(std::array<std::string, 5>{});
    for (const auto& cells : table.rows)
        text += row(cells);
    // Drops the " :" at the end. The size is tested first because the subtraction would wrap
    // around on an empty line.
    const std::string dateLine =
        table.dateLine.size() >= 2 ? table.dateLine.substr(0, table.dateLine.size() - 2) : std::string();
    // Four tabs put the total in the fifth column, under the values.
    return text + lineEnd + dateLine + "\t\t\t\t" + table.total + lineEnd;
}

bool SaveTextFile(const std::string& name, const std::string& contents, bool automatic,
                  std::string_view indexName) {
    if (!automatic)
        showMessage(text(Text::SavingFile) + "\"" + name + "\" !", text(Text::Title),
                    {MessageIcon::Information});
    // A failure is shown in automatic runs too; `automatic` silences just the notice before
    // saving.
    if (files::save(name, contents))
        return true;
    const std::string index = indexName.empty() ? "" : " (" + std::string(indexName) + ")";
    showMessage(text(Text::FileNotWritten) + name + index, text(Text::Title), {MessageIcon::Error});
    return false;
}

}  // namespace morvalen::indexprog

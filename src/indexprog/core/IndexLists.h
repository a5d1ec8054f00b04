// The lines of the index program's lists, and the text files of an index's transactions and value.
#pragma once

#include "indexprog/core/PortDLL.h"
#include "platform/CodePage.h"

#include <array>
#include <string>
#include <vector>

namespace morvalen::indexprog {

/// A line of a list, with what it stands for, so that the line is never looked up by its text.
struct ListLine {
    std::string text;
    std::string code;
    std::int32_t number = 0;
    bool defined = true;  ///< false when a number of the line is not finite and shows as undefined
};

/// A list in the order of its texts, as a user compares them; equal texts keep the order they came in.
class SortedLines {
public:
    /// Answers the line's position.
    std::size_t add(ListLine line);
    void clear() { lines_.clear(); }
    void remove(std::size_t position) {
        lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(position));
    }
    [[nodiscard]] std::size_t size() const { return lines_.size(); }
    [[nodiscard]] bool empty() const { return lines_.empty(); }
    [[nodiscard]] const ListLine& at(std::size_t position) const { return lines_.at(position); }
    [[nodiscard]] const std::vector<ListLine>& lines() const { return lines_; }

private:
    std::vector<ListLine> lines_;
};

/// "0,00" as a quantity means that nothing is held.
[[nodiscard]] bool showsAsNothing(float quantity);

/// Name, quantity, currency and value in thousands at the last price; empty for a holding of nothing.
[[nodiscard]] std::string HoldingLine(QXPortHandle handle, ShareRec& share);
/// Date, name, quantity and value in thousands at the price of the day.
[[nodiscard]] std::string TransactionLine(QXPortHandle handle, TransRec& transaction);
/// The lines of every transaction of the current index.
[[nodiscard]] SortedLines TransactionLines(QXPortHandle handle);

/// The columns of the value table.
inline constexpr std::array<const char*, 5> valueColumns{"Objekt", "Antal", "Kurs", "Valuta", "Värde"_1252};

struct ValueTable {
    std::vector<std::array<std::string, 5>> rows;
    /// The line under the table, and its total; both empty when the index holds nothing at all.
    std::string dateLine;
    std::string total;
    bool defined = true;  ///< false when a number of the table is not finite and shows as undefined
};

/// What the current index holds today.
[[nodiscard]] ValueTable BuildValueTable(QXPortHandle handle);

[[nodiscard]] std::string TransactionsFileName(std::string_view indexName);
[[nodiscard]] std::string TransactionsFileText(const SortedLines& lines);
[[nodiscard]] std::string ValueTableFileName(std::string_view indexName);
[[nodiscard]] std::string ValueTableFileText(const ValueTable& table);

/// Writes a file of the current folder, saying so first unless `automatic`; false after a message, which
/// names the index when one is given.
bool SaveTextFile(const std::string& name, const std::string& contents, bool automatic,
                  std::string_view indexName = {});

}  // namespace morvalen::indexprog

// The transactions of a custom index: purchases and sales of what it holds, with their values.
#pragma once

#include "indexprog/core/IndexLists.h"

#include <optional>

namespace morvalen::indexprog {

/// A purchase or sale as the transaction dialog gives it, with the chosen holding's own code.
struct TradeChoice {
    std::string code;
    TIndexDate date;
    float quantity = 0;
    bool isSale = false;
};

class IndexTransactions {
public:
    /// The library's current portfolio is the index.
    IndexTransactions(QXPortHandle handle, std::string name, bool automatic);

    [[nodiscard]] std::string caption() const { return "Transaktioner (" + name_ + ")"; }
    [[nodiscard]] const SortedLines& lines() const { return lines_; }
    void refill() { lines_ = TransactionLines(handle_); }

    /// False after a message.
    bool add(const TradeChoice& choice);
    /// Asks first. An object left without transactions is no longer held.
    bool remove(std::size_t position);
    bool saveToFile() const;

    [[nodiscard]] std::optional<TIndexDate> GetEarliestChange() const;

private:
    QXPortHandle handle_;
    std::string name_;
    bool automatic_;
    SortedLines lines_;
    TIndexDate earliest_ = noChange;
};

}  // namespace morvalen::indexprog

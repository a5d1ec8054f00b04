// The transactions of a portfolio (table FONDTRAN), and the counter that numbers them.
#pragma once

#include "database/sql/RecTable.h"
#include "foundation/core/Time.h"
#include "portfolio/library/Holdings.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace morvalen::portfolio {

enum class TransactionType : std::int16_t { Ordinary = 0, Generated = -1 };

struct Transaction {
    Time date;
    std::string code;
    TransactionType type = TransactionType::Ordinary;
    std::int32_t number = 0;
    float quantity = 0;  ///< negative for a sale
};

/// Every change keeps each holding's quantity the sum of its transactions, except the bulk deletes, whose
/// callers delete the holdings too. Rows are met by date, then code, type and number.
class Transactions {
public:
    Transactions(const std::string& fond, Holdings& holdings, std::string counterPath)
        : fond_(fond), holdings_(holdings), counterPath_(std::move(counterPath)) {}

    [[nodiscard]] bool open();

    [[nodiscard]] std::optional<Transaction> first();
    [[nodiscard]] std::optional<Transaction> next();
    /// The earliest transaction of the object.
    [[nodiscard]] std::optional<Transaction> firstOf(std::string_view code);
    [[nodiscard]] std::vector<Transaction> all();

    /// Refused for a quantity of 0 and for an object that the portfolio does not hold.
    bool add(std::string_view code, Time date, float quantity);
    bool remove(std::int32_t number);
    bool removeForShare(std::string_view code);
    bool removeAll(std::string_view fond);

    /// Sets the split adjustment of that day and object, replacing one made before.
    bool addGenerated(std::string_view code, Time date, float quantity);
    /// Takes every split adjustment of the portfolio away, and their quantities from the holdings.
    bool removeAllGenerated();

    /// Unique across the portfolios of the data folder; nothing when the counter cannot be written.
    [[nodiscard]] std::optional<std::int32_t> nextNumber();

private:
    std::optional<Transaction> readCurrent(RecTable& cursor);
    bool changeHolding(std::string_view code, float change, bool generated);

    const std::string& fond_;
    Holdings& holdings_;
    std::string counterPath_;
    RecTable walk_{"FONDTRAN"};
    RecTable deletion_{"FONDTRAN"};
};

}  // namespace morvalen::portfolio

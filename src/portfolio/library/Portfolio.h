// The object behind a handle of the library: the current portfolio, its tables and the price store.
#pragma once

#include "database/prices/PriceData.h"
#include "database/sql/RecTable.h"
#include "portfolio/library/Holdings.h"
#include "portfolio/library/QXPort.h"
#include "portfolio/library/Transactions.h"

#include <memory>
#include <string>

namespace morvalen::portfolio {

/// The current portfolio is the one that every holding, transaction and valuation call works on. It need not
/// be stored yet: an editor adds holdings under a new code before it stores the portfolio.
struct CurrentFond {
    std::string code;
    std::string name;
    Time startDate;
};

class Portfolio {
public:
    /// Null when a table cannot be created or opened.
    static std::unique_ptr<Portfolio> open(std::string_view priceFolder, std::string_view dataFolder);

    [[nodiscard]] const CurrentFond& current() const { return current_; }
    [[nodiscard]] PriceData& prices() { return prices_; }
    [[nodiscard]] Holdings& holdings() { return holdings_; }
    [[nodiscard]] Transactions& transactions() { return transactions_; }
    /// The settings file that the valuation notes the last day it wrote in; empty when there is none.
    [[nodiscard]] const std::string& iniPath() const { return iniPath_; }

    bool addFond(const QXPortFond& fond);
    bool deleteFond(const QXPortFond& fond);
    bool setFond(std::string_view code);
    bool firstFond(QXPortFond& fond) { return readFond(funds_.firstRecord(), fond); }
    bool nextFond(QXPortFond& fond) { return readFond(funds_.nextRecord(), fond); }

    // Instruments, through one cursor in name order.
    [[nodiscard]] std::optional<std::string> nameOf(std::string_view code);
    [[nodiscard]] std::optional<std::string> codeOf(std::string_view name);
    [[nodiscard]] std::optional<int> search(std::string_view prefix);
    bool gotoRow(int row);
    [[nodiscard]] std::optional<std::string> currentName();
    [[nodiscard]] int instrumentCount() { return instruments_.countRecords(); }

    void fill(const Holding& holding, QXPortShare& share);
    void fill(const Transaction& transaction, QXPortTrans& record);

private:
    Portfolio(std::string_view priceFolder, std::string dataFolder);
    void takeFond(const QXPortFond& fond);
    bool readFond(bool moved, QXPortFond& fond);

    CurrentFond current_;
    PriceData prices_;
    std::string iniPath_;
    RecTable funds_{"FOND"};
    RecTable instruments_{"SECUR2"};
    Holdings holdings_{current_.code};
    Transactions transactions_;
};

}  // namespace morvalen::portfolio

/// What a handle points to.
struct QXPortObject {
    std::unique_ptr<morvalen::portfolio::Portfolio> portfolio;
};

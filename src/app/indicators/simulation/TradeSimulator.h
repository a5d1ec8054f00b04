// The engine of the profit test: one account that starts with 100 and follows buy and sell signals.
#pragma once

#include "app/indicators/simulation/TradeInputs.h"
#include "foundation/core/Undefined.h"

struct QXFile;

namespace morvalen {

enum class TradeStatus { Ok = 1, NotReady = 0, BadRange = -3, Ruined = -5 };

struct TradeResults {
    float yearlyGrowth = 0;  ///< percent; after `Ruined` the final value, and the only figure that is set
    int deals = 0;
    int profitableDeals = 0;
    float timeInMarket = 0;  ///< percent, of long positions only
};

/// Without a report a run allocates nothing, and simulators share nothing.
class TradeSimulator {
public:
    explicit TradeSimulator(const TradeSettings& settings = {});

    /// Answers `checkInputs`.
    bool setInputs(const TradeInputs& inputs);
    [[nodiscard]] bool checkInputs() const;

    /// A text file of "database/api/FileApi.h", which the caller opens and closes.
    void setReportFile(QXFile* file) { report_ = file; }
    void clearReportFile() { report_ = nullptr; }
    void writeSettingsReport() const;

    TradeStatus run();
    /// Runs, and sums the run up. A report has the values written in any case.
    TradeStatus getResults(TradeResults& results, PeriodValues values = PeriodValues::Written);

private:
    /// Pairs the signals of one side into its events.
    void prepareSignals(const TradeSignals& side, bool withStopLoss) const;
    /// `finish` is given the account as the run leaves it.
    template <class Finish>
    TradeStatus simulate(Finish finish, PeriodValues values = PeriodValues::Written);

    TradeSettings settings_;
    TradeInputs inputs_;
    QXFile* report_ = nullptr;
};

}  // namespace morvalen

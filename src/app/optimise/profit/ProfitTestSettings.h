// The profit test that judges each parameter combination of an optimisation: its settings in section "OPT"
// of the program's settings file, and the evaluator that each worker owns.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/indicators/simulation/TradeSimulator.h"
#include "foundation/core/Time.h"
#include "platform/IniDocument.h"
#include "platform/IniFile.h"

namespace morvalen {

/// 0 "Normalt", the trade simulation; 1 "Yield", the growth between the signals.
enum class ProfitMode { Normal = 0, Yield = 1 };

/// What the program-wide settings give a profit test whose keys are missing or say "use the program's".
struct ProfitDefaults {
    float courtage = 0;  ///< percent
    float interest = 0;  ///< percent a year
};

struct ProfitResult {
    float yearlyReturn = 0;
    int deals = 0;
    int profitableDeals = 0;
    float timeInMarket = 0;
    float value = 0;  ///< what the combinations are ranked by
};

class ProfitEvaluator;

class ProfitTestSettings {
public:
    explicit ProfitTestSettings(ProfitMode mode = ProfitMode::Normal) : mode(mode) {}

    void load(const IniFile& ini, const ProfitDefaults& defaults);
    bool save(const IniFile& ini) const;

    /// What the trade simulation is given, with the program's courtage and interest where asked.
    [[nodiscard]] TradeSettings tradeSettings(const ProfitDefaults& defaults) const;
    /// The limits that a combination must meet.
    [[nodiscard]] bool accepts(const ProfitResult& result) const;

    /// One evaluator per worker: a simulator and work buffers of its own.
    [[nodiscard]] std::unique_ptr<ProfitEvaluator> prepare(const ProfitDefaults& defaults) const;

    ProfitMode mode = ProfitMode::Normal;
    int maxDeals = 10000;
    int minDeals = 1;
    float profDeals = 0;  ///< percent of the deals that must be profitable
    float minIn = 0;      ///< percent of the time in the market
    float minYield = -100;
    int startOffset = 0;
    float costAtBuy = 0;
    float costAtSell = 0;
    float interest = 0;
    float spreadSB = 0;
    int buyPriceAlt = 3;
    int sellPriceAlt = 3;
    int runWhat = 1;
    float shortSum = 0;
    bool useStopLoss = false;
    float stopLevel = 5;
    float lossLevel = 4;
    int oldSignalLen = 10;
    bool globInterest = true;
    bool globCourtageBuy = true;
    bool globCourtageSell = true;
};

/// One object's series, which the evaluator only reads. The signals are the worker's own buffers: the
/// trade simulation may set the buy at the start.
struct ProfitInputs {
    std::span<const Time> times;
    std::span<const float> high;
    std::span<const float> low;
    std::span<const float> close;
    std::span<const float> volume;
    std::span<std::uint8_t> buy;
    std::span<std::uint8_t> sell;
    std::span<std::uint8_t> shortSell;
    std::span<std::uint8_t> cover;
};

/// Evaluates combination after combination of one object at a time. It allocates nothing per combination.
class ProfitEvaluator {
public:
    ProfitEvaluator(const ProfitTestSettings& settings, const TradeSettings& trade);

    /// False when the simulation finds its inputs unusable.
    bool setInputs(const ProfitInputs& inputs);
    /// Nothing when the combination is rejected. With `acceptAll` only a failed test rejects it. A report
    /// that cannot be written rejects it too.
    [[nodiscard]] std::optional<ProfitResult> evaluate(bool acceptAll,
                                                       const std::string* reportPath = nullptr);

private:
    const ProfitTestSettings& settings_;
    TradeSimulator simulator_;
    ProfitInputs inputs_;
    bool ready_ = false;
    std::vector<float> days_;
    std::vector<float> work_;
    std::vector<std::uint8_t> marks_[4];
};

}  // namespace morvalen

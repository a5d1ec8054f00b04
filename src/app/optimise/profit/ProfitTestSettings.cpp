/*
 * Holds the limits and trade costs of a profit test and judges the signals of one parameter
 * combination after another by them. The settings are loaded first, and an evaluator made from
 * them then takes one object's series through setInputs and is run once per combination. Depending
 * on the mode, a run simulates trades or computes the yield between buys and sells, and both end
 * in the same result, which the limits accept or reject. The evaluator refers to the settings and
 * to the caller's series, so both must outlive its use.
 */
#include "app/optimise/profit/ProfitTestSettings.h"

#include "app/optimise/profit/YieldTest.h"
#include "database/api/FileApi.h"
#include "platform/Numbers.h"

namespace morvalen {
namespace {

constexpr std::string_view section = "OPT";

// The fallback covers a missing or empty value. Other text goes to leadingDouble, cut to its first
// 80 characters.
float readFloat(const IniFile& ini, std::string_view key, float fallback) {
    const std::string value = ini.getString(section, key);
    return value.empty() ? fallback : static_cast<float>(leadingDouble(value.substr(0, 80)));
}

// Choices count from 1. One out of range gives the fallback and is not clamped: with last 6 and
// fallback 3, a stored 7 reads as 3.
int readChoice(const IniFile& ini, std::string_view key, int fallback, int last) {
    const int value = ini.getInt(section, key, fallback);
    return value < 1 || value > last ? fallback : value;
}

std::string flag(bool value) {
    return value ? "1" : "0";
}

/// Closes the report when it goes.
struct Report {
    // A null path leaves the file null, as a failed opening does, so evaluate looks at the path
    // too to tell them apart.
    explicit Report(const std::string* path) : file(path ? TextFileOpen(path->c_str(), 0) : nullptr) {}
    // A copy would close the same file a second time.
    Report(const Report&) = delete;
    ~Report() {
        if (file)
            TextFileClose(file);
    }
    QXFile* file;
};

}  // namespace

// The mode is not read here; it stays as the constructor or the caller set it.
void ProfitTestSettings::load(const IniFile& ini, const ProfitDefaults& defaults) {
    costAtBuy = readFloat(ini, "CostAtBuy", defaults.courtage);
    costAtSell = readFloat(ini, "CostAtSell", defaults.courtage);
    interest = readFloat(ini, "Interest", defaults.interest);
    spreadSB = readFloat(ini, "SpreadSB", 0);
    buyPriceAlt = readChoice(ini, "BuyPriceAlt", 3, 6);
    sellPriceAlt = readChoice(ini, "SellPriceAlt", 3, 6);
    runWhat = readChoice(ini, "RunWhat", 1, 2);
    shortSum = readFloat(ini, "ShortSum", 0);
    useStopLoss = ini.getInt(section, "UseStopLoss", 0) != 0;
    stopLevel = readFloat(ini, "StopLevel", 5);
    lossLevel = readFloat(ini, "LossLevel", 4);
    oldSignalLen = ini.getInt(section, "OldSignalLen", 10);
    globInterest = ini.getInt(section, "GlobInterest", 1) != 0;
    globCourtageBuy = ini.getInt(section, "GlobCourtageBuy", 1) != 0;
    globCourtageSell = ini.getInt(section, "GlobCourtageSell", 1) != 0;
    minDeals = ini.getInt(section, "MinDeals", 1);
    maxDeals = ini.getInt(section, "MaxDeals", 10000);
    profDeals = readFloat(ini, "ProfDeals", 0);
    minYield = readFloat(ini, "MinYield", -100);
    minIn = readFloat(ini, "MinIn", 0);
    startOffset = ini.getInt(section, "StartOffset", 0);
}

bool ProfitTestSettings::save(const IniFile& ini) const {
    return ini.update([&](IniDocument& document) {
        const auto set = [&](std::string_view key, std::string_view value) {
            document.set(section, key, value);
        };
        const auto real = [&](std::string_view key, float value) { set(key, formatText("%f", value)); };
        const auto whole = [&](std::string_view key, int value) { set(key, std::to_string(value)); };
        // In yield mode the stored trade settings are left as they are, and just the limits and
        // the start offset below are written.
        if (mode == ProfitMode::Normal) {
            real("CostAtBuy", costAtBuy);
            real("CostAtSell", costAtSell);
            real("Interest", interest);
            real("SpreadSB", spreadSB);
            whole("BuyPriceAlt", buyPriceAlt);
            whole("SellPriceAlt", sellPriceAlt);
            whole("RunWhat", runWhat);
            real("ShortSum", shortSum);
            set("UseStopLoss", flag(useStopLoss));
            real("StopLevel", stopLevel);
            real("LossLevel", lossLevel);
            whole("OldSignalLen", oldSignalLen);
            set("GlobInterest", flag(globInterest));
            set("GlobCourtageBuy", flag(globCourtageBuy));
            set("GlobCourtageSell", flag(globCourtageSell));
        }
        whole("MaxDeals", maxDeals);
        whole("MinDeals", minDeals);
        real("ProfDeals", profDeals);
        real("MinYield", minYield);
        real("MinIn", minIn);
        whole("StartOffset", startOffset);
        return true;
    });
}

// The program's values replace the test's own in the returned copy alone, so the own costs and
// interest survive and apply again once their flag is cleared.
TradeSettings ProfitTestSettings::tradeSettings(const ProfitDefaults& defaults) const {
    return {.courtageBuy = globCourtageBuy ? defaults.courtage : costAtBuy,
            .courtageSell = globCourtageSell ? defaults.courtage : costAtSell,
            .interest = globInterest ? defaults.interest : interest,
            .spread = spreadSB,
            .buyPrice = buyPriceAlt,
            .sellPrice = sellPriceAlt,
            .mode = runWhat,
            .shortAmount = shortSum,
            .useStopLoss = useStopLoss,
            .stopLevel = stopLevel,
            .lossLevel = lossLevel,
            .maxSignalAge = oldSignalLen};
}

// All limits are inclusive. With profDeals 60, 7 profitable deals of 10 pass (0.7 against 0.6) and
// 5 of 10 fail. No deals pass the share test, which avoids dividing by zero, but minDeals can
// still reject them.
bool ProfitTestSettings::accepts(const ProfitResult& result) const {
    const bool share =
        result.deals <= 0 ||
        static_cast<float>(result.profitableDeals) / static_cast<float>(result.deals) >= profDeals / 100;
    return minDeals <= result.deals && result.deals <= maxDeals && result.yearlyReturn >= minYield &&
           result.timeInMarket >= minIn && share;
}

// The costs are fixed at this call, while the evaluator reads the limits, mode and start offset
// from this object at each use.
std::unique_ptr<ProfitEvaluator> ProfitTestSettings::prepare(const ProfitDefaults& defaults) const {
    return std::make_unique<ProfitEvaluator>(*this, tradeSettings(defaults));
}

ProfitEvaluator::ProfitEvaluator(const ProfitTestSettings& settings, const TradeSettings& trade)
    : settings_(settings), simulator_(trade) {}

// Keeps spans, not copies, so the caller can refill the signal buffers between combinations
// without calling this again.
bool ProfitEvaluator::setInputs(const ProfitInputs& inputs) {
    inputs_ = inputs;
    const std::size_t n = inputs.times.size();
    // The buffers never shrink: after an object of 800 periods, one of 500 uses the first 500
    // entries. Growing may move them, so the simulator must get new spans below.
    if (days_.size() < n) {
        days_.assign(n, 0);
        work_.assign(n, 0);
        for (auto& marks : marks_)
            marks.assign(n, 0);
    }
    // Days count from the object's first period, which gets 0.
    for (std::size_t i = 0; i < n; ++i)
        days_[i] = static_cast<float>(inputs.times[i].daysBetween(inputs.times[0]));
    ready_ = n > 0;
    if (settings_.mode != ProfitMode::Normal || n == 0)
        return ready_;

    const std::span<std::uint8_t> marks[] = {std::span(marks_[0]).first(n), std::span(marks_[1]).first(n),
                                             std::span(marks_[2]).first(n), std::span(marks_[3]).first(n)};
    // The last index is inclusive, hence n - 1.
    ready_ = simulator_.setInputs({.low = inputs.low,
                                   .high = inputs.high,
                                   .close = inputs.close,
                                   .days = std::span(days_).first(n),
                                   .longSide = {inputs.buy, inputs.sell, marks[0], marks[1]},
                                   .shortSide = {inputs.shortSell, inputs.cover, marks[2], marks[3]},
                                   .output = std::span(work_).first(n),
                                   .firstIndex = 0,
                                   .lastIndex = static_cast<int>(n) - 1,
                                   .startIndex = settings_.startOffset});
    return ready_;
}

std::optional<ProfitResult> ProfitEvaluator::evaluate(bool acceptAll, const std::string* reportPath) {
    if (!ready_)
        return std::nullopt;
    // Closes the file on every return below.
    const Report report(reportPath);
    if (reportPath && !report.file)
        return std::nullopt;

    ProfitResult result;
    if (settings_.mode == ProfitMode::Normal) {
        if (report.file) {
            simulator_.setReportFile(report.file);
            simulator_.writeSettingsReport();
        }
        TradeResults trade;
        // Only a report reads the value of each period.
        const TradeStatus status =
            simulator_.getResults(trade, report.file ? PeriodValues::Written : PeriodValues::Skipped);
        // Must come before the returns, as the simulator would otherwise keep a file that closes
        // when this call ends.
        simulator_.clearReportFile();
        if (status != TradeStatus::Ok)
            return std::nullopt;
        // The yearly growth is also the ranking value here; yield mode has a separate one.
        result = {trade.yearlyGrowth, trade.deals, trade.profitableDeals, trade.timeInMarket,
                  trade.yearlyGrowth};
        if (!acceptAll && !settings_.accepts(result))
            return std::nullopt;
        return result;
    }

    const std::size_t n = inputs_.times.size();
    const std::span<float> prices = std::span(work_).first(n);
    // The prices go into the work buffer because the object's closes are read-only.
    fillUndefined(inputs_.close, prices);
    // The marks are made anew for each combination, from the buy and sell signals; the short ones
    // play no part in this mode.
    markTrades(inputs_.buy, inputs_.sell, std::span(marks_[0]).first(n), std::span(marks_[1]).first(n));
    const YieldResult yield =
        computeYield(prices, std::span(marks_[0]).first(n), std::span(marks_[1]).first(n),
                     std::span(days_).first(n), settings_.startOffset);
    result = {yield.yearlyReturn, yield.deals, yield.profitableDeals, yield.timeInMarket, yield.value};
    // A negative deal count rejects the combination even with acceptAll.
    if (yield.deals < 0 || (!acceptAll && !settings_.accepts(result)))
        return std::nullopt;
    return result;
}

}  // namespace morvalen

// The operator "VTST": the profit test of a trading model. It writes the report and offers the account's
// value as "r". New prices run the test again, so that the account reaches the new day as a fresh build's
// does.
#include <algorithm>

#include "app/host/AppContext.h"
#include "app/indicators/kernels/Kernel.h"
#include "app/indicators/operators/OperatorBag.h"
#include "app/indicators/simulation/TradeSimulator.h"
#include "database/api/FileApi.h"
#include "platform/Path.h"

namespace morvalen::indicators {

namespace {

/// The volume and the last two signals take no part in the test.
enum Input : std::size_t { Low, High, Close, Volume, Buy, Sell, Short, Cover, InputCount };

/// A choice is stored as a text that begins with its number.
int readChoice(const ParameterBlock& parameters, std::string_view key) {
    std::string choice;
    return parameters.getText(key, choice) == 0 ? leadingInt(choice.substr(0, 2)) : undefinedLong;
}

TradeSettings readSettings(const ParameterBlock& parameters) {
    const auto real = [&](std::string_view key) { return parameters.floatOr(key, undefinedFloat); };
    return {.courtageBuy = real("CostAtBuy"),
            .courtageSell = real("CostAtSell"),
            .interest = real("Interest"),
            .spread = real("SpreadSB"),
            .buyPrice = readChoice(parameters, "BuyPriceAlt"),
            .sellPrice = readChoice(parameters, "SellPriceAlt"),
            .mode = readChoice(parameters, "RunWhat"),
            .shortAmount = real("ShortSum"),
            .useStopLoss = parameters.intOr("UseStopLoss") != 0,
            .stopLevel = real("StopLevel"),
            .lossLevel = real("LossLevel"),
            .maxSignalAge = parameters.intOr("OldSignalLen", undefinedLong)};
}

bool areUsable(const std::vector<VectorEntry>& inputs) {
    const auto are = [&](VectorType type, std::initializer_list<Input> which) {
        return std::ranges::all_of(which, [&](Input input) { return inputs[input].is(type); });
    };
    return inputs.size() == InputCount && are(VectorType::Float, {Low, High, Close}) &&
           are(VectorType::Bool, {Buy, Sell});
}

/// The bars at the end of the first input's axis that lie in the future.
int countFutureBars(const ParameterBlock& parameters) {
    return readForwardSpec(*parameters.block(inputKey(1))->block("OprSpec")->block("OprPB")).count;
}

/// Fills the gaps of the prices that the test trades at, and answers the first bar that has them all.
int fillPriceGaps(std::vector<VectorEntry>& inputs, const TradeSettings& settings, int lastIndex) {
    const auto is = [](int choice, TradePrice next, TradePrice same) {
        return choice == static_cast<int>(next) || choice == static_cast<int>(same);
    };
    const auto atClose = [&](int choice) { return is(choice, TradePrice::NextClose, TradePrice::Close); };
    const auto atMean = [&](int choice) { return is(choice, TradePrice::NextMean, TradePrice::Mean); };

    Span valid{0, lastIndex};
    if (!atClose(settings.buyPrice) || !atClose(settings.sellPrice))
        fillGaps(std::get<FloatVec>(inputs[Low].vector), valid);
    if (atMean(settings.buyPrice) || atMean(settings.sellPrice))
        fillGaps(std::get<FloatVec>(inputs[High].vector), valid);
    fillGaps(std::get<FloatVec>(inputs[Close].vector), valid);
    return valid.first;
}

FloatVec elapsedDays(const TimeVec& dates) {
    FloatVec days;
    days.reserve(dates.length());
    for (const Time date : dates)
        days.append(date.fractionalDays(dates[0], true));
    return days;
}

class OprVTST : public Operator {
public:
    OprVTST(OperatorBag& bag, const ParameterBlock& parameters)
        : parameters_(parameters), temporaryFolder_(bag.context().folders().temporary) {
        auto inputs = parseInputs(bag, parameters, InputCount);
        if (!inputs || !areUsable(*inputs))
            return;
        inputs_ = std::move(*inputs);
        axis() = inputs_.front().source->timeAxis();
        test();
    }

    bool recompute() override {
        if (!isReady())
            return false;
        bool changed = false;
        for (auto input = inputs_.begin(); input != inputs_.end(); ++input) {
            // The price columns share one operator, and one reload serves them all.
            const auto hasSameSource = [&](const VectorEntry& other) {
                return other.source == input->source;
            };
            if (std::none_of(inputs_.begin(), input, hasSameSource))
                changed |= input->source->recompute();
        }
        axis() = inputs_.front().source->timeAxis();
        for (VectorEntry& input : inputs_) {
            if (!input.source->alignOutput(input.name, dates(), input.vector))
                std::visit([&](auto& vector) { vector.reset(dates().length()); }, input.vector);
        }
        test();
        return changed;
    }

private:
    void test() {
        if (dates().lastIndex() > countFutureBars(parameters_))
            setStatus(testAndReport() ? ready : notComputed);
        else
            account_.reset(dates().length());
    }

    bool testAndReport() {
        // The name comes from a stored document, which must not choose the folder.
        const std::string fileName(path::fileName(parameters_.textOr("FileName")));
        if (!path::isPlainName(fileName) || parameters_.intOr("Start Offset") < 0)
            return false;
        QXFile* report = TextFileOpen(path::join(temporaryFolder_, fileName).c_str(), TEXTFILE_CREATE);
        if (!report)
            return false;
        // The simulation fills gaps in the prices, so it works on copies and the aligned inputs stay as read.
        std::vector<VectorEntry> inputs = inputs_;
        simulate(inputs, report);
        return TextFileClose(report) != 0;
    }

    void simulate(std::vector<VectorEntry>& inputs, QXFile* report) {
        const int length = dates().length();
        const int lastIndex = dates().lastIndex() - countFutureBars(parameters_);
        const int startOffset = parameters_.intOr("Start Offset");
        account_.reset(length);
        if (startOffset >= lastIndex)
            return;

        const TradeSettings settings = readSettings(parameters_);
        const int firstIndex = fillPriceGaps(inputs, settings, dates().lastIndex());
        // The simulation would refuse a start before the first price.
        const int startIndex = std::max(startOffset, firstIndex);
        const FloatVec days = elapsedDays(dates());
        BoolVec& buy = std::get<BoolVec>(inputs[Buy].vector);
        BoolVec& sell = std::get<BoolVec>(inputs[Sell].vector);
        std::vector<BoolVec> events(4, BoolVec(length));

        TradeSimulator simulator(settings);
        simulator.setInputs({.low = std::get<FloatVec>(inputs[Low].vector),
                             .high = std::get<FloatVec>(inputs[High].vector),
                             .close = std::get<FloatVec>(inputs[Close].vector),
                             .days = days,
                             .longSide = {buy, sell, events[0], events[1]},
                             .shortSide = {sell, buy, events[2], events[3]},
                             .output = account_,
                             .firstIndex = firstIndex,
                             .lastIndex = lastIndex,
                             .startIndex = startIndex});
        simulator.setReportFile(report);
        simulator.writeSettingsReport();
        simulator.run();
        std::fill_n(account_.begin(), startIndex, undefinedFloat);
    }

    ParameterBlock parameters_;
    std::string temporaryFolder_;
    std::vector<VectorEntry> inputs_;
    FloatVec& account_ = addOutput<FloatVec>("r");
};

const RegisterOperator<OprVTST> registration("VTST");

}  // namespace

}  // namespace morvalen::indicators

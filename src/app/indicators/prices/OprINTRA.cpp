// The operator "INTRA": one instrument's intraday bars or ticks from the feed.
#include "app/host/AppContext.h"
#include "app/indicators/operators/OperatorTexts.h"
#include "app/indicators/prices/PriceOperator.h"
#include "platform/TextCase.h"

namespace morvalen {

namespace {

/// Reads "ItemCode", "StartDate", "StopDate", "Interval Length" (minutes; 0 for ticks), "Forward" and
/// "ForwardOn". It has no "Evol", and "Last" is another name for "Close".
class OprINTRA : public PriceOperator {
public:
    OprINTRA(OperatorBag& bag, const ParameterBlock& parameters)
        : PriceOperator(bag.context(), parameters, columnCount),
          minutes_(std::max(parameters.intOr("Interval Length"), 0)) {
        if (!namesAnItem(parameters)) {
            setStatus(noItemCode);
            context_.chartErrorText = text(Text::BadParameterBlock);
            return;
        }
        FeedVectors bars;
        const FeedRequest request{startDate_, stopDate_, minutes_, mostBars};
        if (context_.feed().collectVectors(itemCode_, request, bars, feedStamp_) != FeedStatus::Ok) {
            setStatus(noData);
            reportMissingData(Text::NoIntradayData);
            return;
        }
        takeBars(bars);
        setStatus(ready);
    }

    /// The last bar may have been unfinished, so it is fetched again.
    bool recompute() override {
        FeedVectors bars;
        const FeedRequest request{dates().at(barCount_ - 1), latestStopDate, minutes_, mostBars};
        if (context_.feed().collectIfChanged(itemCode_, request, bars, feedStamp_) != FeedStatus::Ok)
            return false;
        takeBars(bars);
        return true;
    }

private:
    static constexpr int noItemCode = 2;
    static constexpr int noData = 3;
    static constexpr int columnCount = static_cast<int>(PriceField::Evol);
    static constexpr int minutesBetweenFutureTicks = 5;

    const AnyVector* findOutput(std::string_view name) const override {
        return Operator::findOutput(equalNoCase(name, "Last") ? "Close" : name);
    }

    /// The bars, at least one, replace those from their first stamp on.
    void takeBars(const FeedVectors& bars) {
        int kept = barCount_;
        while (kept > 0 && dates()[kept - 1] >= bars.times.front())
            --kept;
        barCount_ = kept + static_cast<int>(bars.times.size());
        resize(barCount_);

        const auto place = [&](const auto& from, auto& to) { std::ranges::copy(from, to.begin() + kept); };
        place(bars.times, axis());
        place(bars.open, column(PriceField::Open));
        place(bars.close, column(PriceField::Close));
        place(bars.high, column(PriceField::High));
        place(bars.low, column(PriceField::Low));
        place(bars.volume, column(PriceField::Vol));

        const int step = minutes_ > 0 ? minutes_ : minutesBetweenFutureTicks;
        for (int added = 0; added < forward_.count; ++added)
            appendPlaceholder(dates()[dates().lastIndex()].add(TimeUnit::Minutes, step));
    }

    const int minutes_;
    int barCount_ = 0;  ///< without the placeholders
    FeedToken feedStamp_ = 0;
};

const RegisterOperator<OprINTRA> registration("INTRA");

}  // namespace

}  // namespace morvalen

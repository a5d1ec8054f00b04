// A value axis's settings, range and ticks.
#include "app/charts/axes/YScale.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/charts/panes/ChartGeneral.h"
#include "app/host/AppContext.h"
#include "app/models/presentation/XGraph.h"
#include "platform/Numbers.h"
#include "platform/TextCase.h"

namespace morvalen {
namespace {

using enum ValueAxisSettings::Flag;

// Marks an end that no value has reached yet: `resetRange` starts an automatic maximum at its
// negative and an automatic minimum at its positive.
constexpr float largestFloat = std::numeric_limits<float>::max();
constexpr float smallestSpan = 1e-6F;
constexpr int mostDecimals = 10;
constexpr int digitsPerApostrophe = 4;
constexpr int logarithmicName = firstScaleTypeName + 1;

const char* gridKey(AxisSide side) {
    return side == AxisSide::Right ? "GridRight" : "GridLeft";
}

bool isSoundStep(float step) {
    return isDefined(step) && step > 0 && std::isfinite(step);
}

/// The next 1, 2 or 5 times a power of ten.
float roundedUp(double step) {
    // A step of 0.3 has the power 0.1 and becomes 0.5; a step of 7 passes 5 and becomes 10.
    const double power = std::pow(10.0, std::floor(std::log10(step)));
    for (const int digit : {1, 2, 5}) {
        if (step <= digit * power)
            return static_cast<float>(digit * power);
    }
    return static_cast<float>(10 * power);
}

/// The power of ten of the last digit that matters: 1 for 50 and -1 for 2.5. Three digits at most count.
int lastDigitExponent(double step) {
    constexpr double tolerance = 1e-4;
    // The tolerance keeps a logarithm that falls just short of a whole number from losing a digit.
    // For 2.5 the search starts at 0, finds 2.5 units, then 25 at -1 and stops; 0.125 runs on to
    // the limit, -3.
    const int first = truncateToInt(std::floor(std::log10(step) + tolerance));
    int exponent = first;
    for (; exponent > first - 2; --exponent) {
        const double units = step / std::pow(10.0, exponent);
        if (std::abs(units - std::round(units)) < tolerance)
            break;
    }
    return exponent;
}

}  // namespace

YScale::YScale(ChartGeneral& pane, const ParameterBlock* spec) : DrawObject(pane) {
    if (spec)
        readSpec(*spec);
    if (const ParameterBlock* defaults = userDefaults()) {
        setGrid(defaults->intOr(gridKey(AxisSide::Right)) != 0);
        loadFont(*defaults);
    }
    // Leaves automatic ends empty, so that the first included value sets them.
    resetRange();
}

void YScale::readSpec(const ParameterBlock& spec) {
    side_ = spec.intOr("x0", 1) == 1 ? AxisSide::Right : AxisSide::Left;
    zeroLine_ = spec.intOr("zeroLine") != 0;
    logarithmic_ = equalNoCase(spec.textOr("scaleType"), graphOrScaleTypeName(logarithmicName));
    if (const ParameterBlock* levels = spec.block("levLines")) {
        for (const auto& node : *levels) {
            if (const auto level = node.asFloat())
                levels_.push_back(*level);
        }
    }
}

const ParameterBlock* YScale::userDefaults() const {
    return pane().owner().chartContext().defaultsBlock().block("YScale");
}

void YScale::saveAsDefault() const {
    ParameterBlock& defaults = pane().owner().chartContext().defaultsBlock().ensureBlock("YScale");
    defaults.setInt(gridKey(side_), settings_.grid);
    defaults.setText("Font", font().faceName());
    defaults.setInt("FSize", font().getPointSize());
}

void YScale::setSide(AxisSide side) {
    side_ = side;
    const ParameterBlock* defaults = userDefaults();
    // The grid is a default of each side, so changing sides replaces the current choice, and
    // without defaults switches the grid off.
    setGrid(defaults && defaults->intOr(gridKey(side)) != 0);
}

void YScale::setSettings(const ValueAxisSettings& settings) {
    settings_ = settings;
    settings_.decimals = std::clamp(settings.decimals, 0, mostDecimals);
    // An end or step without a value cannot be fixed by hand, so its automatic flag is added.
    // Flags already set stay.
    settings_.flags |= (isUndefined(settings.max) ? AutoMax : 0) | (isUndefined(settings.min) ? AutoMin : 0) |
                       (isUndefined(settings.step) ? AutoStep : 0);
}

void YScale::setVolumeStyle(Colour colour, int style) {
    constexpr int lastStyle = 3;
    volumeColour_ = colour;
    // An unknown style keeps the old one, though the colour has been taken over by then.
    if (style >= 0 && style <= lastStyle)
        volumeStyle_ = style;
}

void YScale::loadFont(const ParameterBlock& block) {
    setFontName(block.textOr("Font"));
    setFontSize(block.intOr("FSize", font().getPointSize()));
}

bool YScale::load(const ParameterBlock& block) {
    // Starts from a copy of the current settings and hands the result to `setSettings`, so stored
    // values pass the same checks as those from elsewhere.
    ValueAxisSettings loaded = settings_;
    block.getFloat("MinV", loaded.min);
    block.getFloat("MaxV", loaded.max);
    block.getFloat("Step", loaded.step);
    block.getInt("Dmals", loaded.decimals);
    block.getInt("Auto", loaded.flags);
    loaded.grid = block.intOr("Grid", loaded.grid) != 0;
    block.getFloat("Plus", loaded.plus);
    block.getFloat("Minus", loaded.minus);
    block.getFloat("Diff", loaded.diff);
    setSettings(loaded);
    loadFont(block);
    return true;
}

void YScale::save(ParameterBlock& block) const {
    block.setFloat("MinV", settings_.min);
    block.setFloat("MaxV", settings_.max);
    block.setFloat("Step", settings_.step);
    block.setInt("Dmals", settings_.decimals);
    block.setInt("Auto", settings_.flags);
    block.setText("Font", font().faceName());
    block.setInt("FSize", font().getPointSize());
    block.setInt("Grid", settings_.grid);
    block.setFloat("Plus", settings_.plus);
    block.setFloat("Minus", settings_.minus);
    block.setFloat("Diff", settings_.diff);
}

bool YScale::followsHigh() const {
    return settings_.has(AutoMax) || settings_.has(Centred);
}

bool YScale::followsLow() const {
    return settings_.has(AutoMin) || settings_.has(Centred);
}

// Begins a new search for the range; `includeRange` can only widen, so it needs this first. If
// just one end is automatic, it starts one unit from the fixed end, which is read before anything
// changes it.
void YScale::resetRange() {
    if (followsHigh())
        settings_.max = followsLow() ? -largestFloat : settings_.min + 1;
    if (followsLow())
        settings_.min = followsHigh() ? largestFloat : settings_.max - 1;
}

void YScale::includeRange(float high, float low) {
    const auto margin = [this](float value, ValueAxisSettings::Flag flag, float percent) {
        // The magnitude is used so that a margin always moves outwards: with 10 percent a high of
        // -50 becomes -45. A centred range gets no margins, as its width comes from `diff` alone.
        return settings_.has(flag) && !settings_.has(Centred) ? std::abs(value) * percent / 100 : 0;
    };
    if (followsHigh() && isDefined(high))
        settings_.max = std::max(settings_.max, high + margin(high, PlusMargin, settings_.plus));
    if (followsLow() && isDefined(low))
        settings_.min = std::min(settings_.min, low - margin(low, MinusMargin, settings_.minus));
}

void YScale::centreRange() {
    if (!settings_.has(Centred))
        return;
    const float middle = (settings_.max + settings_.min) / 2;
    // Keeps the middle and makes the upper end `diff` percent larger than the lower. For a middle
    // of 100 and a `diff` of 20, the ends are 100 / 1.1 = 90.9 and 1.2 * 90.9 = 109.1. Below zero
    // the same sums give the ends in reverse order, hence the swap.
    settings_.min = middle / (1 + settings_.diff / 200);
    settings_.max = (1 + settings_.diff / 100) * settings_.min;
    if (middle < 0)
        std::swap(settings_.min, settings_.max);
}

bool YScale::hasRange() const {
    // A range that was reset and got no value has its ends crossed, so the span test rejects it.
    return hasHeight() && settings_.max < largestFloat && settings_.min > -largestFloat &&
           settings_.max - settings_.min >= smallestSpan;
}

void YScale::mendRange() {
    keepOffZero();
    if (settings_.min > settings_.max) {  // no graph has a value in view
        settings_.min = 1;
        settings_.max = 2;
    }
    if (hasCollapsed()) {
        widenAroundValue();
        // Widening can bring an end too near to zero again: on a logarithmic axis 0.01 alone
        // spreads to 0.009 and 0.011, and the lower end has to go back to 0.01.
        keepOffZero();
    }
}

void YScale::keepOffZero() {
    for (float* end : {&settings_.min, &settings_.max}) {
        // Zero and small negative ends become positive too, so a logarithmic range from 0 to 100
        // is mapped as 0.01 to 100, with positive values only.
        if (logarithmic_ && std::abs(*end) < ValueMapping::smallestMagnitude)
            *end = ValueMapping::smallestMagnitude;
    }
}

bool YScale::hasCollapsed() const {
    return isDefined(settings_.min) && isDefined(settings_.max) && settings_.min > -largestFloat &&
           settings_.max < largestFloat && settings_.max - settings_.min < smallestSpan;
}

// A constant series would otherwise have no span to map, and so neither a place of its own nor a label.
void YScale::widenAroundValue() {
    constexpr float share = 0.1F;
    constexpr float halfUnit = 0.5F;
    // Halved before adding, so that the sum of two huge ends cannot overflow.
    const float middle = settings_.min / 2 + settings_.max / 2;
    float distance = std::abs(middle) * share;
    // A value of 50 gets the range 45 to 55. Around zero a tenth would be no span at all, so half
    // a unit on each side is used instead.
    if (2 * distance < smallestSpan)
        distance = halfUnit;
    settings_.min = middle - distance;
    settings_.max = middle + distance;
}

void YScale::layout(VPort& port) {
    // The order matters: the range is mended before it is mapped, and `chooseNumbers` turns rows
    // back into values, so it needs the new mapping. It also needs the selected font for the line
    // height; if selecting fails, step and decimals stay as they were.
    mendRange();
    if (!hasRange()) {
        // Nothing can be placed on an axis without a span: everything lies on the bottom row.
        mapping_ = ValueMapping(false, settings_.min, settings_.min + 1.0, bottomRow() - 1, bottomRow());
        return;
    }
    mapping_ = ValueMapping(logarithmic_, settings_.min, settings_.max, topRow(), bottomRow());
    const VPort::Saved saved(port);
    if (selectPenAndBrush(port))
        chooseNumbers(port.lineHeight());
}

void YScale::chooseNumbers(int lineHeight) {
    const double min = settings_.min;
    const double max = settings_.max;
    if (settings_.has(AutoStep)) {
        // On a logarithmic axis the labels are closest at one of the two ends.
        constexpr double linesPerStep = 1.2;
        settings_.step =
            roundedUp(logarithmic_ ? std::max(yToValue(bottomRow() - lineHeight) - min,
                                              max - yToValue(topRow() + lineHeight))
                                   : linesPerStep * lineHeight * (max - min) / (bottomRow() - topRow()));
    }
    // Has to be known before the decimals, which depend on it.
    thousands_ = thousandsOfRange();
    if (settings_.has(AutoDecimals) && isSoundStep(settings_.step)) {
        // Without thousands, a step of 2.5 has its last digit at -1 and gets one decimal, while 50
        // would give -1 and is clamped to none.
        settings_.decimals =
            std::clamp(digitsPerApostrophe * thousands_ - lastDigitExponent(settings_.step), 0, mostDecimals);
    }
}

int YScale::thousandsOfRange() const {
    const double magnitude = std::max(std::abs(double{settings_.min}), std::abs(double{settings_.max}));
    // The integer division gives 0 for magnitudes below 10,000, 1 from there and 2 from a hundred
    // million.
    return std::max(truncateToInt(std::log10(magnitude)), 0) / digitsPerApostrophe;
}

std::vector<YScale::Tick> YScale::tickList() const {
    if (!hasRange() || !isSoundStep(settings_.step))
        return {};
    constexpr int mostTicks = 1000;
    const double highest = std::floor(settings_.max / settings_.step) + 1.0;
    const double steps = highest - (std::ceil(settings_.min / settings_.step) - 1.0);
    // A step far too small for the range gives no ticks instead of a flood of them. Written as a
    // negation, the test also turns away a count that is not a number.
    if (!(steps >= 1 && steps <= mostTicks))
        return {};
    std::vector<Tick> ticks;
    for (int index = 0; index <= steps; ++index) {
        // Ticks run from one step beyond the top to one beyond the bottom: a range of 3 to 47 with
        // step 10 gives 50 down to 0. Each value is multiplied out afresh, so rounding errors do
        // not add up.
        const auto value = static_cast<float>((highest - index) * settings_.step);
        ticks.push_back({value, valueToY(value)});
    }
    return ticks;
}

std::string YScale::tickLabel(float value) const {
    return formatFixed(value / std::pow(1000.0, thousands_), settings_.decimals);
}

std::string YScale::fullLabel(float value, int thousands) const {
    // Each apostrophe stands for a division by 1000: 25,000 with one of them and one decimal reads
    // 25.0'. `tickLabel` divides likewise but leaves the apostrophes out.
    return formatFixed(value / std::pow(1000.0, thousands), settings_.decimals) +
           std::string(static_cast<std::size_t>(thousands), '\'');
}

}  // namespace morvalen

#include "app/optimise/search/ParameterIterator.h"

#include <algorithm>
#include <cmath>

#include "foundation/core/Undefined.h"

namespace morvalen {
namespace {

/// The tolerance of the bounds, as single precision holds it.
constexpr double boundTolerance = static_cast<double>(0.0001f);

/// A step below the smallest that the parameter dialog accepts would never reach a bound.
constexpr double smallestStep = boundTolerance;

/// A parameter that would visit more values than this stops there, so that a range can never exhaust memory.
constexpr std::size_t mostVisits = 1'000'000;

/// How many whole steps fit in `distance`, the bound tolerance included: none for a negative distance.
std::size_t stepsWithin(double distance, double step) {
    const double steps = std::floor((distance + boundTolerance) / step);
    if (!(steps >= 1))
        return 0;
    return steps >= static_cast<double>(mostVisits) ? mostVisits : static_cast<std::size_t>(steps);
}

std::size_t downSteps(const IteratedRange& range) {
    return stepsWithin(range.start - range.lower, range.step);
}
std::size_t upSteps(const IteratedRange& range) {
    return stepsWithin(range.upper - range.start, range.step);
}

std::vector<double> visitsOf(const IteratedRange& range) {
    const std::size_t total = valueCountOf(range);
    std::vector<double> visits{range.start};
    visits.reserve(total);
    const std::size_t down = std::min(downSteps(range), total - 1);
    double value = range.start;
    for (std::size_t k = 0; k < down; ++k) {
        value -= range.step;
        visits.push_back(value);
    }
    value = range.start;
    while (visits.size() < total) {
        value += range.step;
        visits.push_back(value);
    }
    return visits;
}

}  // namespace

std::size_t valueCountOf(const IteratedRange& range) {
    if (!(range.step >= smallestStep))
        return 1;
    return std::min(downSteps(range) + upSteps(range) + 1, mostVisits);
}

double signedValueCountOf(const IteratedRange& range) {
    if (!(range.step >= smallestStep) || (range.lower <= range.start && range.start <= range.upper))
        return static_cast<double>(valueCountOf(range));
    // Toward zero: a part of a step on the wrong side takes nothing off.
    const auto side = [&](double distance) {
        return std::min(std::trunc((distance + boundTolerance) / range.step),
                        static_cast<double>(mostVisits));
    };
    return side(range.start - range.lower) + side(range.upper - range.start) + 1;
}

XOptimData::XOptimData(std::vector<IteratedRange> ranges) : ranges_(std::move(ranges)) {
    for (const IteratedRange& range : ranges_) {
        visits_.push_back(visitsOf(range));
        combinations_ *= static_cast<double>(visits_.back().size());
    }
}

void XOptimData::decode(double number, std::span<double> values) const {
    for (std::size_t i = 0; i < visits_.size(); ++i) {
        const auto size = static_cast<double>(visits_[i].size());
        const double place = std::fmod(number, size);
        values[i] = visits_[i][static_cast<std::size_t>(place)];
        number = std::floor(number / size);
    }
}

std::vector<double> XOptimData::decode(double number) const {
    std::vector<double> values(visits_.size());
    decode(number, values);
    return values;
}

void XOptimData::write(std::span<const double> values, std::span<FXParValue> list) const {
    for (std::size_t i = 0; i < ranges_.size(); ++i) {
        FXParValue& entry = list[static_cast<std::size_t>(ranges_[i].position)];
        if (entry._iType == FX_VARTYPE_INTEGER)
            entry._lInteger = truncateToInt(values[i]);
        else
            entry._fReal = static_cast<float>(values[i]);
    }
}

bool XOptimData::next() {
    if (current_ + 1 >= combinations_)
        return false;
    current_ += 1;
    return true;
}

void XOptimData::skip(double number) {
    current_ = std::min(std::max(number, 0.0), combinations_ - 1);
}

}  // namespace morvalen

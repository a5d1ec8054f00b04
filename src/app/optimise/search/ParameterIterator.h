// The walk over a model's parameter combinations: each parameter from its start down to its lower bound,
// then up to its upper bound, parameter 0 fastest.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "modellang/api/FXTypes.h"

namespace morvalen {

/// One optimised parameter. `position` is its entry in a run's value list.
struct IteratedRange {
    double start = 0;
    double lower = 0;
    double upper = 0;
    double step = 1;
    int position = 0;
};

/// How many values the walk gives one parameter: its start, then every whole step down to the lower bound
/// and up to the upper one, each bound with a tolerance of 0.0001 for the decimal step that neither a float
/// nor a double holds exactly; 1 for a step below 0.0001.
[[nodiscard]] std::size_t valueCountOf(const IteratedRange& range);

/// The count that the parameter dialog shows, also for a range that does not hold its start: a bound on the
/// wrong side of the start takes its whole steps off (start 40 in 24 to 36 by 1 counts 16 - 3 + 1 = 14), so
/// the count may be 0 or less. Equal to `valueCountOf` for a range that holds its start.
[[nodiscard]] double signedValueCountOf(const IteratedRange& range);

/// The values of a parameter are the ones its own moves reach, by repeated double addition from the start,
/// so a combination number names the same doubles on every thread. `next` and `skip` walk those numbers.
class XOptimData {
public:
    /// No parameter: one combination.
    XOptimData() = default;
    explicit XOptimData(std::vector<IteratedRange> ranges);

    [[nodiscard]] int count() const { return static_cast<int>(ranges_.size()); }
    [[nodiscard]] const std::vector<IteratedRange>& ranges() const { return ranges_; }
    /// What a whole walk visits, at least 1.
    [[nodiscard]] double combinationCount() const { return combinations_; }
    [[nodiscard]] const std::vector<double>& visitedValues(int parameter) const { return visits_[parameter]; }

    /// The values of combination `number`, one per parameter.
    void decode(double number, std::span<double> values) const;
    [[nodiscard]] std::vector<double> decode(double number) const;
    /// Writes one value per parameter into the value list: integers truncated toward zero, reals as float.
    void write(std::span<const double> values, std::span<FXParValue> list) const;

    // The walk

    /// The combination that the walk stands on.
    [[nodiscard]] double current() const { return current_; }
    /// False, and no move, once every combination has been visited.
    bool next();
    /// Starts again from the start values and moves `number` combinations on.
    void skip(double number);

private:
    std::vector<IteratedRange> ranges_;
    std::vector<std::vector<double>> visits_;
    double combinations_ = 1;
    double current_ = 0;
};

}  // namespace morvalen

// Calls a standard function by name with plain values, which are converted as its header asks.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "builtins/Status.h"
#include "foundation/core/Time.h"
#include "foundation/core/Undefined.h"

namespace morvalen::builtins::test {

/// The elements of a real, integer or boolean vector.
using Series = std::vector<double>;
using Axis = std::vector<Time>;
using Argument = std::variant<int, double, Series, Time, Axis, std::string>;

/// Undefined, as a real or as an integer.
inline constexpr double U = undefinedFloat;
/// What results and VAR vectors hold before a call, and so marks an element that the function kept.
inline constexpr double K = 77;

struct Outcome {
    Status status = Status::Ok;
    int start = 0;
    Series out;  ///< a vector result, or an integer result as its only element
    Time time;
    std::string text;
    std::vector<Series> vars;
};

/// `arguments` leaves out the VAR vectors. The window ends with the vectors, or at `end` if there are none.
Outcome call(const std::string& name, const std::vector<Argument>& arguments, int start = 0, int end = 0);

/// Undefined elements and exact zeros must agree, and the others within `tolerance`.
testing::AssertionResult agrees(const Series& actual, const Series& expected, double tolerance = 1e-4);

/// A call over whole vectors, with what it must give.
struct Example {
    std::string name;
    std::vector<Argument> arguments;
    Series out;
    int start = 0;
};

/// Also runs each example in a window that begins later, which must give the same and touch nothing before.
void expectExamples(const std::vector<Example>& examples);

}  // namespace morvalen::builtins::test

/*
 * Turns plain test values into the raw pointers that a catalogue function takes, runs it and reads
 * the results back as doubles. The header found by name decides how each argument is stored, and
 * the storage lives until the results have been read. Results and VAR vectors are filled
 * beforehand with a marker, so an element that the function left alone can be told from one that
 * it wrote. Examples run twice, the second time behind extra leading elements, which exposes a
 * function that reads or writes before its window.
 */
#include "Calling.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "builtins/Functions.h"

namespace morvalen::builtins::test {
namespace {

/// The storage behind one pointer of a call.
struct Cell {
    // Keeps the memory behind the pointer alive for as long as the cell exists.
    std::shared_ptr<void> owner;
    void* pointer = nullptr;
    // Empty for times and strings, so only cells of numbers may be read back.
    std::function<Series()> read;
};

// Swaps U for the element type's own undefined mark on the way in and back again on the way out.
// The reader shares the vector with the cell, so it sees what the function wrote.
template <class Element>
Cell cellOf(const Series& values, Element undefined) {
    auto elements = std::make_shared<std::vector<Element>>();
    elements->reserve(values.size());
    for (const double value : values)
        elements->push_back(value == U ? undefined : static_cast<Element>(value));
    return {elements, elements->data(), [=] {
                Series series;
                series.reserve(elements->size());
                for (const Element element : *elements)
                    series.push_back(element == undefined ? U : element);
                return series;
            }};
}

// Scalars and vectors share one layout, a scalar being a vector of one element. Types not named
// here are stored as reals.
Cell numericCell(int type, const Series& values) {
    if (type == PT_BOOLVEC)
        return cellOf<std::uint8_t>(values, 0xFF);
    if (type == PT_INTEGER || type == PT_INTVEC)
        return cellOf(values, undefinedInt);
    return cellOf(values, undefinedFloat);
}

// The parameter's type, not the argument's, picks the storage, so a test may write 10 for a real
// parameter. An argument of the wrong kind for a time or string throws from std::get.
Cell argumentCell(int type, const Argument& argument) {
    if (const int* integer = std::get_if<int>(&argument))
        return numericCell(type, {static_cast<double>(*integer)});
    if (const double* real = std::get_if<double>(&argument))
        return numericCell(type, {*real});
    // The pointer must outlive this function, so it points into a copy on the heap that the cell
    // owns.
    const auto copy = std::make_shared<Argument>(argument);
    if (type == PT_TIME)
        return {copy, &std::get<Time>(*copy), {}};
    if (type == PT_TIMEVEC)
        return {copy, std::get<Axis>(*copy).data(), {}};
    if (type == PT_STRING)
        return {copy, std::get<std::string>(*copy).data(), {}};
    return numericCell(type, std::get<Series>(argument));
}

Series withLead(const Series& series, int count, double filler) {
    Series longer(count, filler);
    longer.insert(longer.end(), series.begin(), series.end());
    return longer;
}

// The lead of ones is defined and counts as a set flag, so a function that looked before its
// window would give other results. Axes and index arguments are not moved along.
void expectSameInLaterWindow(const Example& example) {
    constexpr int lead = 3;
    std::vector<Argument> arguments = example.arguments;
    for (Argument& argument : arguments)
        if (auto* series = std::get_if<Series>(&argument))
            *series = withLead(*series, lead, 1);
    const Outcome outcome = call(example.name, arguments, lead);
    EXPECT_TRUE(agrees(outcome.out, withLead(example.out, lead, K))) << "in a later window";
    EXPECT_EQ(outcome.start, example.start + lead);
}

}  // namespace

// Throws for an unknown name. The last vector among the arguments sets the end, so all of them
// should have the same length.
Outcome call(const std::string& name, const std::vector<Argument>& arguments, int start, int end) {
    FunctionHeader header{};
    if (GetFunction(name.c_str(), header) < 0)
        throw std::invalid_argument(name);
    for (const Argument& argument : arguments) {
        if (const auto* series = std::get_if<Series>(&argument))
            end = static_cast<int>(series->size()) - 1;
        if (const auto* axis = std::get_if<Axis>(&argument))
            end = static_cast<int>(axis->size()) - 1;
    }

    const Series untouched(end + 1, K);
    std::vector<Cell> cells;
    std::vector<void*> args;
    // Arguments are matched to parameters by position, so the VAR vectors must come after all the
    // others.
    for (int i = 0; i < header.numPars; ++i) {
        const int type = header.parTypes[i];
        cells.push_back(type > PT_VAR ? numericCell(type - PT_VAR, untouched)
                                      : argumentCell(type, arguments.at(i)));
        // Stays valid when the cells move, because the elements themselves are on the heap.
        args.push_back(cells.back().pointer);
    }

    Outcome outcome;
    outcome.start = start;
    const int type = header.retTypes[0];
    // For a time or a string this cell is not passed on, so the outcome's numbers remain K.
    const Cell numeric = numericCell(type, type == PT_INTEGER ? Series{K} : untouched);
    char text[MODF_STRING_RESULT_SIZE] = "";
    void* result = type == PT_TIME ? static_cast<void*>(&outcome.time) : numeric.pointer;
    if (type == PT_STRING)
        result = text;

    outcome.status =
        Status{ExecuteFunction(name.c_str(), outcome.start, end, args.data(), header.numPars, &result, 1)};
    outcome.out = numeric.read();
    outcome.text = text;
    for (std::size_t i = arguments.size(); i < cells.size(); ++i)
        outcome.vars.push_back(cells[i].read());
    return outcome;
}

testing::AssertionResult agrees(const Series& actual, const Series& expected, double tolerance) {
    if (actual.size() != expected.size())
        return testing::AssertionFailure() << actual.size() << " elements, expected " << expected.size();
    for (std::size_t i = 0; i < actual.size(); ++i) {
        // The undefined mark is a tiny number that the tolerance would take for zero, hence the
        // exact comparison.
        const bool exact = actual[i] == U || expected[i] == U || expected[i] == 0;
        // Equal infinities pass by the first test, as their difference is not a number; the
        // negated comparison makes a NaN fail.
        if (actual[i] != expected[i] && (exact || !(std::abs(actual[i] - expected[i]) <= tolerance)))
            return testing::AssertionFailure()
                   << "element " << i << " is " << actual[i] << ", expected " << expected[i];
    }
    return testing::AssertionSuccess();
}

void expectExamples(const std::vector<Example>& examples) {
    for (const Example& example : examples) {
        SCOPED_TRACE(example.name + " of " + testing::PrintToString(example.arguments));
        const Outcome outcome = call(example.name, example.arguments);
        EXPECT_EQ(outcome.status, Status::Ok);
        EXPECT_TRUE(agrees(outcome.out, example.out));
        EXPECT_EQ(outcome.start, example.start);
        expectSameInLaterWindow(example);
    }
}

}  // namespace morvalen::builtins::test

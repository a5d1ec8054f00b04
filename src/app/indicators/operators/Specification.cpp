// Operator specifications: the parameter blocks that describe an indicator and its inputs.
#include "app/indicators/operators/Specification.h"

#include <algorithm>
#include <array>

#include "platform/TextCase.h"

namespace morvalen {

namespace {

// In the order of their enumerations.
constexpr std::array<std::string_view, 3> vectorTypeNames{"float", "bool", "int"};
// `findChoice` casts a position in this list to `DateType`, so the two orders must match: "month"
// stands at 3, the value of `DateType::Month`.
constexpr std::array<std::string_view, 7> dateTypeNames{"intra",   "day",     "week", "month",
                                                        "quarter", "tertial", "year"};

// These keep a damaged specification from asking for an endless axis.
constexpr int longestInterval = 100'000;
constexpr int longestForwardShift = 100'000;

// `Enum` must count from 0 without gaps, as the position found becomes its value. Case is ignored,
// and a text that matches no name gives the fallback.
template <class Enum>
Enum findChoice(std::span<const std::string_view> names, std::string_view text, Enum fallback) {
    const auto found = std::ranges::find_if(names, [&](auto name) { return equalNoCase(name, text); });
    return found == names.end() ? fallback : static_cast<Enum>(found - names.begin());
}

}  // namespace

ParameterBlock makeOperatorSpec(std::string_view name, ParameterBlock parameters) {
    ParameterBlock spec;
    spec.setText("OprName", name);
    spec.setBlock("OprPB", std::move(parameters));
    return spec;
}

ParameterBlock makeInputSpec(ParameterBlock operatorSpec, std::string_view output, VectorType type) {
    ParameterBlock input;
    input.setBlock("OprSpec", std::move(operatorSpec));
    input.setText("VecName", output);
    // Writes the name that `readVectorType` turns back into the same type; `VectorType::Index` is
    // written as "int".
    input.setText("VecType", vectorTypeNames[static_cast<std::size_t>(type)]);
    return input;
}

std::string inputKey(int number) {
    return "VecSpec #" + std::to_string(number);
}

std::optional<VectorType> readVectorType(const ParameterBlock& inputSpec) {
    // A missing type is kept apart from an unknown one, since `parseInputs` then takes the type
    // that the output has.
    if (!inputSpec.contains("VecType"))
        return std::nullopt;
    return findChoice(vectorTypeNames, inputSpec.textOr("VecType"), VectorType::Float);
}

Time validDateOr(const ParameterBlock& parameters, std::string_view key, Time fallback) {
    const Time date = parameters.timeOr(key);
    return date.isValid() ? date : fallback;
}

BarPeriod::Step BarPeriod::periodStep() const {
    switch (dateType) {
    case DateType::Intraday: return {TimeUnit::Seconds, interval};
    case DateType::Day: return {TimeUnit::Days, interval};
    case DateType::Week: return {TimeUnit::Weeks, interval};
    case DateType::Month: return {TimeUnit::Months, interval};
    case DateType::Quarter: return {TimeUnit::Quarters, interval};
    // A tertial is a third of a year, so an interval of 2 gives 8 months.
    case DateType::Tertial: return {TimeUnit::Months, 4 * interval};
    case DateType::Year: return {TimeUnit::Years, interval};
    }
    return {};
}

BarPeriod readPeriodSpec(const ParameterBlock& parameters) {
    return {findChoice(dateTypeNames, parameters.textOr("DateType"), DateType::Day),
            std::clamp(parameters.intOr("Interval", 1), 1, longestInterval)};
}

ForwardShift readForwardSpec(const ParameterBlock& parameters) {
    const int count = parameters.intOr("Forward");
    // The count stands in for a missing "ForwardOn": a "Forward" of 20 alone gives on with 20, and
    // 0 alone gives off. With "ForwardOn" 0 the count is dropped. A negative count can turn the
    // extension on, but is then clamped to 0 bars.
    if (parameters.intOr("ForwardOn", count) == 0)
        return {};
    return {true, std::clamp(count, 0, longestForwardShift)};
}

}  // namespace morvalen

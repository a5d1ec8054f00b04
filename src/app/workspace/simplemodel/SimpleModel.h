// A simple user model: one operation on two series, each a price field through an indicator and a shift.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "foundation/core/ParameterBlock.h"

namespace morvalen {

/// An indicator with its parameters. Without an operator the prices are taken as they are.
struct SimpleIndicator {
    static constexpr std::string_view none = "RAW";

    std::string name{none};  ///< as the user knows it
    std::string operatorName{};
    ParameterBlock parameters{};

    /// From the operator templates of the database; nothing when it lacks that one.
    [[nodiscard]] static std::optional<SimpleIndicator> load(std::string_view name);
};

struct SimpleModel {
    /// Shows the first object alone.
    static constexpr std::string_view noOperation = "NO OPERATION";

    struct Object {
        std::string item{};
        std::string field = "Close";
        SimpleIndicator indicator{};
        int shift = 0;  ///< in bars; a negative one is none
    };

    std::string operation = "DIFF";
    std::array<Object, 2> objects;

    [[nodiscard]] bool usesSecondObject() const { return operation != noOperation; }
    /// Such as "DIFF(SHIFT(RSI(Close,14),3),Close)".
    [[nodiscard]] std::string formula() const;
    /// The input block of the graph, with the item codes left empty.
    [[nodiscard]] ParameterBlock operatorTree() const;
    /// The stored chart template, filled in.
    [[nodiscard]] ParameterBlock chartSpec() const;
};

/// A parameter's value as it is shown.
[[nodiscard]] std::string parameterText(const ParameterBlock::Node& parameter);

}  // namespace morvalen

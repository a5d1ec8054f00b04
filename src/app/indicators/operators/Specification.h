// Operator specifications: the parameter blocks that describe an indicator and its inputs.
//
//     "OprName"  "MAV"
//     "OprPB"    "Length"      21
//                "VecSpec #1"  "OprSpec"  the specification of the input's operator
//                              "VecName"  "Close"
//                              "VecType"  "float", "bool" or "int"; without it, the type that the output has
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/core/ParameterBlock.h"

namespace morvalen {

/// The tags by which a window changes the item or the period everywhere in a specification.
namespace specTag {
inline constexpr int itemCode = 1;
inline constexpr int modelName = 47;
inline constexpr int intervalLength = 501;
inline constexpr int startDate = 703;
inline constexpr int stopDate = 704;
inline constexpr int dateType = 705;
inline constexpr int forward = 706;
inline constexpr int forwardOn = 707;
inline constexpr int priceOperator = 710;
inline constexpr int parameterValues = 31876;

// Those that presentations add
inline constexpr int deltaX = 5;
inline constexpr int itemConnected = 72;
inline constexpr int operatorId = 498;
inline constexpr int unusedRow = 599;  ///< the "FPNum" of a form row whose value changes no node
inline constexpr int intraday = 711;
inline constexpr int intervalRow = 712;
inline constexpr int dateRow = 713;
inline constexpr int firstProfitSetting = 750;
inline constexpr int functionHandle = 800;
inline constexpr int profitReport = 1308;
inline constexpr int firstIdentifier = 2000;  ///< a presentation's elements are numbered from here
}  // namespace specTag

/// The stop date that leaves no price out.
inline constexpr Time latestStopDate = Time::date(2099, 12, 31);

/// In the order of the first alternatives of `AnyVector`.
enum class VectorType { Float, Bool, Index };

[[nodiscard]] ParameterBlock makeOperatorSpec(std::string_view name, ParameterBlock parameters);
/// An input block, which names one output of an operator.
[[nodiscard]] ParameterBlock makeInputSpec(ParameterBlock operatorSpec, std::string_view output,
                                           VectorType type = VectorType::Float);
/// The name of an input block; the first has number 1.
[[nodiscard]] std::string inputKey(int number);
/// Float for a "VecType" that names no type; nothing when the block has no "VecType", as a model sheet's
/// vector of unknown type has none.
[[nodiscard]] std::optional<VectorType> readVectorType(const ParameterBlock& inputSpec);

/// `fallback` unless the key holds a valid date.
[[nodiscard]] Time validDateOr(const ParameterBlock& parameters, std::string_view key, Time fallback);

enum class DateType { Intraday, Day, Week, Month, Quarter, Tertial, Year };

/// The length of one bar.
struct BarPeriod {
    struct Step {
        TimeUnit unit = TimeUnit::Days;
        int count = 1;
    };

    DateType dateType = DateType::Day;
    int interval = 1;

    [[nodiscard]] Step periodStep() const;
};

/// Reads "DateType" and "Interval".
[[nodiscard]] BarPeriod readPeriodSpec(const ParameterBlock& parameters);

/// The extension of a time axis into the future, by bars without prices.
struct ForwardShift {
    bool on = false;
    int count = 0;  ///< 0 unless it is on
};

/// Reads "Forward" and "ForwardOn"; a count alone turns the extension on.
[[nodiscard]] ForwardShift readForwardSpec(const ParameterBlock& parameters);

}  // namespace morvalen

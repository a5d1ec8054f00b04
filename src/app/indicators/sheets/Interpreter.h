// Runs the compiled code of a model sheet, a whole series at a time. Nothing in the code is trusted.
#pragma once

#include <functional>
#include <map>

#include "app/indicators/sheets/Code.h"
#include "app/indicators/sheets/ExecData.h"
#include "app/indicators/vectors/TimeVec.h"

namespace morvalen::sheets {

/// The statuses of the operator "EXEC".
enum class ExecStatus {
    StackEmpty = 11,
    NoData = 12,
    UnknownFunction = 13,
    FunctionFailed = 14,
    CodeMissing = 16,
    IllegalCode = 17,
    ParametersMissing = 18,
    BadParameter = 19,
    TypeMismatch = 22,
    NoSuchValue = 23,
};

/// Thrown to end a run.
struct ExecFailure {
    ExecStatus status{};
    std::string detail{};  ///< a better text than that of the status, if there is one
};

/// What the code can ask for.
struct ExecInputs {
    const TimeVec& dates;  ///< not empty
    const ParameterBlock& parameterValues;
    /// A price column along the dates.
    std::function<FloatVec(int item, CodeField field)> prices;
};

/// The values that the code stored, by vector number.
using SheetVectors = std::map<int, ExecData>;

[[nodiscard]] SheetVectors runCode(std::string_view code, const ExecInputs& inputs);

/// The last node of "PVals" that has this type and number, or null.
[[nodiscard]] const ParameterBlock::Node* findParameter(const ParameterBlock& values,
                                                        ParameterBlock::Type type, int number);

}  // namespace morvalen::sheets

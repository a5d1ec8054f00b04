/*
 * Binds a linked program to a copyable object and checks the host's values before each run. bind
 * gets the program through the session's master; after that, run needs only the object itself.
 * Program::run relies on its caller for valid input, so findFault comes first and a fault is
 * returned as the result without starting the program.
 */
#include "modellang/api/BoundFunction.h"

#include "foundation/core/Time.h"
#include "modellang/api/Session.h"

#include <cstring>
#include <limits>

namespace morvalen::modellang {
namespace {

bool endsWithin(const char* text, std::size_t size) {
    // strnlen returns size when it finds no terminator, so the test never reads past the buffer. A
    // 12-byte code may hold at most 11 characters.
    return strnlen(text, size) < size;
}

bool isUsable(const FXInstrument& instrument, bool writable) {
    const bool hasAllColumns = instrument._lpfOpen && instrument._lpfClose && instrument._lpfHigh &&
                               instrument._lpfLow && instrument._lpfVol && instrument._lpfEvol;
    // The code must be terminated in either case, but missing columns are refused only where the
    // function may write to them.
    return endsWithin(instrument._szCode, FX_INSTRUMENT_CODE_LENGTH) && (hasAllColumns || !writable);
}

bool fits(const FXParValue& value, const FXParameterInfo& parameter) {
    // Types must match exactly, with no conversion from integer to real. This also has to come
    // first, because the type selects which union member may be read.
    if (value._iType != parameter._iType)
        return false;
    switch (value._iType) {
    case FX_VARTYPE_INTEGERVECTOR:
    case FX_VARTYPE_REALVECTOR:
    case FX_VARTYPE_BOOLEANVECTOR: return value._lpData != nullptr;
    case FX_VARTYPE_STRING:
        // The limit holds for input strings too: 999 characters pass, 1000 do not.
        return value._lpszString && endsWithin(value._lpszString, FX_MIN_VAR_STRING_LENGTH);
    case FX_VARTYPE_INSTRUMENT:
        return value._lpInstrument && isUsable(*value._lpInstrument, parameter._iKind != FX_PAR_INPUT);
    case FX_VARTYPE_TIMEVECTOR:  // only standard functions take one, and a host has no way to give it
        return false;
    // Scalars have no pointer to check, and a null set is the empty set.
    default: return true;
    }
}

FXError parameterTypeError(const FunctionName& name, std::size_t index, std::int32_t type,
                           std::int32_t language) {
    const std::string text =
        messageText(language, Message::WrongValueType,
                    {std::to_string(index), name.qualified(), typeName(static_cast<Type>(type))});
    FXError error = makeError(FX_OTHER_ERROR, Message::WrongValueType, name.library, name.function, text);
    // The detail is the type that the parameter expects, not the one given. A null pointer or an
    // unterminated string gets this same error, even when its type is right.
    error._iDetail = type;
    error._iParameterIndex = static_cast<std::int32_t>(index);
    return error;
}

}  // namespace

bool RunContext::isValid() const {
    // Must precede front and back, which need at least one entry. The upper limit keeps every
    // index within an int32_t.
    if (times.empty() || times.size() > std::numeric_limits<std::int32_t>::max())
        return false;
    const Time first(times.front());
    const Time last(times.back());
    return now >= 0 && minutes >= 0 && first.isValid() && last.isValid() && first <= last &&
           timeUnitOf(first.word());
}

BoundFunction::BoundFunction(std::shared_ptr<const Program> program, std::int32_t language)
    : program_(std::move(program)),
      parameters_(program_->function().signature.descriptors()),
      language_(language) {}

std::optional<BoundFunction> BoundFunction::bind(std::int32_t handle, FXError& error) {
    std::optional<BoundFunction> bound;
    withMaster(&error, [&](XMasterOfFunctions& master) {
        // When linking gives null, bound stays empty and error holds the reason.
        if (auto program = master.LinkFunction(handle, error))
            bound = BoundFunction(std::move(program), master.language());
    });
    return bound;
}

const std::string& BoundFunction::libraryName() const {
    return program_->function().library;
}

const std::string& BoundFunction::name() const {
    return program_->function().name;
}

std::span<const FXParameterInfo> BoundFunction::parameters() const {
    return parameters_;
}

bool BoundFunction::reachesOutsideProgram() const {
    return program_->reachesOutsideProgram();
}

RunResult BoundFunction::run(std::span<FXParValue> values, const RunContext& context) const {
    if (const auto fault = findFault(values, context))
        return {*fault, {}, {}};
    return program_->run(values, context);
}

std::optional<FXError> BoundFunction::findFault(std::span<const FXParValue> values,
                                                const RunContext& context) const {
    if (!context.isValid())
        return invalidTimeVector().record(language_);
    // The count includes the result entry: a function with a result and two parameters needs three
    // values. Equal sizes also make the indexing of parameters_ in the loop below valid.
    if (values.size() != parameters_.size()) {
        const Message message =
            values.size() < parameters_.size() ? Message::TooFewValues : Message::TooManyValues;
        return Refusal(message, {libraryName(), name()}).record(language_);
    }
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Stops at the first value that does not fit. Its index counts from 0, with the result
        // included when there is one.
        if (!fits(values[i], parameters_[i]))
            return parameterTypeError({libraryName(), name()}, i, parameters_[i]._iType, language_);
    }
    return std::nullopt;
}

}  // namespace morvalen::modellang

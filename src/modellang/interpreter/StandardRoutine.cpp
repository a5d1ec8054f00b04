// Lets a function of the standard library be called like one written in the language.
#include "builtins/Functions.h"
#include "modellang/api/StandardResults.h"
#include "modellang/interpreter/Frame.h"
#include "modellang/interpreter/Routine.h"

#include <algorithm>
#include <cstring>

namespace morvalen::modellang {
namespace {

using builtins::Status;

// A code above `PT_VAR` is a VAR parameter of the type that remains after subtracting it: `PT_VAR
// + PT_REAL` gives Real. Codes without a case of their own count as strings.
Type typeOf(int headerCode) {
    switch (headerCode > PT_VAR ? headerCode - PT_VAR : headerCode) {
    case PT_INTEGER: return Type::Integer;
    case PT_REAL: return Type::Real;
    case PT_BOOLVEC: return Type::BooleanVector;
    case PT_REALVEC: return Type::RealVector;
    case PT_INTVEC: return Type::IntegerVector;
    case PT_TIME: return Type::Time;
    case PT_TIMEVEC: return Type::TimeVector;
    default: return Type::String;
    }
}

// The header supplies no names here, so parameters are called `p0`, `p1` and so on.
Signature signatureOf(const FunctionHeader& header) {
    Signature signature{typeOf(header.retTypes[0]), {}};
    for (int i = 0; i < header.numPars; ++i) {
        const int code = header.parTypes[i];
        signature.parameters.push_back({'p' + std::to_string(i), typeOf(code), code > PT_VAR});
    }
    return signature;
}

// The result goes in front as a VAR symbol, so its slot holds an address and the parameters begin
// at the second slot. `compute` and `keyOf` rely on this when they start at `slots() + 1`.
FrameLayout layoutOf(const Signature& signature) {
    std::vector<Symbol> symbols = signature.parameters;
    symbols.insert(symbols.begin(), Symbol{"", *signature.result, true});
    return {symbols, signature.parameters.size()};
}

Message messageFor(Status status) {
    switch (status) {
    case Status::IndexOutsideWindow: return Message::StdIndexOutOfRange;
    case Status::BadParameter:
    case Status::BadDayCount: return Message::StdBadArgument;
    case Status::NoMemory:
    case Status::NoSessionMemory: return Message::StdOutOfMemory;
    case Status::BadSessionKind: return Message::BridgeBadKind;
    case Status::UnknownColumn: return Message::BridgeUnknownName;
    case Status::CannotCreateInput: return Message::BridgeCannotCreateInput;
    case Status::CannotWriteInput: return Message::BridgeCannotWriteInput;
    case Status::OutputMismatch: return Message::BridgeOutputMismatch;
    case Status::CannotOpenOutput: return Message::BridgeCannotOpenOutput;
    case Status::OutputEmpty: return Message::BridgeOutputEmpty;
    case Status::NoSession: return Message::BridgeNoSession;
    case Status::NoHypothesis: return Message::BridgeNoHypothesis;
    case Status::NoResults: return Message::BridgeNoResults;
    case Status::ResultNotDelivered: return Message::BridgeSeriesNotDelivered;
    case Status::CannotRunProgram: return Message::BridgeCannotRun;
    default: return Message::StdFailed;
    }
}

/// Whether a call's vector may be kept for other runs: a function without effects, with a vector result and
/// only numbers and vectors passed by value.
bool mayKeep(const builtins::Function& function, const Signature& signature) {
    // Strings and sets are refused because `keyOf` can describe only numbers and the host's
    // vectors. A VAR parameter is refused because a kept result restores nothing but the result
    // vector.
    const auto isKnownBy = [](const Parameter& parameter) {
        return !parameter.isVar && parameter.type != Type::String && parameter.type != Type::Set;
    };
    return function.effect == builtins::Effect::None && signature.result && !isScalar(*signature.result) &&
           *signature.result != Type::String && std::ranges::all_of(signature.parameters, isKnownBy);
}

class StandardRoutine final : public Routine {
public:
    StandardRoutine(const builtins::Function& function, const Signature& signature)
        : Routine(layoutOf(signature), 1), function_(function), mayKeep_(mayKeep(function, signature)) {}

    bool isBridge() const override { return function_.effect == builtins::Effect::Bridge; }
    bool resetsItsResult() const override { return true; }

    void execute(Frame& frame) const override {
        // Null either when this function's results may not be kept or when the context offers no
        // store; both lead to a plain computation.
        StandardResults* const reuse = mayKeep_ ? frame.run().context.reuse : nullptr;
        StandardResults::Key key;
        if (reuse && keyOf(frame, key)) {
            const std::span<std::byte> result = resultOf(frame);
            // When found, the elements are already in `result`, so neither the reset nor the
            // function is needed.
            if (reuse->find(key, result))
                return;
            compute(frame);
            // The result is kept only after `compute` has filled it, and the key may be moved
            // because nothing reads it afterwards.
            reuse->keep(std::move(key), result);
            return;
        }
        compute(frame);
    }

private:
    void compute(Frame& frame) const {
        // The function leaves the elements that it has no value for as they are.
        layout().resetResult(frame.slots(), frame.storage());
        // No type of the standard library takes more than one slot.
        std::array<void*, MODF_MAX_PARAMETERS> arguments{};
        Slot* slot = frame.slots() + 1;
        auto argument = arguments.begin();
        // The function takes an address for each argument. A scalar passed by value lies in the
        // slot itself, so the slot's own address is given; for a VAR scalar, a vector or a string,
        // the slot already holds the address.
        for (const Parameter& parameter : frame.function().signature.parameters) {
            *argument++ = isScalar(parameter.type) && !parameter.isVar ? &slot->integer : slot->address;
            ++slot;
        }
        int start = 0;
        // The last index is inclusive: with a length of 250 the function runs from 0 to 249.
        const auto end = static_cast<int>(frame.length() - 1);
        const Status status = function_.run(start, end, arguments.data(), frame[resultSymbol].address);
        if (status != Status::Ok)
            frame.failAtCall(messageFor(status),
                             QualifiedFunctionName(standardLibraryName, frame.function().name));
    }

    /// Numbers by their bits, vectors by their place among the host's inputs; false for a vector that is
    /// not one of them.
    bool keyOf(Frame& frame, StandardResults::Key& key) const {
        const std::vector<const void*>& inputs = frame.run().hostInputs;
        // The address of the function's entry tells apart functions called with equal arguments.
        key.push_back(reinterpret_cast<std::uintptr_t>(&function_));
        Slot* slot = frame.slots() + 1;
        for (const Parameter& parameter : frame.function().signature.parameters) {
            if (isScalar(parameter.type)) {
                withScalarType(parameter.type, [&]<class T>(T) {
                    // Starts at zero because a scalar may be smaller than four bytes, and the
                    // bytes that are not copied must be the same each time.
                    std::uint32_t bits = 0;
                    std::memcpy(&bits, &slot->scalar<T>(), sizeof(T));
                    key.push_back(bits);
                });
            } else {
                // A vector worked out during the run has an address that is not in the list. Its
                // elements could differ in another run without the key showing it, so nothing is
                // looked up or kept.
                const auto input = std::ranges::find(inputs, slot->address);
                if (input == inputs.end())
                    return false;
                // Bit 32 marks a vector. Numbers fill only the lower 32 bits, so input 3, stored
                // as 4294967299, cannot be mistaken for the number 3.
                key.push_back((std::uint64_t{1} << 32) | static_cast<std::uint64_t>(input - inputs.begin()));
            }
            ++slot;
        }
        return true;
    }

    // Used only where `mayKeep_` holds, so the result is a vector with one element per position of
    // the frame. A real vector of length 250 covers 1000 bytes, a boolean one 250.
    static std::span<std::byte> resultOf(Frame& frame) {
        const Type type = *frame.function().signature.result;
        const std::size_t element = withScalarType(type, [](auto value) { return sizeof value; });
        return {frame[resultSymbol].pointer<std::byte>(), element * static_cast<std::size_t>(frame.length())};
    }

    // Held by reference, so the entry must outlive the routine; its address is also part of the
    // keys.
    const builtins::Function& function_;
    bool mayKeep_ = false;
};

}  // namespace

// The same signature goes into the compiled function and the routine's layout, which keeps the
// slots in step with the parameters that `compute` walks through.
std::shared_ptr<const CompiledFunction> standardFunction(const builtins::Function& function) {
    const Signature signature = signatureOf(function.header);
    return std::make_shared<const CompiledFunction>(
        CompiledFunction{std::string(standardLibraryName),
                         function.header.name,
                         signature,
                         {},
                         std::make_shared<const StandardRoutine>(function, signature)});
}

}  // namespace morvalen::modellang

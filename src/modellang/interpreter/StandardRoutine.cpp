// Lets a function of the standard library be called like one written in the language.
#include "builtins/Functions.h"
#include "modellang/interpreter/Frame.h"
#include "modellang/interpreter/Routine.h"

namespace morvalen::modellang {
namespace {

using builtins::Status;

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

Signature signatureOf(const FunctionHeader& header) {
    Signature signature{typeOf(header.retTypes[0]), {}};
    for (int i = 0; i < header.numPars; ++i) {
        const int code = header.parTypes[i];
        signature.parameters.push_back({'p' + std::to_string(i), typeOf(code), code > PT_VAR});
    }
    return signature;
}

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

class StandardRoutine final : public Routine {
public:
    StandardRoutine(const builtins::Function& function, const Signature& signature)
        : Routine(layoutOf(signature), 1), function_(function) {}

    bool isBridge() const override { return function_.effect == builtins::Effect::Bridge; }

    void execute(Frame& frame) const override {
        // No type of the standard library takes more than one slot.
        std::array<void*, MODF_MAX_PARAMETERS> arguments{};
        Slot* slot = frame.slots() + 1;
        auto argument = arguments.begin();
        for (const Parameter& parameter : frame.function().signature.parameters) {
            *argument++ = isScalar(parameter.type) && !parameter.isVar ? &slot->integer : slot->address;
            ++slot;
        }
        int start = 0;
        const auto end = static_cast<int>(frame.length() - 1);
        const Status status = function_.run(start, end, arguments.data(), frame[resultSymbol].address);
        if (status != Status::Ok)
            frame.failAtCall(messageFor(status),
                             QualifiedFunctionName(standardLibraryName, frame.function().name));
    }

private:
    const builtins::Function& function_;
};

}  // namespace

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

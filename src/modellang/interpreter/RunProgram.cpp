// Runs a program on the host's values.
#include "modellang/interpreter/Frame.h"
#include "modellang/interpreter/InstrumentRecord.h"

#include <cstring>

namespace morvalen::modellang {
namespace {

/// The call that the host makes, with its values as the arguments.
class HostCall {
public:
    // `values` begins with the result, if the function has one, and goes on with the parameters in
    // order, so `passed_` is 1 or 0 when the loop starts. The result is passed like a VAR
    // parameter, which lets the run write a scalar or a vector straight to the host's memory.
    HostCall(Run& run, const LinkedUnit& unit, std::span<FXParValue> values)
        : frame_(Frame::openFirst(run, unit)) {
        const Signature& signature = unit.function->signature;
        if (signature.result)
            pass(values[0], *signature.result, true);
        for (const Parameter& parameter : signature.parameters)
            pass(values[passed_], parameter.type, parameter.isVar);
    }

    RunResult execute() {
        frame_.execute();
        RunResult result;
        result.graphics = std::move(frame_.run().graphics);
        for (const auto& [parameter, set] : returnedSets_)
            result.sets.push_back({parameter, set->codes()});
        return result;
    }

private:
    // Fills the slots from `next_` on. Both counters move only at the end, because the helpers
    // rely on them still standing at this value.
    void pass(FXParValue& value, Type type, bool isVar) {
        if (type == Type::Instrument)
            passInstrument(*value._lpInstrument, isVar);
        else if (type == Type::Set)
            passSet(value._lppszSet, isVar);
        else if (!isScalar(type)) {
            *next_ = {{value._lpData}, maxStringLength};
            // Only vectors passed by value are listed. `StandardRoutine` identifies a vector by
            // its index in this list when it looks for a kept result.
            if (!isVar && type != Type::String)
                frame_.run().hostInputs.push_back(value._lpData);
        } else if (isVar)
            next_->address = &value._lInteger;
        else  // every scalar begins at the start of its union
            std::memcpy(&next_->integer, &value._lInteger, sizeof value._lInteger);
        next_ += slotCount(type);
        ++passed_;
    }

    void passInstrument(FXInstrument& instrument, bool isVar) {
        for (int member = 0; member < columnCount; ++member) {
            float* const column = instrument.*instrumentColumns[member];
            next_[member] = column ? Slot{{column}} : missingColumn();
            if (column && !isVar)
                frame_.run().hostInputs.push_back(column);
        }
        next_[codeMember] = {{instrument._szCode}, maxCodeLength};
    }

    // A null `codes` gives an empty set; otherwise a null pointer ends the list. Only a VAR set is
    // noted for `execute`, under its position among the host's values.
    void passSet(char** codes, bool isVar) {
        CodeSet& set = frame_.storage().emptySet();
        for (; codes && *codes; ++codes)
            set.add(*codes);
        next_->address = &set;
        if (isVar)
            returnedSets_.emplace_back(static_cast<int>(passed_), &set);
    }

    /// One serves for all: only an instrument passed by value may lack columns, and writing to it copies.
    Slot missingColumn() {
        // A null address means that no column has been missing so far.
        if (!missingColumn_.address) {
            missingColumn_ = frame_.storage().create({.type = Type::RealVector});
            frame_.storage().reset(Type::RealVector, missingColumn_);
        }
        return missingColumn_;
    }

    Frame& frame_;
    // Needs `frame_` to be declared first, since members are initialised in the order of their
    // declarations.
    Slot* next_ = frame_.slots();
    std::size_t passed_ = 0;
    Slot missingColumn_;
    std::vector<std::pair<int, const CodeSet*>> returnedSets_;
};

RunResult failed(const RunFailure& failure, std::int32_t language) {
    const CompiledFunction nameless;
    const CompiledFunction& function = failure.function ? *failure.function : nameless;
    RunResult result;
    result.error = failure.diagnostic.record(failure.kind, function.library, function.name, language);
    return result;
}

}  // namespace

RunResult Program::run(std::span<FXParValue> values, const RunContext& context) const {
    try {
        // `run` is declared ahead of the call and so outlives it. The call is built within `try`,
        // so a `RunFailure` while the values are passed becomes a result too.
        Run run{context};
        return HostCall(run, *units_.front(), values).execute();
    } catch (const RunFailure& failure) {
        return failed(failure, language_);
    } catch (const std::bad_alloc&) {
        return failed({FX_RUNTIME_ERROR, {Message::OutOfMemory, XPosition::endOfText()}, &function()},
                      language_);
    }
}

}  // namespace morvalen::modellang

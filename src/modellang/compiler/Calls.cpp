// Calls: finding the callee and checking the arguments against its parameters.
#include "modellang/compiler/Checks.h"
#include "modellang/compiler/ExpressionBuilder.h"
#include "platform/TextCase.h"

namespace morvalen::modellang {

using Kind = Expression::Kind;

// A callee that cannot be bound gives an `Invalid` node of type `None`, without its arguments. A
// function without a result also has type `None`, but its node is a `Call` with a usable
// `callIndex`.
Expression ExpressionBuilder::call(CalleeName name, std::vector<Expression> arguments, XPosition position) {
    const std::optional<std::size_t> index = bindCall(name, position);
    if (!index)
        return {Kind::Invalid, Type::None, position};
    const Type type = calls_[*index].signature.result.value_or(Type::None);
    Expression call = node(Kind::Call, type, position, std::move(arguments));
    call.callIndex = *index;
    checkArguments(call, name.function);
    return call;
}

Expression ExpressionBuilder::callAsValue(Expression call) {
    // The kind is tested too, because an `Invalid` call has type `None` as well and its error has
    // already been reported.
    if (call.kind == Kind::Call && call.type == Type::None)
        reportAboutCallee(Message::CalleeHasNoResult, call);
    return call;
}

Expression ExpressionBuilder::callAsStatement(Expression call) {
    // An `Invalid` call passes in silence here, since its type is `None`; whatever has another
    // type must have been bound.
    if (call.type != Type::None)
        reportAboutCallee(Message::ResultIgnored, call);
    return call;
}

// Needs a bound call, as it looks up the names through `callIndex`.
void ExpressionBuilder::reportAboutCallee(Message message, const Expression& call) {
    const CallEntry& entry = calls_[call.callIndex];
    errors_.add({message, call.position, QualifiedFunctionName(entry.library, entry.name)});
}

std::optional<std::size_t> ExpressionBuilder::bindCall(CalleeName name, XPosition position) {
    // Calls by the same names, in whatever case, share one entry. The comparison uses the names as
    // written, not the library in which the callee was found. Entries are only appended, so an
    // index given out stays good.
    for (std::size_t i = 0; i < calls_.size(); ++i) {
        if (equalNoCase(calls_[i].name, name.function) && equalNoCase(calls_[i].library, name.library))
            return i;
    }
    const std::optional<Callee> callee = resolveCall(resolver_, library_, name.library, name.function);
    if (!callee) {
        errors_.add({Message::UnknownFunction, position, QualifiedFunctionName(name.library, name.function)});
        return std::nullopt;
    }
    // This error is recorded under the callee's names, so the host sees which function has to be
    // compiled first. Nothing is entered in the table, and a second such call is reported again.
    if (!callee->compiled) {
        errors_.addFor(
            callee->library, name.function,
            {Message::CalleeNotCompiled, position, QualifiedFunctionName(callee->library, name.function)});
        return std::nullopt;
    }
    calls_.push_back({std::string(name.library), std::string(name.function), callee->library,
                      callee->compiled->signature});
    return calls_.size() - 1;
}

void ExpressionBuilder::checkArguments(Expression& call, std::string_view function) {
    const CallEntry& entry = calls_[call.callIndex];
    const std::vector<Parameter>& parameters = entry.signature.parameters;
    // A wrong count gives one error and ends the check, for the arguments could not be paired with
    // parameters.
    if (call.operands.size() != parameters.size()) {
        const bool tooMany = call.operands.size() > parameters.size();
        errors_.add({tooMany ? Message::TooManyArguments : Message::TooFewArguments, call.position,
                     QualifiedFunctionName(entry.foundLibrary, function)});
        return;
    }
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        const Expression& argument = call.operands[i];
        // An argument that should be a variable and is not gets that error alone; its type is not
        // examined.
        if (parameters[i].isVar && !requireVariable(errors_, argument))
            continue;
        requireType(errors_, argument, parameters[i].type, Message::TypeMismatch);
        // The flag already holds what the arguments themselves change, so it is only ever added
        // to. Passing a whole vector or an element such as v[2] to a VAR parameter sets it;
        // passing a local integer does not.
        call.changesStorage |= parameters[i].isVar && !isPrivateScalar(argument);
    }
}

// A scalar that is a VAR parameter may be an element of some vector; any other scalar variable stands alone.
bool ExpressionBuilder::isPrivateScalar(const Expression& argument) const {
    return argument.kind == Kind::Variable && isScalar(argument.type) &&
           !symbols_[argument.variable.symbol].isVar;
}

}  // namespace morvalen::modellang

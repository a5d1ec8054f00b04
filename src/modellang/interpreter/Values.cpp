// Translates expressions of any type into code that fills slots, and the calls that pass such slots on.
#include "modellang/interpreter/Translator.h"

#include <algorithm>

namespace morvalen::modellang {
namespace {

using Kind = Expression::Kind;

struct Argument {
    ValueCode code;
    int slot = 0;  ///< in the callee's frame
};

}  // namespace

ValueCode Translator::value(const Expression& expression, Type type) {
    if (isScalar(type)) {
        // A scalar is stored in the slot itself, whereas the other types leave an address there.
        return withScalarType(type, [&]<class T>(T) {
            const auto storing = [](auto read) -> ValueCode {
                return [read = std::move(read)](Frame& frame, Slot* out) { out->scalar<T>() = read(frame); };
            };
            return std::visit(storing, scalar<T>(expression));
        });
    }
    // Past this point the types are equal, so the cases below need no conversion.
    if (expression.type != type)
        return widenedVector(expression, type);

    switch (expression.kind) {
    case Kind::Variable: return variableSlots(expression);
    case Kind::Element: return setElement(expression, false);
    case Kind::StringLiteral:
        // The slot shows the text held by this closure, so it stays valid as long as the code
        // does.
        return [text = expression.text](Frame&, Slot* out) { *out = Slot::showing(text.c_str()); };
    case Kind::TimeAxis:
        return [](Frame& frame, Slot* out) { *out = Slot::showing(frame.run().context.times.data()); };
    case Kind::Call:
        // The callee writes through the slots it is given, so room for every part must exist
        // before the call.
        return [invoke = call(expression), parts = partsOf(type)](Frame& frame, Slot* out) {
            for (const Part& part : parts)
                out[part.slot] = frame.storage().create(part);
            invoke(frame, out);
        };
    // What remains are operations on vectors. The lookup goes by the node's address, so it
    // succeeds only for the very expressions that block() registered.
    default: {
        const auto kept = kept_.find(&expression);
        return vectorOperation(expression,
                               kept == kept_.end() ? std::nullopt : std::optional<KeptValue>(kept->second));
    }
    }
}

ValueCode Translator::operand(const std::vector<Expression>& operands, std::size_t index, Type type) {
    ValueCode code = value(operands[index], type);
    // Such an operand yields the variable's own storage and not a copy, so a later operand that
    // changes storage could alter it before it is used.
    const bool showsVariable = operands[index].isDesignator() && !isScalar(type);
    // For operands (v, f(w)), where f changes storage, v is copied; for (f(w), v) it is not, since
    // nothing comes after it.
    if (!showsVariable ||
        std::ranges::none_of(std::span(operands).subspan(index + 1), &Expression::changesStorage))
        return code;
    return snapshot(std::move(code), type);
}

ValueCode Translator::snapshot(ValueCode code, Type type) {
    return [code = std::move(code), parts = partsOf(type)](Frame& frame, Slot* out) {
        code(frame, out);
        for (const Part& part : parts)
            out[part.slot] = frame.storage().duplicate(part, out[part.slot]);
    };
}

// Yields where the designator lives, for writing through. For a scalar the slot therefore holds an
// address, unlike the slot filled by value().
ValueCode Translator::reference(const Expression& designator) {
    layout_.markWritten(layout_.slotOf(designator.variable), slotCount(designator.type));
    if (!isScalar(designator.type))
        return designator.kind == Kind::Element ? setElement(designator, true) : variableSlots(designator);
    const auto locating = [](auto place) -> ValueCode {
        return [place = std::move(place)](Frame& frame, Slot* out) { out->address = place.address(frame); };
    };
    return withScalarType(designator.type,
                          [&]<class T>(T) { return std::visit(locating, place<T>(designator)); });
}

ValueCode Translator::variableSlots(const Expression& variable) {
    const int slot = layout_.slotOf(variable.variable);
    // An instrument spans several consecutive slots, which are copied together; any other variable
    // has one.
    if (variable.type == Type::Instrument)
        return
            [slot](Frame& frame, Slot* out) { std::copy_n(&frame[slot], slotCount(Type::Instrument), out); };
    return [slot](Frame& frame, Slot* out) { *out = frame[slot]; };
}

ValueCode Translator::setElement(const Expression& element, bool isWritten) {
    return [slot = layout_.slotOf(element.variable),
            readIndex = toCode(scalar<std::int32_t>(element.operands[0])),
            position = element.indexRule.position, isWritten](Frame& frame, Slot* out) {
        const std::int32_t index = readIndex(frame);
        // Reading at an undefined index gives an empty string. When the element is to be written,
        // the index goes on to checkIndex instead, as there is no element to refer to.
        if (index == undefinedInt && !isWritten) {
            *out = Slot::showing("");
            return;
        }
        CodeSet& set = *frame[slot].pointer<CodeSet>();
        frame.checkIndex(index, set.size(), position);
        *out = {{set[index]}, maxCodeLength};
    };
}

// Lays out the callee's slots at translation; at run time it opens the frame, fills in result and
// arguments, and executes. The result's slots come first and the parameters follow in order, so a
// one-slot result and two one-slot parameters use slots 0, 1 and 2.
Code<void, const Slot*> Translator::call(const Expression& expression, bool intoVariable) {
    const std::vector<Parameter>& parameters = tree_.calls[expression.callIndex].signature.parameters;
    const int resultSlots = slotCount(expression.type);
    std::vector<Argument> arguments;
    // A value argument that shows the result's storage is copied by the callee; a VAR argument is not.
    std::vector<Part> seen;
    int slot = resultSlots;
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        // A VAR parameter gets the caller's storage through reference(). A value argument goes
        // through operand(), which guards it against changes made by later arguments.
        arguments.push_back(
            {parameters[i].isVar ? reference(expression.operands[i]) : operand(expression.operands, i),
             slot});
        if (intoVariable && parameters[i].isVar)
            std::ranges::copy(partsOf(parameters[i].type, slot), std::back_inserter(seen));
        slot += slotCount(parameters[i].type);
    }
    std::optional<Part> variable;
    // The first part stands for the whole result, which is enough because assignment() asks for
    // this only with vectors.
    if (intoVariable)
        variable = partsOf(expression.type).front();
    return
        [arguments = std::move(arguments), resultSlots, callIndex = expression.callIndex,
         position = expression.position, seen = std::move(seen), variable](Frame& frame, const Slot* result) {
            const Arena::Scope scope(frame.storage());
            Frame& callee = frame.openCall(callIndex, position);
            // The callee's result slots point where the caller chose, so its result needs no
            // copying afterwards. With no result slots, the pointer is not read.
            std::copy_n(result, resultSlots, callee.slots());
            for (const Argument& argument : arguments)
                argument.code(frame, &callee[argument.slot]);
            // Can be decided only now, when the arguments have filled the callee's slots.
            const bool readsVariable =
                variable && std::ranges::any_of(seen, [&](const Part& part) {
                    return frame.storage().mayOverlap(*variable, result[0], part, callee[part.slot]);
                });
            if (!readsVariable) {
                callee.execute();
                return;
            }
            // The callee would write the variable while it still reads it.
            callee[0] = frame.storage().create(*variable);
            callee.execute();
            // The separate result lies in storage taken within this scope, so it is copied to the
            // variable before the scope closes.
            frame.storage().copy(variable->type, result[0], callee[0]);
        };
}

}  // namespace morvalen::modellang

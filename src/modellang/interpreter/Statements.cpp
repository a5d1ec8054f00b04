// Translates assignments and the statements that steer the flow, and makes a routine of a function's body.
#include "modellang/interpreter/Repeats.h"
#include "modellang/interpreter/Routine.h"
#include "modellang/interpreter/Translator.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace morvalen::modellang {
namespace {

using Kind = Statement::Kind;

/// Where a loop leads when its body has left it.
Flow afterLoop(Flow fromBody) {
    // Exit ends the innermost loop and goes no further. Return is passed on unchanged, so the
    // blocks and loops around this one stop as well.
    return fromBody == Flow::Exit ? Flow::Next : fromBody;
}

/// Empties a kept value when its block reaches the first of its places, since what was kept on an earlier
/// pass may be out of date. Where variables that must lie apart share storage, the places compute their own.
struct KeptStart {
    // Slot in the frame whose truth holds the state that Destination reads in Vectors.cpp.
    int state = 0;
    // Pairs of a part the repeated expression reads and a part that is written, taken from the
    // repeat's mayShare list.
    std::vector<std::pair<Part, Part>> apart;

    void operator()(Frame& frame) const {
        // Which storage a slot shows is known only in the running frame, so the test is made here
        // and not at translation. One overlapping pair is enough; with no pairs the value is
        // always kept.
        const bool shares = std::ranges::any_of(apart, [&](const auto& pair) {
            return frame.storage().mayOverlap(pair.first, frame[pair.first.slot], pair.second,
                                              frame[pair.second.slot]);
        });
        // With keptEmpty, the first place reached fills the room and the later ones show it. With
        // keptPassedOver, each place allocates a vector of its own and leaves the state alone.
        frame[state].truth = shares ? keptPassedOver : keptEmpty;
    }
};

StatementCode jump(Flow flow) {
    return [flow](Frame&) { return flow; };
}

Flow beep(Frame& frame) {
    // The callback is optional; without one the statement does nothing.
    if (const auto& sound = frame.run().context.beep)
        sound();
    return Flow::Next;
}

class UserRoutine final : public Routine {
public:
    UserRoutine(FrameLayout layout, int nesting, Block body)
        : Routine(std::move(layout), nesting), body_(std::move(body)) {}

    void execute(Frame& frame) const override {
        // Loops turn Exit into Next, so an Exit that arrives here met no loop on its way out. Next
        // and Return both end the routine normally.
        if (body_(frame) == Flow::Exit)
            frame.fail({Message::ExitOutsideLoop, XPosition::endOfText()});
    }

private:
    Block body_;
};

}  // namespace

std::shared_ptr<const Routine> translate(const FunctionTree& tree) {
    int nesting = 0;
    // Takes the greatest depth among the top-level statements; an empty body gives 0.
    for (const Statement& statement : tree.body)
        nesting = std::max(nesting, statement.depth);
    Translator translator(tree);
    // The body must be translated before layout() is read, because translating adds kept values to
    // the layout and marks the slots that are written.
    Block body = translator.block(tree.body);
    return std::make_shared<const UserRoutine>(translator.layout(), nesting, std::move(body));
}

// Registers the repeated expressions before translating any statement, because vectorOperation
// receives its kept value while the code is being built. Places are looked up by the address of
// their Expression, so the tree must not be moved or copied in between.
Block Translator::block(const Statements& statements) {
    // One list per statement: the kept values to empty just before that statement runs.
    std::vector<std::vector<KeptStart>> starts(statements.size());
    for (const Repeat& repeat : findRepeats(statements, tree_.symbols, tree_.calls)) {
        // All places of one repeat share this single kept value.
        const KeptValue kept = layout_.addKeptValue(repeat.type);
        KeptStart start{kept.state, {}};
        const auto partsOfSymbol = [&](int symbol) {
            return partsOf(tree_.symbols[static_cast<std::size_t>(symbol)].type, layout_.slotOf({symbol}));
        };
        // Every part of the symbol read is paired with every part of the symbol written: with two
        // parts on one side and one on the other, two pairs are tested at run time.
        for (const auto& [read, written] : repeat.mayShare) {
            for (const Part& first : partsOfSymbol(read)) {
                for (const Part& second : partsOfSymbol(written))
                    start.apart.emplace_back(first, second);
            }
        }
        for (const Expression* place : repeat.places)
            kept_.emplace(place, kept);
        starts[repeat.firstStatement].push_back(std::move(start));
    }
    Block block;
    for (std::size_t i = 0; i < statements.size(); ++i) {
        StatementCode code = statement(statements[i]);
        // The wrapper surrounds the whole statement. If that is a loop, its kept values are
        // emptied once before the loop begins, not on each pass; a repeat found inside the loop's
        // body is emptied there, by the body's own block.
        if (!starts[i].empty()) {
            code = [starts = std::move(starts[i]), code = std::move(code)](Frame& frame) {
                for (const KeptStart& start : starts)
                    start(frame);
                return code(frame);
            };
        }
        block.statements.push_back(std::move(code));
    }
    return block;
}

StatementCode Translator::statement(const Statement& statement) {
    switch (statement.kind) {
    case Kind::Assign: return assignment(statement, Flow::Next);
    case Kind::Return:
        // A Return with operands is an assignment to operands[0] that then yields Flow::Return.
        return statement.operands.empty() ? jump(Flow::Return) : assignment(statement, Flow::Return);
    case Kind::Exit: return jump(Flow::Exit);
    case Kind::If: return ifStatement(statement);
    case Kind::For: return forLoop(statement);
    case Kind::While:
    case Kind::Repeat:
    case Kind::Loop: return loop(statement);
    case Kind::AddToSet: return addToSet(statement);
    case Kind::RemoveFromSet: return removeFromSet(statement);
    case Kind::GetData: return getData(statement);
    case Kind::AddGraphic: return addGraphic(statement);
    case Kind::Call:
        // The result is dropped, so no slots are passed. The null pointer is fine as long as the
        // expression's type takes no slots, since call() then copies nothing from it.
        return [invoke = call(statement.operands[0])](Frame& frame) {
            invoke(frame, nullptr);
            return Flow::Next;
        };
    case Kind::Terminate:
        // The return type is spelled out because the body has no return statement to deduce Flow
        // from; it relies on fail() not coming back.
        return
            [message = operand(statement.operands, 0), position = statement.position](Frame& frame) -> Flow {
                frame.fail({Message::Terminated, position, evaluate(message, frame).pointer<char>()},
                           FX_TERMINATED);
            };
    case Kind::Beep: break;
    }
    return &beep;
}

// In both kinds of assignment the target is found before the value is computed.
StatementCode Translator::scalarAssignment(const Expression& target, const Expression& source, Flow then) {
    // Marked while translating, so that the layout is complete by the time translate() reads it.
    layout_.markWritten(layout_.slotOf(target.variable), 1);
    // Visiting both variants gives each pairing of place and operand its own lambda, so the choice
    // is made once here and not on every run.
    const auto assigning = [then](auto place, auto read) -> StatementCode {
        return [place = std::move(place), read = std::move(read), then](Frame& frame) {
            // When there is no address, the source is not read either, and the flow goes on as
            // usual.
            if (auto* const address = place.address(frame)) [[likely]]
                *address = read(frame);
            return then;
        };
    };
    // T comes from the target, so an integer source assigned to a real variable is read as a
    // float.
    return withScalarType(
        target.type, [&]<class T>(T) { return std::visit(assigning, place<T>(target), scalar<T>(source)); });
}

StatementCode Translator::assignment(const Statement& statement, Flow then) {
    const Expression& target = statement.operands[0];
    const Expression& source = statement.operands[1];
    if (isScalar(target.type))
        return scalarAssignment(target, source, then);
    // The types must be equal, as a vector that needs widening has to be computed first and
    // converted afterwards.
    if (source.kind == Expression::Kind::Call && source.type == target.type && isVector(target.type)) {
        // The callee gives the whole vector its value, so it may as well write it into the variable.
        return [locate = reference(target), invoke = call(source, true), then](Frame& frame) {
            const Arena::Scope scope(frame.storage());
            const Slot variable = evaluate(locate, frame);
            invoke(frame, &variable);
            return then;
        };
    }
    // Carries the position of the source, so a code that is too long is reported at the value and
    // not at the target.
    return [locate = reference(target), compute = value(source, target.type), parts = partsOf(target.type),
            position = source.position, then](Frame& frame) {
        const Arena::Scope scope(frame.storage());
        Slot targets[maxSlotCount];
        Slot values[maxSlotCount];
        locate(frame, targets);
        compute(frame, values);
        for (const Part& part : parts) {
            const Slot to = targets[part.slot];
            const Slot from = values[part.slot];
            // The length excludes the terminator: with maxLength 12, a code of 12 characters fits
            // and one of 13 fails. The test comes before the copy, which does not check for room
            // itself.
            if (part.type == Type::String &&
                std::cmp_greater(std::strlen(from.pointer<char>()), to.maxLength))
                frame.fail({Message::CodeTooLong, position, std::to_string(to.maxLength)});
            frame.storage().copy(part.type, to, from);
        }
        return then;
    };
}

// A missing alternative is an empty block, which yields Next.
StatementCode Translator::ifStatement(const Statement& statement) {
    return [condition = toCode(scalar<Truth>(statement.operands[0])), body = block(statement.body),
            alternative = block(statement.alternative)](Frame& frame) {
        return condition(frame) ? body(frame) : alternative(frame);
    };
}

StatementCode Translator::loop(const Statement& statement) {
    // While sets the first condition, Repeat the second and Loop neither, so a plain Loop ends
    // only when its body leaves it or the run is stopped by a failure.
    std::optional<Code<Truth>> whileTrue;
    std::optional<Code<Truth>> untilTrue;
    if (statement.kind != Kind::Loop)
        (statement.kind == Kind::While ? whileTrue : untilTrue)
            .emplace(toCode(scalar<Truth>(statement.operands[0])));
    return [whileTrue = std::move(whileTrue), body = block(statement.body), untilTrue = std::move(untilTrue),
            position = statement.position](Frame& frame) {
        while (!whileTrue || (*whileTrue)(frame)) {
            // Reached on every pass before the body, so a loop whose body is empty gets here too.
            frame.checkStop(position);
            // Leaving the body early skips the until condition.
            if (const Flow flow = body(frame); flow != Flow::Next)
                return afterLoop(flow);
            if (untilTrue && (*untilTrue)(frame))
                break;
        }
        return Flow::Next;
    };
}

StatementCode Translator::forLoop(const Statement& statement) {
    const std::vector<Expression>& operands = statement.operands;
    return [locate = reference(operands[0]), readFirst = toCode(scalar<std::int32_t>(operands[1])),
            readLast = toCode(scalar<std::int32_t>(operands[2])), body = block(statement.body),
            position = statement.position](Frame& frame) {
        // Both bounds are read once, before the variable is first set. In a loop from i to i + 2
        // with i at 4, the bounds stay 4 and 6 whatever the body does.
        const std::int32_t first = readFirst(frame);
        const std::int32_t last = readLast(frame);
        // An undefined bound means no pass at all, and the variable keeps its value.
        if (first == undefinedInt || last == undefinedInt)
            return Flow::Next;
        // The body may change the variable. The step is taken in 64 bits, so that it passes any last
        // value.
        std::int32_t& variable = *evaluate(locate, frame).pointer<std::int32_t>();
        // Counts on from the variable and not from a hidden counter: if the body sets it to 7, the
        // next pass has 8. With last at 2147483647, next becomes 2147483648 and the loop ends,
        // where a 32-bit step would overflow.
        for (std::int64_t next = first;; next = std::int64_t{variable} + 1) {
            variable = static_cast<std::int32_t>(next);
            // Tested after the variable is set, so a loop from 1 to 3 leaves it at 4, and one from
            // 5 to 3 makes no pass but leaves it at 5.
            if (next > last)
                return Flow::Next;
            frame.checkStop(position);
            if (const Flow flow = body(frame); flow != Flow::Next) [[unlikely]]
                return afterLoop(flow);
        }
    };
}

}  // namespace morvalen::modellang

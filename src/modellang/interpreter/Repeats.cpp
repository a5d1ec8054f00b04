/*
 * Groups equal vector operations of a block whose operands cannot change between their
 * evaluations. `findRepeats` notes what each statement may write and lists the operations in its
 * value as places, in statement order. `sameOperations` gathers equal places into classes, and
 * each class is walked in that order, a group being closed when a write touches a variable that
 * the operation reads. Classes are taken from the deepest operation down, because `isReused`, set
 * by a larger group, tells the smaller ones which places need no evaluation.
 */
#include "modellang/interpreter/Repeats.h"

#include <algorithm>
#include <bit>
#include <unordered_map>

namespace morvalen::modellang {
namespace {

using Kind = Expression::Kind;
using StatementKind = Statement::Kind;

// An indexed element, a call or another kind that ends at `default` rules out the whole operation,
// however deep in the tree it lies.
bool readsOnlyValues(const Expression& expression) {
    switch (expression.kind) {
    case Kind::IntegerLiteral:
    case Kind::RealLiteral:
    case Kind::BooleanLiteral: return true;
    case Kind::Variable: return isScalar(expression.type) || isVector(expression.type);
    case Kind::Negate:
    case Kind::Not:
    case Kind::Binary: return std::ranges::all_of(expression.operands, readsOnlyValues);
    default: return false;
    }
}

// The operation has to give a vector, though its operands may be scalars: with a vector `v`, `v *
// 2` counts, while a product of two integers does not.
bool mayRepeat(const Expression& expression) {
    const bool isOperation =
        expression.kind == Kind::Binary || expression.kind == Kind::Negate || expression.kind == Kind::Not;
    return isOperation && isVector(expression.type) && readsOnlyValues(expression);
}

/// Whether two operations that read only values are translated alike.
bool isSame(const Expression& first, const Expression& second) {
    if (first.kind != second.kind || first.type != second.type ||
        first.operands.size() != second.operands.size())
        return false;
    switch (first.kind) {
    case Kind::IntegerLiteral:
    case Kind::BooleanLiteral:
        if (first.integer != second.integer)
            return false;
        break;
    case Kind::RealLiteral:
        // Compared by their bits: 0.0 and -0.0 count as different, though `==` calls them equal,
        // and a NaN matches one with the same bits.
        if (std::bit_cast<std::uint32_t>(first.real) != std::bit_cast<std::uint32_t>(second.real))
            return false;
        break;
    case Kind::Variable:
        if (first.variable.symbol != second.variable.symbol ||
            first.variable.member != second.variable.member)
            return false;
        break;
    case Kind::Binary:
        if (first.op != second.op)
            return false;
        break;
    default: break;
    }
    // Operands are compared in order, so `a + b` and `b + a` are different operations.
    return std::ranges::equal(first.operands, second.operands, isSame);
}

// Operations that `isSame` accepts get equal hashes, but not the reverse: literal values and
// members are left out, so `a * 2` and `a * 3` collide and `isSame` has to part them.
std::size_t hashOf(const Expression& expression) {
    constexpr std::size_t factor = 61;
    std::size_t hash =
        static_cast<std::size_t>(expression.kind) * factor + static_cast<std::size_t>(expression.type);
    if (expression.kind == Kind::Variable)
        hash = hash * factor + static_cast<std::size_t>(expression.variable.symbol);
    if (expression.kind == Kind::Binary)
        hash = hash * factor + static_cast<std::size_t>(expression.op);
    for (const Expression& operand : expression.operands)
        hash = hash * factor + hashOf(operand);
    return hash;
}

void addReads(const Expression& expression, std::vector<int>& read) {
    if (expression.kind == Kind::Variable)
        read.push_back(expression.variable.symbol);
    for (const Expression& operand : expression.operands)
        addReads(operand, read);
}

// A call changes variables of its caller through VAR arguments, so the symbol of each such
// argument is listed. The descent into the operands also finds calls within arguments, as in
// `f(g(x))`.
void addCallWrites(const Expression& expression, std::span<const CallEntry> calls,
                   std::vector<int>& written) {
    if (expression.kind == Kind::Call) {
        const std::vector<Parameter>& parameters = calls[expression.callIndex].signature.parameters;
        for (std::size_t i = 0; i < parameters.size() && i < expression.operands.size(); ++i) {
            if (parameters[i].isVar)
                written.push_back(expression.operands[i].variable.symbol);
        }
    }
    for (const Expression& operand : expression.operands)
        addCallWrites(operand, calls, written);
}

// Counts what may be written at any depth: both branches and a loop's body are included, whether
// or not they will run.
void addWrites(const Statement& statement, std::span<const CallEntry> calls, std::vector<int>& written) {
    for (const Expression& operand : statement.operands)
        addCallWrites(operand, calls, written);
    switch (statement.kind) {
    case StatementKind::GetData:
        for (const Expression& operand : statement.operands) {
            if (operand.isDesignator())
                written.push_back(operand.variable.symbol);
        }
        break;
    case StatementKind::Assign:
    case StatementKind::Return:
    case StatementKind::For:
    case StatementKind::AddToSet:
    case StatementKind::RemoveFromSet:
        if (!statement.operands.empty())
            written.push_back(statement.operands[0].variable.symbol);
        break;
    default: break;
    }
    for (const Statement& inner : statement.body)
        addWrites(inner, calls, written);
    for (const Statement& inner : statement.alternative)
        addWrites(inner, calls, written);
}

/// The variables that a statement of the block may change.
struct Writes {
    std::vector<int> whileRunning;  ///< perhaps before one of its places has been evaluated
    std::vector<int> atEnd;         ///< the target of an assignment, once its value is complete
};

// An assignment is split because its value is complete before its target changes. In `a := a * b`
// the product still reads the old `a`, so `a` goes to `atEnd`, and only VAR arguments of calls in
// the operands go to `whileRunning`. For other statements everything counts as written while
// running, which is the stricter reading.
Writes writesOf(const Statement& statement, std::span<const CallEntry> calls) {
    Writes writes;
    const bool assigns = statement.kind == StatementKind::Assign ||
                         (statement.kind == StatementKind::Return && !statement.operands.empty());
    if (!assigns) {
        addWrites(statement, calls, writes.whileRunning);
        return writes;
    }
    for (const Expression& operand : statement.operands)
        addCallWrites(operand, calls, writes.whileRunning);
    writes.atEnd.push_back(statement.operands[0].variable.symbol);
    return writes;
}

/// What the writes of a statement do to the variables that an operation reads.
struct Effect {
    bool changes = false;
    std::vector<std::pair<int, int>> mayShare;  ///< read, written

    // Writing a variable that is read settles the matter. Two different variables matter only if
    // both may stand for storage elsewhere, and then leave a pair for the run to check.
    void add(std::span<const int> written, std::span<const int> read, std::span<const Symbol> symbols) {
        // VAR parameters and the result may be one another's storage, or an element of it; only the run can
        // tell.
        const auto isShared = [&](int symbol) {
            return symbol == resultSymbol || symbols[static_cast<std::size_t>(symbol)].isVar;
        };
        for (const int target : written) {
            for (const int source : read) {
                if (target == source)
                    changes = true;
                else if (isShared(target) && isShared(source) &&
                         std::ranges::find(mayShare, std::pair(source, target)) == mayShare.end())
                    mayShare.emplace_back(source, target);
            }
        }
    }

    void add(const Effect& other) {
        changes |= other.changes;
        for (const auto& pair : other.mayShare) {
            if (std::ranges::find(mayShare, pair) == mayShare.end())
                mayShare.push_back(pair);
        }
    }
};

// `expression` points into the block's tree, as do the places of a `Repeat`, so the tree must stay
// where it is while either is in use.
struct Place {
    const Expression* expression = nullptr;
    std::size_t statement = 0;
    std::ptrdiff_t enclosing = -1;  ///< the nearest place that this one is part of
};

// Places are numbered from the outside in. With vectors, `(a * b) + c` makes the sum place 0 with
// `enclosing` -1, and the product place 1 with `enclosing` 0.
void addPlaces(const Expression& expression, std::size_t statement, std::ptrdiff_t enclosing,
               std::vector<Place>& places) {
    if (mayRepeat(expression)) {
        places.push_back({&expression, statement, enclosing});
        enclosing = std::ssize(places) - 1;
    }
    for (const Expression& operand : expression.operands)
        addPlaces(operand, statement, enclosing, places);
}

/// The value that a statement computes, where the places are looked for.
const Expression* valueOf(const Statement& statement) {
    switch (statement.kind) {
    case StatementKind::Assign:
    case StatementKind::Return: return statement.operands.size() == 2 ? &statement.operands[1] : nullptr;
    // Operand 0 is the call itself; its arguments are searched through it.
    case StatementKind::Call: return &statement.operands[0];
    default: return nullptr;
    }
}

/// The places of each operation that is found more than once, larger operations first.
std::vector<std::vector<std::size_t>> sameOperations(const std::vector<Place>& places) {
    // Holds indexes into `classes`, which keeps the order in which operations were first met,
    // whatever the order of the map. The indexes no longer fit once single places are erased
    // below.
    std::unordered_map<std::size_t, std::vector<std::size_t>> classesByHash;
    std::vector<std::vector<std::size_t>> classes;
    for (std::size_t place = 0; place < places.size(); ++place) {
        const Expression& expression = *places[place].expression;
        std::vector<std::size_t>& candidates = classesByHash[hashOf(expression)];
        const auto same = std::ranges::find_if(candidates, [&](std::size_t found) {
            return isSame(*places[classes[found].front()].expression, expression);
        });
        if (same != candidates.end()) {
            classes[*same].push_back(place);
        } else {
            candidates.push_back(classes.size());
            classes.push_back({place});
        }
    }
    std::erase_if(classes, [](const auto& found) { return found.size() < 2; });
    // The order of the places decides between operations of the same depth, so every translation is alike.
    std::ranges::stable_sort(classes, std::ranges::greater{},
                             [&](const auto& found) { return places[found.front()].expression->depth; });
    return classes;
}

}  // namespace

std::vector<Repeat> findRepeats(const Statements& block, std::span<const Symbol> symbols,
                                std::span<const CallEntry> calls) {
    std::vector<Writes> writes;
    std::vector<Place> places;
    for (std::size_t statement = 0; statement < block.size(); ++statement) {
        writes.push_back(writesOf(block[statement], calls));
        if (const Expression* value = valueOf(block[statement]))
            addPlaces(*value, statement, -1, places);
    }

    // A place within one that reads an earlier one's elements is never evaluated, unless that place is.
    std::vector<bool> isReused(places.size());
    const auto liesInReused = [&](std::size_t place) {
        for (std::ptrdiff_t at = places[place].enclosing; at >= 0;
             at = places[static_cast<std::size_t>(at)].enclosing) {
            if (isReused[static_cast<std::size_t>(at)])
                return true;
        }
        return false;
    };

    std::vector<Repeat> repeats;
    for (const std::vector<std::size_t>& same : sameOperations(places)) {
        std::vector<int> read;
        addReads(*places[same.front()].expression, read);
        const auto whileRunning = [&](std::size_t statement) {
            Effect effect;
            effect.add(writes[statement].whileRunning, read, symbols);
            return effect;
        };
        /// From the end of one place's statement to the evaluation of a place in a later one.
        const auto between = [&](std::size_t from, std::size_t to) {
            Effect effect;
            // Writes within this statement were already checked when its earlier place joined the
            // group.
            if (from == to)
                return effect;
            // Take `y := a * b`, `a := a * b`, `z := a * b` with three separate local vectors
            // besides `a`. Up to the second statement only `y` is written, so two places share a
            // group. Before the third, the `atEnd` write of `a` counts, so the group closes and
            // the last place stands alone.
            effect.add(writes[from].atEnd, read, symbols);
            for (std::size_t statement = from + 1; statement <= to; ++statement) {
                effect.add(writes[statement].whileRunning, read, symbols);
                // The target of the last statement changes only after the place in its value has
                // been evaluated.
                if (statement < to)
                    effect.add(writes[statement].atEnd, read, symbols);
            }
            return effect;
        };

        std::vector<std::size_t> group;
        Effect groupEffect;
        // A single place saves nothing and is dropped, but the state is cleared either way for the
        // next group.
        const auto close = [&] {
            if (group.size() >= 2) {
                Repeat repeat{places[group.front()].statement,
                              places[group.front()].expression->type,
                              {},
                              groupEffect.mayShare};
                for (const std::size_t place : group)
                    repeat.places.push_back(places[place].expression);
                // The first place is left out: it is still computed, so operations within it are
                // evaluated too and may form groups of their own.
                for (std::size_t i = 1; i < group.size(); ++i)
                    isReused[group[i]] = true;
                repeats.push_back(std::move(repeat));
            }
            group.clear();
            groupEffect = {};
        };
        for (const std::size_t place : same) {
            if (liesInReused(place))
                continue;
            const std::size_t statement = places[place].statement;
            if (!group.empty()) {
                const Effect effect = between(places[group.back()].statement, statement);
                if (effect.changes)
                    close();
                else
                    groupEffect.add(effect);
            }
            // Also reached right after `close`, so the place that ended one group may open the
            // next. It may not if its own statement can write an operand while running, since the
            // elements must hold from the start of that statement.
            if (group.empty()) {
                const Effect effect = whileRunning(statement);
                if (effect.changes)
                    continue;
                groupEffect.add(effect);
            }
            group.push_back(place);
        }
        close();
    }
    return repeats;
}

}  // namespace morvalen::modellang

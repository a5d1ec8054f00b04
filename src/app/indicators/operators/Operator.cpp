// One node of the indicator graph: a time axis and the named series that lie along it.
#include "app/indicators/operators/Operator.h"

#include "platform/TextCase.h"

#include <cstring>

namespace morvalen {

namespace {

// Lays an operator's named series along another time axis, and lets the users of one operator
// share a single recompute per round. The typed align methods all end in one template, which
// copies the series whole when the two axes are byte for byte the same, and otherwise walks both
// axes in step. That walk, which also fills the index map, relies on both axes ascending.
bool areIdentical(const TimeVec& a, const TimeVec& b) {
    const std::span dates(a);
    return a.length() == b.length() &&
           (dates.empty() || std::memcmp(dates.data(), b.data(), dates.size_bytes()) == 0);
}

/// Calls `match(targetIndex, ownIndex)` for every date of `target` that `own` holds.
template <class Match>
void matchDates(const TimeVec& own, const TimeVec& target, Match match) {
    // `i` only moves forward, so the walk is linear. With own dates 1, 3, 5 and target 3, 4, 5 the
    // calls are match(0, 1) and match(2, 2); target 4 is skipped.
    int i = 0;
    for (int j = 0; j < target.length(); ++j) {
        while (i < own.length() && own[i] < target[j])
            ++i;
        if (i == own.length())
            return;
        if (own[i] != target[j])
            continue;
        // For two own ticks stamped t, a target of t, t, t gets elements 0, 1, 1, and a single t
        // gets element 0.
        match(j, i);
        // Several ticks can share a stamp, and each has its own value.
        if (i < own.lastIndex() && own[i + 1].word() == target[j].word())
            ++i;
    }
}

}  // namespace

template <class Vec>
bool Operator::align(std::string_view name, const TimeVec& target, Vec& out) const {
    const Vec* source = output<Vec>(name);
    if (!source)
        return false;
    if (areIdentical(axis_, target)) {
        out = *source;
        // The assignment also takes over the source's length; the result must be as long as the
        // target.
        out.resize(target.length());
    } else {
        out.reset(target.length());
        matchDates(axis_, target, [&](int to, int from) { out[to] = source->at(from); });
    }
    return true;
}

bool Operator::alignFloatOutput(std::string_view name, const TimeVec& target, FloatVec& out) const {
    return align(name, target, out);
}

bool Operator::alignBoolOutput(std::string_view name, const TimeVec& target, BoolVec& out) const {
    return align(name, target, out);
}

bool Operator::alignIndexOutput(std::string_view name, const TimeVec& target, IndexVec& out) const {
    return align(name, target, out);
}

bool Operator::alignLongOutput(std::string_view name, const TimeVec& target, LongVec& out) const {
    return align(name, target, out);
}

bool Operator::alignOutput(std::string_view name, const TimeVec& target, AnyVector& out) const {
    // The alternative that `out` holds picks the type sought, so an output of another type gives
    // false.
    return std::visit([&](auto& vector) { return align(name, target, vector); }, out);
}

std::optional<VectorType> Operator::outputType(std::string_view name) const {
    const AnyVector* found = isReady() ? findOutput(name) : nullptr;
    // `VectorType` has no value for a `LongVec`, so its index must not reach the cast below.
    if (!found || std::holds_alternative<LongVec>(*found))
        return std::nullopt;
    return static_cast<VectorType>(found->index());
}

IndexVec Operator::buildIndexMap(const TimeVec& target) const {
    IndexVec map(target.length());
    // The walk reports matches only, so the -1 of every other date has to be there first.
    std::ranges::fill(map, -1);
    matchDates(axis_, target, [&](int to, int from) { map[to] = from; });
    return map;
}

void Operator::refresh(int& counter) {
    // With the stamp at 0, the first user raises its counter to 1 and recomputes; the second also
    // reaches 1, finds the stamp there and does nothing. A newcomer with counter 0 at stamp 5
    // jumps to 5, and so joins the next round in step.
    if (refreshStamp_ < ++counter) {
        recompute();
        refreshStamp_ = counter;
    } else {
        counter = refreshStamp_;
    }
}

std::span<const modellang::Graphic> Operator::variableRecord(std::string_view) const {
    return {};
}

const AnyVector* Operator::findOutput(std::string_view name) const {
    for (const Output& output : outputs_) {
        if (equalNoCase(output.name, name))
            return &output.vector;
    }
    return nullptr;
}

}  // namespace morvalen

/*
 * Stores each function in a slot whose index is its handle, and empties the slot once nothing
 * needs the function. Functions that are held, or still await their first hold, are the roots, and
 * all that the roots reach through their lists of callees stays. Losing the last hold or getting a
 * new list of callees starts a sweep that drops the rest. Usage counts walk the same graph the
 * other way, from a function to its callers.
 */
#include "modellang/library/MemberList.h"

#include "platform/TextCase.h"

#include <algorithm>
#include <limits>

namespace morvalen::modellang {

// Emptied slots are filled again and never closed up, so the other handles keep their meaning:
// with 0 and 2 in use, the next function gets 1.
Handle MemberList::AddFunction(XFunction function) {
    auto place = std::find(members_.begin(), members_.end(), nullptr);
    if (place == members_.end())
        place = members_.emplace(place);
    *place = std::make_unique<Member>();
    (*place)->function = std::move(function);
    ++revision_;
    return static_cast<Handle>(place - members_.begin());
}

std::optional<Handle> MemberList::find(const FunctionName& name) const {
    for (const Handle handle : handles()) {
        const FunctionName& candidate = (*this)[handle].name;
        if (equalNoCase(candidate.function, name.function) && equalNoCase(candidate.library, name.library))
            return handle;
    }
    return std::nullopt;
}

const XFunction* MemberList::firstOfLibrary(std::string_view library) const {
    for (const auto& entry : members_) {
        if (entry && equalNoCase(entry->function.name.library, library))
            return &entry->function;
    }
    return nullptr;
}

XFunction& MemberList::edit(Handle handle) {
    ++revision_;
    return member(handle).function;
}

void MemberList::hold(Handle handle) {
    Member& entry = member(handle);
    ++entry.holds;
    entry.awaitsFirstHold = false;
}

void MemberList::release(Handle handle) {
    Member& entry = member(handle);
    entry.holds = std::max(entry.holds - 1, 0);
    // Cleared even without a hold, so that releasing a function nobody has held lets the sweep
    // drop it.
    entry.awaitsFirstHold = false;
    if (entry.holds == 0)
        dropUnused();
}

// The callees must be live handles, since the sweep follows them. The new list is in place before
// the sweep, which drops what only the old one kept.
void MemberList::setCallees(Handle handle, std::vector<Handle> callees) {
    member(handle).callees = std::move(callees);
    dropUnused();
}

std::int32_t MemberList::usage(Handle handle) const {
    std::vector<std::optional<std::int32_t>> counted(members_.size());
    return countUsage(handle, counted);
}

// A function held once and called twice by one whose usage is 3 has a usage of 1 + 2 * 3 = 7.
// `counted` must not change size, as a reference into it is kept during the recursion.
std::int32_t MemberList::countUsage(Handle handle, std::vector<std::optional<std::int32_t>>& counted) const {
    std::int64_t total = member(handle).holds;
    auto& count = counted[handle];
    if (count)
        return *count;
    count = 0;  // what a circle of calls adds when it comes back here
    for (const Handle caller : handles()) {
        if (const auto times = std::ranges::count(member(caller).callees, handle))
            total += times * countUsage(caller, counted);
    }
    count = std::min<std::int64_t>(total, std::numeric_limits<std::int32_t>::max());
    return *count;
}

// The function is taken out of the roots, as it would otherwise always reach itself. What remains
// tells whether another function that stays leads to it.
bool MemberList::isShared(Handle handle) const {
    auto others = roots();
    std::erase(others, handle);
    return member(handle).holds > 1 || reachedFrom(others)[handle];
}

// The search starts at the callees, so a function uses itself only if its calls lead back to it.
bool MemberList::Fun1UsesFun2(Handle caller, Handle callee) const {
    requireValid(caller);
    requireValid(callee);
    return reachedFrom(member(caller).callees)[callee];
}

void MemberList::requireValid(Handle handle) const {
    if (handle < 0 || handle >= std::ssize(members_) || !members_[handle])
        throw Refusal(Message::InvalidHandle, {}, std::to_string(handle));
}

const MemberList::Member& MemberList::member(Handle handle) const {
    requireValid(handle);
    return *members_[handle];
}

MemberList::Member& MemberList::member(Handle handle) {
    requireValid(handle);
    return *members_[handle];
}

std::vector<Handle> MemberList::handles() const {
    std::vector<Handle> live;
    for (Handle handle = 0; handle < std::ssize(members_); ++handle) {
        if (members_[handle])
            live.push_back(handle);
    }
    return live;
}

std::vector<Handle> MemberList::roots() const {
    auto found = handles();
    std::erase_if(found, [this](Handle handle) { return !member(handle).staysByItself(); });
    return found;
}

std::vector<bool> MemberList::reachedFrom(std::vector<Handle> pending) const {
    std::vector<bool> reached(members_.size());
    while (!pending.empty()) {
        const Handle handle = pending.back();
        pending.pop_back();
        // Ends the walk in a circle of calls.
        if (reached[handle])
            continue;
        reached[handle] = true;
        const auto& callees = member(handle).callees;
        pending.insert(pending.end(), callees.begin(), callees.end());
    }
    return reached;
}

// Counting references would keep functions that call each other in a circle for ever.
void MemberList::dropUnused() {
    // Marked in full before the first slot is emptied. Whatever a kept function calls is marked
    // too, so no list of callees is left with a dead handle.
    const std::vector<bool> used = reachedFrom(roots());
    for (const Handle handle : handles()) {
        if (!used[handle]) {
            members_[handle].reset();
            ++revision_;
        }
    }
}

}  // namespace morvalen::modellang

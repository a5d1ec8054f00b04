// The functions that are in memory: their handles, who uses them, and when they go.
#pragma once

#include "modellang/Engine.h"
#include "modellang/api/Refusal.h"

#include <utility>

namespace morvalen::modellang {

using Handle = std::int32_t;

/// A user function or a standard function. The latter is always compiled and has no source.
struct XFunction {
    FunctionName name;
    bool builtIn = false;
    bool readOnly = false;
    bool secret = false;
    std::optional<std::string> source;
    std::shared_ptr<const CompiledFunction> compiled;
};

/// A function stays in memory while it is held, or called by one that stays. A handle is its place in the
/// list, and the lowest free place is the next to be given out. An invalid handle is refused with 503.
class MemberList {
public:
    /// The function stays until its first hold has been released.
    Handle AddFunction(XFunction function);
    [[nodiscard]] std::optional<Handle> find(const FunctionName& name) const;
    [[nodiscard]] const XFunction* firstOfLibrary(std::string_view library) const;

    void requireValid(Handle handle) const;
    [[nodiscard]] const XFunction& operator[](Handle handle) const { return member(handle).function; }
    [[nodiscard]] XFunction& edit(Handle handle);

    void hold(Handle handle);
    void release(Handle handle);
    /// Replaces the functions that this one keeps in memory.
    void setCallees(Handle handle, std::vector<Handle> callees);

    /// The function's own holds plus the usage of each of its callers.
    [[nodiscard]] std::int32_t usage(Handle handle) const;
    /// Whether the function would stay in memory if one hold were released.
    [[nodiscard]] bool isShared(Handle handle) const;
    [[nodiscard]] bool Fun1UsesFun2(Handle caller, Handle callee) const;

    /// Changes whenever a function is added, changed or dropped.
    [[nodiscard]] std::uint64_t revision() const { return revision_; }

private:
    struct Member {
        XFunction function;
        std::int32_t holds = 0;
        bool awaitsFirstHold = true;
        std::vector<Handle> callees;

        [[nodiscard]] bool staysByItself() const { return holds > 0 || awaitsFirstHold; }
    };

    [[nodiscard]] const Member& member(Handle handle) const;
    [[nodiscard]] Member& member(Handle handle);
    [[nodiscard]] std::vector<Handle> handles() const;
    [[nodiscard]] std::vector<Handle> roots() const;
    /// A mark, by handle, for these functions and all that they call.
    [[nodiscard]] std::vector<bool> reachedFrom(std::vector<Handle> pending) const;
    std::int32_t countUsage(Handle handle, std::vector<std::optional<std::int32_t>>& counted) const;
    void dropUnused();

    std::vector<std::unique_ptr<Member>> members_;
    std::uint64_t revision_ = 0;
};

/// One hold of a function, given back at the end of the scope.
class Hold {
public:
    Hold(MemberList& members, Handle handle) : members_(&members), handle_(handle) { members.hold(handle); }
    Hold(Hold&& other) noexcept : members_(std::exchange(other.members_, nullptr)), handle_(other.handle_) {}
    ~Hold() {
        if (members_)
            members_->release(handle_);
    }

    [[nodiscard]] Handle handle() const { return handle_; }
    [[nodiscard]] const XFunction* operator->() const { return &(*members_)[handle_]; }
    [[nodiscard]] const XFunction& operator*() const { return (*members_)[handle_]; }

    /// Leaves the hold to the host, which gives it back with `FXReleaseFun`.
    [[nodiscard]] Handle detach() {
        members_ = nullptr;
        return handle_;
    }

private:
    MemberList* members_;
    Handle handle_;
};

}  // namespace morvalen::modellang

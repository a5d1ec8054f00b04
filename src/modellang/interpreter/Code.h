// A piece of a translated function. Running a function is calling a tree of these.
#pragma once

#include "modellang/interpreter/Frame.h"

namespace morvalen::modellang {

/// Owns a closure that takes the frame and `Arguments`. Unlike `std::function` it accepts closures that own
/// other code, and a call is one jump with all arguments in registers.
template <class Result, class... Arguments>
class Code {
public:
    template <class Closure>
    requires(!std::is_same_v<Closure, Code> &&
             std::is_invocable_r_v<Result, const Closure&, Frame&, Arguments...>) Code(Closure closure)
        : call_(&call<Closure>), closure_(new Closure(std::move(closure)), &destroy<Closure>) {}

    Result operator()(Frame& frame, Arguments... arguments) const {
        return call_(closure_.get(), frame, arguments...);
    }

private:
    template <class Closure>
    static Result call(const void* closure, Frame& frame, Arguments... arguments) {
        return (*static_cast<const Closure*>(closure))(frame, arguments...);
    }

    template <class Closure>
    static void destroy(const void* closure) {
        delete static_cast<const Closure*>(closure);
    }

    Result (*call_)(const void*, Frame&, Arguments...) = nullptr;
    std::unique_ptr<const void, void (*)(const void*)> closure_;
};

/// Puts a value of any type, or a reference to a variable, into as many slots as its type takes. A vector,
/// string or set is the variable's own storage where there is a variable. Otherwise it lies in the run's
/// storage, in the scope of whoever asked for it.
using ValueCode = Code<void, Slot*>;

/// For a type that takes one slot.
[[nodiscard]] inline Slot evaluate(const ValueCode& code, Frame& frame) {
    Slot slot;
    code(frame, &slot);
    return slot;
}

/// Where a statement leads.
enum class Flow { Next, Exit, Return };

using StatementCode = Code<Flow>;

}  // namespace morvalen::modellang

// The part of a compiled function that runs: a user function's statements, or a standard function.
#pragma once

#include "modellang/interpreter/FrameLayout.h"

namespace morvalen::modellang {

class Frame;

class Routine {
public:
    Routine(FrameLayout layout, int nesting) : layout_(std::move(layout)), nesting_(nesting) {}
    virtual ~Routine() = default;

    [[nodiscard]] const FrameLayout& layout() const { return layout_; }
    /// The depth of its tree.
    [[nodiscard]] int nesting() const { return nesting_; }

    /// Whether it is itself one of the functions that talk to the outside analysis program.
    [[nodiscard]] virtual bool isBridge() const { return false; }
    /// Whether it gives its result its first value itself, where it does not copy a whole one.
    [[nodiscard]] virtual bool resetsItsResult() const { return false; }

    virtual void execute(Frame& frame) const = 0;

private:
    FrameLayout layout_;
    int nesting_ = 0;
};

}  // namespace morvalen::modellang

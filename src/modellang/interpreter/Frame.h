// The state of a run, and of each call within it.
#pragma once

#include <chrono>

#include "modellang/Engine.h"
#include "modellang/interpreter/Storage.h"
#include "modellang/language/Diagnostic.h"

namespace morvalen::modellang {

/// A function within one program.
struct LinkedUnit {
    std::shared_ptr<const CompiledFunction> function;
    std::vector<const LinkedUnit*> callees;  ///< one for each of the function's `calls`
};

/// All that a run changes, apart from the host's values.
struct Run {
    const RunContext& context;
    Storage storage{context.times.size()};
    std::vector<Graphic> graphics{};
    /// The vectors that the host passed as inputs, in the order of its value list: what a standard
    /// function's kept vector may be known by.
    std::vector<const void*> hostInputs{};
    std::uint32_t untilPoll = 1;  ///< stop tests until the next look at the clock
    std::chrono::steady_clock::time_point lastPoll = std::chrono::steady_clock::now();

    /// Asked at every loop turn and call, so it costs next to nothing.
    [[nodiscard]] bool isStopped() {
        if (context.poll && --untilPoll == 0) [[unlikely]]
            pollNow();
        return context.stop && context.stop->load(std::memory_order_relaxed);
    }

    void pollNow();
};

/// Thrown to end a run. RETURN and EXIT are no failures, and travel as a `Flow`.
struct RunFailure {
    FXErrorKind kind = FX_RUNTIME_ERROR;
    Diagnostic diagnostic;
    const CompiledFunction* function = nullptr;  ///< null when the host itself called a standard function
};

/// One call. Its slots follow it in memory, which saves a step on every use of a variable.
class Frame {
public:
    /// The call that the host makes. Like any frame it lives in the run's storage.
    [[nodiscard]] static Frame& openFirst(Run& run, const LinkedUnit& unit);

    /// A call from this one. Its result and parameters are then to be put into its first slots.
    [[nodiscard]] Frame& openCall(std::size_t callIndex, const XPosition& position) const;

    /// Runs the function.
    void execute();

    [[nodiscard]] Slot* slots() { return reinterpret_cast<Slot*>(this + 1); }
    [[nodiscard]] Slot& operator[](std::ptrdiff_t index) { return slots()[index]; }

    [[nodiscard]] Run& run() const { return run_; }
    [[nodiscard]] Storage& storage() const { return run_.storage; }
    [[nodiscard]] const CompiledFunction& function() const { return *unit_.function; }
    [[nodiscard]] bool isFirst() const { return caller_ == nullptr; }
    /// Of every vector.
    [[nodiscard]] std::int64_t length() const { return length_; }

    /// The drawings that the calls made by this one's caller have added so far. The host is never shown them,
    /// yet they have the limit of those that it is shown.
    [[nodiscard]] std::uint32_t& hiddenDrawings() const { return caller_->drawingsOfCallees_; }

    [[noreturn]] void fail(Diagnostic diagnostic, FXErrorKind kind = FX_RUNTIME_ERROR) const;
    /// Reports the error in the caller, at the place of this call.
    [[noreturn]] void failAtCall(Message message, std::string argument) const;

    void checkIndex(std::int32_t index, std::int64_t count, XPosition position) const;
    /// Ends the run here when it has been asked to stop.
    void checkStop(const XPosition& position) const {
        if (run_.isStopped()) [[unlikely]]
            fail({Message::Stopped, position});
    }

private:
    Frame(Run& run, const LinkedUnit& unit);

    Run& run_;
    const LinkedUnit& unit_;
    std::int64_t length_ = 0;
    const Frame* caller_ = nullptr;
    const XPosition* callPosition_ = nullptr;
    int callDepth_ = 0;
    int nesting_ = 0;  ///< of this function and all its callers together
    mutable std::uint32_t drawingsOfCallees_ = 0;
};

static_assert(sizeof(Frame) % alignof(Slot) == 0);

}  // namespace morvalen::modellang

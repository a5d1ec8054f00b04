#include "modellang/interpreter/Frame.h"

#include "modellang/interpreter/Routine.h"

namespace morvalen::modellang {
namespace {

// The machine's stack grows with the nesting of all functions under way. At this limit a release build uses
// about 1.2 MB of it, well within the 8 MB that a thread has here, and a function of ordinary shape can call
// itself about a thousand times. A host that runs models on threads of its own gives them 2 MB or more.
constexpr int maxTotalNesting = 8 * maxNesting;
constexpr int nestingOfCall = 2;

/// Stop tests between two looks at the clock, which decides whether the poll is due.
constexpr std::uint32_t testsPerClockLook = 1 << 14;
constexpr auto pollInterval = std::chrono::milliseconds(100);

}  // namespace

void Run::pollNow() {
    untilPoll = testsPerClockLook;
    const auto now = std::chrono::steady_clock::now();
    if (now - lastPoll < pollInterval)
        return;
    lastPoll = now;
    context.poll();
}

Frame::Frame(Run& run, const LinkedUnit& unit)
    : run_(run),
      unit_(unit),
      length_(std::ssize(run.context.times)),
      nesting_(unit.function->routine->nesting() + nestingOfCall) {}

Frame& Frame::openFirst(Run& run, const LinkedUnit& unit) {
    const std::span<const Slot> slots = unit.function->routine->layout().initialSlots();
    Frame& frame = *new (run.storage.allocate(sizeof(Frame) + slots.size_bytes())) Frame(run, unit);
    std::uninitialized_copy(slots.begin(), slots.end(), frame.slots());
    return frame;
}

Frame& Frame::openCall(std::size_t callIndex, const XPosition& position) const {
    Frame& callee = openFirst(run_, *unit_.callees[callIndex]);
    callee.caller_ = this;
    callee.callPosition_ = &position;
    callee.callDepth_ = callDepth_ + 1;
    callee.nesting_ += nesting_;
    checkStop(position);
    if (callee.nesting_ > maxTotalNesting)
        callee.failAtCall(Message::CallsTooDeep, std::to_string(callDepth_));
    return callee;
}

void Frame::execute() {
    const Routine& routine = *function().routine;
    routine.layout().prepare(slots(), storage(), !routine.resetsItsResult());
    routine.execute(*this);
}

void Frame::fail(Diagnostic diagnostic, FXErrorKind kind) const {
    throw RunFailure{kind, std::move(diagnostic), &function()};
}

void Frame::failAtCall(Message message, std::string argument) const {
    if (isFirst())
        throw RunFailure{FX_RUNTIME_ERROR, {message, {}, std::move(argument)}};
    caller_->fail({message, *callPosition_, std::move(argument)});
}

void Frame::checkIndex(std::int32_t index, std::int64_t count, XPosition position) const {
    if (index < 0 || index >= count)
        fail({Message::IndexOutOfRange, position, std::to_string(index)});
}

}  // namespace morvalen::modellang

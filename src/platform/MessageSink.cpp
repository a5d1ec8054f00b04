/*
 * Passes each message to the sink in currentSink, or to printMessage when there is none, and
 * converts a MessageStyle to and from its box type number.
 */
#include "platform/MessageSink.h"

#include <atomic>
#include <cstdio>

#include "platform/Path.h"

namespace morvalen {
namespace {

// The atomic covers the pointer alone; the sink is not owned here and must outlive the calls that
// use it.
std::atomic<MessageSink*> currentSink = nullptr;

}  // namespace

MessageStyle MessageStyle::fromBoxType(unsigned boxType) {
    const auto digit = [&](int position, auto last) {
        // 0x124 gives YesNo from the 4, Question from the 2 and the second button from the 1. A
        // digit above its last value, such as 7 for the buttons, becomes 0.
        const unsigned value = boxType >> 4 * position & 0xF;
        return static_cast<decltype(last)>(value <= static_cast<unsigned>(last) ? value : 0);
    };
    return {digit(1, MessageIcon::Information), digit(0, MessageButtons::RetryCancel), digit(2, 2)};
}

unsigned MessageStyle::boxType() const {
    // onTop has no digit, so it is lost on the way through a box type.
    return static_cast<unsigned>(buttons) | static_cast<unsigned>(icon) << 4 | defaultButton << 8;
}

std::vector<Answer> MessageStyle::answers() const {
    switch (buttons) {
    case MessageButtons::Ok: break;
    case MessageButtons::OkCancel: return {Answer::Ok, Answer::Cancel};
    case MessageButtons::AbortRetryIgnore: return {Answer::Abort, Answer::Retry, Answer::Ignore};
    case MessageButtons::YesNoCancel: return {Answer::Yes, Answer::No, Answer::Cancel};
    case MessageButtons::YesNo: return {Answer::Yes, Answer::No};
    case MessageButtons::RetryCancel: return {Answer::Retry, Answer::Cancel};
    }
    return {Answer::Ok};
}

Answer MessageStyle::defaultAnswer() const {
    const auto offered = answers();
    // The cast makes a negative index huge, so one comparison covers both ends; answers never
    // returns an empty list.
    return offered[static_cast<std::size_t>(defaultButton) < offered.size() ? defaultButton : 0];
}

MessageSink* setMessageSink(MessageSink* sink) {
    return currentSink.exchange(sink);
}

Answer showMessage(std::string_view text, std::string_view caption, MessageStyle style) {
    const UserMessage message{std::string(text), std::string(caption), style};
    // Read once, so the test and the call see the same sink.
    MessageSink* sink = currentSink;
    return sink ? sink->show(message) : printMessage(message);
}

void soundAlert() {
    if (MessageSink* sink = currentSink)
        sink->alert();
}

Answer printMessage(const UserMessage& message) {
    const std::string line = message.caption.empty() ? message.text : message.caption + ": " + message.text;
    std::fprintf(stderr, "%s\n", path::nativeSpelling(line).c_str());
    return message.style.defaultAnswer();
}

}  // namespace morvalen

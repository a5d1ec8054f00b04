// Messages to the user. The window library shows them as boxes and tests record them; with no sink they
// go to standard error and take their default answer.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace morvalen {

// The numbers of these three cross the C interfaces.
enum class Answer { Ok = 1, Cancel, Abort, Retry, Ignore, Yes, No };
enum class MessageButtons { Ok, OkCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };
enum class MessageIcon { None, Error, Question, Warning, Information };

struct MessageStyle {
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
    int defaultButton = 0;
    /// Keeps the box above every other window, such as one of another program that comes up after it.
    bool onTop = false;

    /// A box type holds the buttons, the icon and the default button in its three lowest hexadecimal digits.
    [[nodiscard]] static MessageStyle fromBoxType(unsigned boxType);
    [[nodiscard]] unsigned boxType() const;

    /// The answers on offer, in the order of their buttons.
    [[nodiscard]] std::vector<Answer> answers() const;
    [[nodiscard]] Answer defaultAnswer() const;
};

struct UserMessage {
    std::string text;
    std::string caption;
    MessageStyle style;
};

class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual Answer show(const UserMessage& message) = 0;
    /// Silent unless the sink has a way to make a sound.
    virtual void alert() {}
};

/// Null restores standard error. Answers the sink that was set before.
MessageSink* setMessageSink(MessageSink* sink);

Answer showMessage(std::string_view text, std::string_view caption, MessageStyle style = {});

/// Has the sink, if there is one, sound the system's beep.
void soundAlert();

/// What `showMessage` does with no sink.
Answer printMessage(const UserMessage& message);

}  // namespace morvalen

// The messages of a DDE conversation, and the frame's answers to them (docs/automation.md).
#pragma once

#include <string>
#include <string_view>

namespace morvalen {
class KelmarView;
}

namespace morvalen::dde {

enum class MessageKind { Invalid, Initiate, Request, Execute, Advise, Unadvise, Poke, Terminate };

struct Message {
    MessageKind kind = MessageKind::Invalid;
    std::string text{};  ///< what follows the first word and its blank

    [[nodiscard]] static Message parse(std::string_view line);
};

/// Each conversation has its own; `None` until it has been initiated.
enum class Topic { None, Price, Command, OperatorList };

class Service {
public:
    explicit Service(KelmarView& frame) : frame_(frame) {}

    /// The line to send back. Only an `Execute` may run a message loop before it returns.
    [[nodiscard]] std::string answer(const Message& message, Topic& topic);
    /// Whether the user is being told that a client asked for an unknown topic.
    [[nodiscard]] bool isReporting() const { return reporting_; }

private:
    [[nodiscard]] Topic initiate(std::string_view serviceAndTopic);
    void reportUnknownTopic();

    KelmarView& frame_;
    bool reporting_ = false;
};

}  // namespace morvalen::dde

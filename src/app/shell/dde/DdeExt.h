// Our side of one DDE conversation: it cuts what a client sends into messages, and sends the answers.
#pragma once

#include <cstdint>

#include <functional>
#include <string>

#include "app/shell/dde/DdeService.h"
#include "foundation/ui/window/DescriptorWatch.h"
#include "platform/LocalSocket.h"

namespace morvalen {

/// It takes one message at a time, and reads on only when the client has taken the answer. A client that
/// floods us, or never reads, therefore holds up nobody but itself.
class DdeExt {
public:
    struct Owner {
        /// To be met with `reply`, at once or later.
        std::function<void(DdeExt&, const dde::Message&)> received;
        /// The owner now destroys the conversation.
        std::function<void(DdeExt&)> terminated;
    };

    /// A longer line is an invalid message.
    static constexpr std::size_t longestLine = 4096;

    DdeExt(LocalSocket socket, Owner owner);

    void reply(std::string_view line);

    dde::Topic topic = dde::Topic::None;
    /// When the client was last heard from, by the server's count of messages.
    std::uint64_t lastHeard = 0;

private:
    void takeNextMessage();
    void sendAnswer();
    void goOn();
    void terminate();

    LocalSocket socket_;
    Owner owner_;
    DescriptorWatch readable_;
    DescriptorWatch writable_;
    std::string input_;
    std::string output_;
    bool terminating_ = false;
};

}  // namespace morvalen

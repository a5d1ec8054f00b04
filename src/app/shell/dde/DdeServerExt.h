// The DDE server: it accepts conversations on the socket, and lets their commands run one at a time.
#pragma once

#include <deque>
#include <list>
#include <optional>

#include "app/shell/dde/DdeExt.h"
#include "foundation/ui/window/VTimer.h"

namespace morvalen {

/// Empty when the user has no folder for sockets.
[[nodiscard]] std::string ddeSocketPath();

/// The frame owns it. Where the socket cannot be had, the program runs without it.
class DdeServerExt {
public:
    /// At the limit, the conversation idle longest is closed to make room for a new client.
    static constexpr std::size_t mostConversations = 128;

    explicit DdeServerExt(KelmarView& frame);

private:
    struct WaitingCommand {
        DdeExt* conversation = nullptr;  ///< it cannot end before it has been answered
        dde::Message message;
    };

    void acceptConversation();
    /// False when every conversation has a command under way.
    bool closeIdlest();
    void received(DdeExt& conversation, const dde::Message& message);
    void answer(DdeExt& conversation, const dde::Message& message);
    [[nodiscard]] bool isUserBusy() const;
    void runWaitingCommands();

    KelmarView& frame_;
    dde::Service service_;
    LocalListener listener_;
    std::optional<DescriptorWatch> callers_;
    std::list<DdeExt> conversations_;
    std::deque<WaitingCommand> waiting_;
    VTimer retry_;
    bool executing_ = false;
    const DdeExt* answering_ = nullptr;
    std::uint64_t messages_ = 0;
};

}  // namespace morvalen

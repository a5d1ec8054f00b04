/*
 * Accepts clients on a local socket and sees that their messages are answered. An Execute joins a
 * single queue, which is worked off in order of arrival while neither the user nor the frame is
 * busy; a timer tries again when one of them is. Other messages are answered at once, past the
 * queue. One running count of messages stamps the conversations, which shows who has been silent
 * longest when room is needed.
 */
#include "app/shell/dde/DdeServerExt.h"

#include <algorithm>

#include "app/shell/frame/KelmarView.h"
#include "foundation/ui/desktop/MessageBoxes.h"
#include "foundation/ui/window/VNotifier.h"
#include "platform/Environment.h"

namespace morvalen {
namespace {

constexpr int retryMilliseconds = 100;

}  // namespace

std::string ddeSocketPath() {
    const std::string folder = runtimeFolder();
    return folder.empty() ? folder : folder + "dde";
}

DdeServerExt::DdeServerExt(KelmarView& frame)
    : frame_(frame), service_(frame), listener_(ddeSocketPath()), retry_([this] { runWaitingCommands(); }) {
    if (!listener_.isListening())
        return;
    callers_.emplace(listener_.descriptor(), DescriptorWatch::Readiness::Readable,
                     [this] { acceptConversation(); });
    callers_->arm();
}

void DdeServerExt::acceptConversation() {
    // Armed before the early return below, so that a refused client does not leave the listener
    // unwatched.
    callers_->arm();
    auto socket = listener_.accept();
    if (!socket || (conversations_.size() >= mostConversations && !closeIdlest()))
        return;
    const auto forget = [this](const DdeExt& ended) {
        conversations_.remove_if([&ended](const DdeExt& conversation) { return &conversation == &ended; });
    };
    // A list keeps its elements in place, which matters because the queue, answering_ and the
    // watches' callbacks all hold addresses of conversations.
    conversations_.emplace_back(std::move(*socket),
                                DdeExt::Owner{std::bind_front(&DdeServerExt::received, this), forget});
    conversations_.back().lastHeard = ++messages_;
}

bool DdeServerExt::closeIdlest() {
    // The queue and the running command point to their conversation and reply to it later, so
    // closing it would leave them a dangling pointer.
    const auto isBusy = [this](const DdeExt& conversation) {
        return &conversation == answering_ || std::ranges::any_of(waiting_, [&](const auto& command) {
            return command.conversation == &conversation;
        });
    };
    auto idlest = conversations_.end();
    for (auto each = conversations_.begin(); each != conversations_.end(); ++each) {
        // With stamps 7, 3 and 5, where 3 is busy, the conversation stamped 5 is closed.
        if (!isBusy(*each) && (idlest == conversations_.end() || each->lastHeard < idlest->lastHeard))
            idlest = each;
    }
    if (idlest == conversations_.end())
        return false;
    conversations_.erase(idlest);
    return true;
}

void DdeServerExt::received(DdeExt& conversation, const dde::Message& message) {
    conversation.lastHeard = ++messages_;
    if (message.kind != dde::MessageKind::Execute)
        return answer(conversation, message);
    waiting_.push_back({&conversation, message});
    runWaitingCommands();
}

void DdeServerExt::answer(DdeExt& conversation, const dde::Message& message) {
    conversation.reply(service_.answer(message, conversation.topic));
}

/// A command may replace the very window that the user's dialog or menu is about. The box about one client's
/// mistake is about none, and must not hold up the other clients.
bool DdeServerExt::isUserBusy() const {
    return VNotifier::instance().modalView() || (isAwaitingAnswer() && !service_.isReporting());
}

void DdeServerExt::runWaitingCommands() {
    // A command may run a message loop in which another Execute arrives. The flag makes that inner
    // call leave it in the queue, and this loop takes it up afterwards.
    while (!executing_ && !waiting_.empty() && !VNotifier::instance().isQuitting()) {
        if (isUserBusy() || !frame_.isIdle())
            return retry_.startOnce(retryMilliseconds);
        const WaitingCommand command = std::move(waiting_.front());
        waiting_.pop_front();
        executing_ = true;
        answering_ = command.conversation;
        answer(*command.conversation, command.message);
        answering_ = nullptr;
        executing_ = false;
    }
}

}  // namespace morvalen

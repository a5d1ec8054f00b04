#include "app/shell/dde/DdeExt.h"

#include <algorithm>

namespace morvalen {

DdeExt::DdeExt(LocalSocket socket, Owner owner)
    : socket_(std::move(socket)),
      owner_(std::move(owner)),
      readable_(socket_.descriptor(), DescriptorWatch::Readiness::Readable, [this] { takeNextMessage(); }),
      writable_(socket_.descriptor(), DescriptorWatch::Readiness::Writable, [this] { goOn(); }) {
    readable_.arm();
}

void DdeExt::reply(std::string_view line) {
    output_ = std::string(line) + '\n';
    sendAnswer();     // now, since the message may have been the one that ends the program
    writable_.arm();  // the next message waits for a turn of the loop
}

void DdeExt::sendAnswer() {
    // The messages of a client that has left without its answers still count.
    output_.erase(0, socket_.send(output_).value_or(output_.size()));
}

void DdeExt::goOn() {
    if (!output_.empty())
        sendAnswer();
    if (!output_.empty())
        writable_.arm();
    else if (terminating_)
        terminate();
    else
        takeNextMessage();
}

void DdeExt::takeNextMessage() {
    if (input_.find('\n') == input_.npos) {
        const auto bytes = socket_.receive();
        if (!bytes)
            return terminate();
        input_ += *bytes;
    }
    const std::size_t end = input_.find('\n');
    if (end == input_.npos) {
        input_.resize(std::min(input_.size(), longestLine + 2));  // enough to know that it is too long
        return readable_.arm();
    }

    std::string_view line(input_.data(), end);
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    const dde::Message message = line.size() > longestLine ? dde::Message() : dde::Message::parse(line);
    input_.erase(0, end + 1);
    terminating_ = message.kind == dde::MessageKind::Terminate;
    owner_.received(*this, message);
}

void DdeExt::terminate() {
    const auto terminated = owner_.terminated;  // the call destroys ours
    terminated(*this);
}

}  // namespace morvalen

/*
 * Plays the client on the DDE socket while its thread keeps handling messages, so that a server in
 * the same program can answer. Connecting, sending and reading all wait through `eventually`,
 * which turns the notifier between two tries. What arrives beyond a line stays in `received_` for
 * the next read.
 */
#include "support/dde/DdeClient.h"

#include <chrono>
#include <stdexcept>
#include <thread>

#include "app/shell/dde/DdeServerExt.h"
#include "foundation/ui/window/VNotifier.h"

namespace morvalen::test {

bool eventually(const std::function<bool()>& condition, int milliseconds) {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + duration<int, std::milli>(milliseconds);
    // The condition is tried before the clock is read, so it gets one try even with a time of 0.
    while (!condition()) {
        if (steady_clock::now() > deadline)
            return false;
        VNotifier::instance().processPending();
        std::this_thread::sleep_for(100us);
    }
    return true;
}

DdeClient::DdeClient() {
    if (!eventually([this] { return (socket_ = LocalSocket::connect(ddeSocketPath())).has_value(); }))
        throw std::runtime_error("nobody listens on the DDE socket");
}

void DdeClient::send(std::string_view bytes) {
    const auto allSent = [&] {
        // A failed send counts as everything sent, which ends the wait.
        bytes.remove_prefix(socket_->send(bytes).value_or(bytes.size()));
        return bytes.empty();
    };
    if (!eventually(allSent))
        throw std::runtime_error("the DDE server does not read");
}

void DdeClient::flood(std::string_view bytes) {
    constexpr int patience = 200;
    while (eventually([&] { return socket_->send(bytes).value_or(0) > 0; }, patience)) {
    }
}

std::string DdeClient::readLine(int milliseconds) {
    bool open = true;
    const auto hasLineOrEnded = [&] {
        const auto bytes = socket_->receive();
        open = bytes.has_value();
        received_ += bytes.value_or("");
        return !open || received_.find('\n') != received_.npos;
    };
    if (!eventually(hasLineOrEnded, milliseconds))
        return silent;
    // A complete line is returned even when the connection has ended; `closed` comes only when no
    // newline is left.
    const std::size_t end = received_.find('\n');
    if (end == received_.npos)
        return closed;
    const std::string line = received_.substr(0, end);
    received_.erase(0, end + 1);
    return line;
}

std::string DdeClient::ask(std::string_view line) {
    send(std::string(line) + '\n');
    return readLine();
}

}  // namespace morvalen::test

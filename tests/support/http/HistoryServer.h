// A data server on the loopback interface that serves a folder of pages and archives, and the port of one
// that is gone, for tests of what fetches from the data service.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Process.h"

namespace morvalen::test {

/// A port on 127.0.0.1 that was bound and closed, so that a connection there is refused.
[[nodiscard]] int deadPort();

class HistoryServer {
public:
    /// Serves the folder, which is made; a failure to start throws.
    explicit HistoryServer(std::string folder);
    HistoryServer(const HistoryServer&) = delete;
    ~HistoryServer();

    [[nodiscard]] int port() const { return port_; }
    /// "127.0.0.1:port"
    [[nodiscard]] std::string address() const;

    /// Serves the bytes at the path, which begins with "/".
    void put(std::string_view path, std::string_view bytes) const;
    /// Announces the whole length of what lies at the path, sends that many bytes and closes.
    void cutShort(std::string_view path, int count) const;
    /// Holds the connection open after the body.
    void holdOpen(std::string_view path) const;
    /// Announces no length and sends what lies at the path over and over, until the client goes.
    void sendEndlessly(std::string_view path) const;
    /// Announces the whole length and sends one byte every that many seconds.
    void trickle(std::string_view path, double seconds) const;
    /// Announces that length, sends what lies at the path and closes.
    void announce(std::string_view path, std::string_view length) const;
    /// Answers the path with this status and a short page.
    void answer(std::string_view path, int status) const;

    /// The method, target and client name of every request so far, in order.
    [[nodiscard]] std::vector<std::string> requests() const;

private:
    void route(const std::string& line) const;

    std::string folder_;
    std::unique_ptr<Process> process_;
    int port_ = 0;
};

}  // namespace morvalen::test

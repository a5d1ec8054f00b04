// Unix stream sockets between the programs of one user. No call waits: watch `descriptor()` to learn when one
// can get on.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/File.h"

namespace morvalen {

class LocalSocket {
public:
    /// Nothing when nobody listens there.
    [[nodiscard]] static std::optional<LocalSocket> connect(std::string_view path);

    [[nodiscard]] int descriptor() const { return socket_.descriptor(); }

    /// Some of the bytes that have come, which may be none. Nothing once the other side has stopped sending.
    [[nodiscard]] std::optional<std::string> receive();
    /// How many of the bytes there was room for. Nothing once the other side is gone.
    [[nodiscard]] std::optional<std::size_t> send(std::string_view bytes);

private:
    friend class LocalListener;
    explicit LocalSocket(File socket) : socket_(std::move(socket)) {}

    File socket_;
};

class LocalListener {
public:
    /// Replaces a socket that a dead program left behind, but not one that somebody listens on.
    explicit LocalListener(std::string_view path);
    LocalListener(const LocalListener&) = delete;
    LocalListener& operator=(const LocalListener&) = delete;
    /// Removes the socket's file.
    ~LocalListener();

    [[nodiscard]] bool isListening() const { return socket_.isOpen(); }
    [[nodiscard]] int descriptor() const { return socket_.descriptor(); }

    /// Nothing when no one is waiting. Another user's program is turned away.
    [[nodiscard]] std::optional<LocalSocket> accept();

private:
    std::string nativePath_;
    File socket_;
};

}  // namespace morvalen

/*
 * Opens, accepts and uses non-blocking stream sockets that are reached through a file path. Both
 * connect and the listener get their socket from attachedSocket, and accept passes on just those
 * peers that isOwnUser confirms. In receive and send, an empty string or zero means to wait for
 * the descriptor, while nullopt means the connection is finished.
 */
#include "platform/LocalSocket.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>

#include "platform/Path.h"

namespace morvalen {
namespace {

constexpr int socketFlags = SOCK_NONBLOCK | SOCK_CLOEXEC;

/// A new socket that `attach` has bound or connected to the path; a closed one when that failed.
File attachedSocket(const std::string& nativePath, int (*attach)(int, const sockaddr*, socklen_t)) {
    sockaddr_un address{.sun_family = AF_UNIX};
    // One byte of sun_path stays free for the closing NUL, which the zeroed address already holds.
    // Linux would take an empty path for an abstract name and not for a file.
    if (nativePath.empty() || nativePath.size() >= sizeof address.sun_path)
        return {};
    nativePath.copy(address.sun_path, nativePath.size());
    File socket = File::adopt(::socket(AF_UNIX, SOCK_STREAM | socketFlags, 0));
    if (attach(socket.descriptor(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        return {};
    return socket;
}

bool isOwnUser(const File& socket) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return getsockopt(socket.descriptor(), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
           peer.uid == geteuid();
}

// Reads errno, so it must come right after the failed call.
bool shouldTryLater() {
    return errno == EAGAIN || errno == EINTR;
}

}  // namespace

std::optional<LocalSocket> LocalSocket::connect(std::string_view path) {
    if (File socket = attachedSocket(path::toNative(path), ::connect))
        return LocalSocket(std::move(socket));
    return std::nullopt;
}

std::optional<std::string> LocalSocket::receive() {
    char buffer[4096];
    const ssize_t count = recv(descriptor(), buffer, sizeof buffer, 0);
    if (count > 0)
        return std::string(buffer, count);
    if (count < 0 && shouldTryLater())
        return std::string();
    return std::nullopt;
}

std::optional<std::size_t> LocalSocket::send(std::string_view bytes) {
    // Without MSG_NOSIGNAL, writing to a closed peer would raise SIGPIPE, which ends the program
    // by default.
    const ssize_t count = ::send(descriptor(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (count >= 0)
        return count;
    if (shouldTryLater())
        return 0;
    return std::nullopt;
}

LocalListener::LocalListener(std::string_view path) : nativePath_(path::toNative(path)) {
    if (LocalSocket::connect(path))
        return;
    // bind fails on a path that already exists, even when nobody listens on it.
    unlink(nativePath_.c_str());
    // Nobody can connect before `listen`, so the file's first mode lets no one in.
    File socket = attachedSocket(nativePath_, ::bind);
    if (socket && chmod(nativePath_.c_str(), 0600) == 0 && listen(socket.descriptor(), SOMAXCONN) == 0)
        socket_ = std::move(socket);
}

LocalListener::~LocalListener() {
    // An object that gave way to another listener must leave that one's file in place.
    if (isListening())
        unlink(nativePath_.c_str());
}

std::optional<LocalSocket> LocalListener::accept() {
    File socket = File::adopt(accept4(descriptor(), nullptr, nullptr, socketFlags));
    if (socket && isOwnUser(socket))
        return LocalSocket(std::move(socket));
    return std::nullopt;
}

}  // namespace morvalen

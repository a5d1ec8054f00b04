/*
 * Runs a Python script as a child process and talks to it through files in the served folder. The
 * child reports its port in `port`, `put` lays down what it serves, each special behaviour adds a
 * line to `routes`, and `requests` reads `requests.log`. The constructor returns only when the
 * port is known, so the address can be used from then on.
 */
#include "support/http/HistoryServer.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <thread>

#include "platform/File.h"
#include "platform/Numbers.h"
#include "platform/Path.h"
#include "platform/Strings.h"
#include "support/World.h"

namespace morvalen::test {

using namespace std::chrono_literals;

int deadPort() {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port stays 0, which lets the system choose a free one; getsockname then tells which.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (socket < 0 || bind(socket, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size) != 0)
        throw std::runtime_error("no port for a dead server");
    close(socket);
    return ntohs(address.sin_port);
}

HistoryServer::HistoryServer(std::string folder) : folder_(std::move(folder)) {
    if (!folder_.ends_with('/'))
        folder_ += '/';
    files::createFolders(folder_);
    // A port left by an earlier server in this folder would otherwise be taken for the new one.
    files::remove(folder_ + "port");
    const std::string script = sourceFolder() + "tests/support/http/history_server.py";
    process_ = Process::start({"python3", {path::toNative(script), path::toNative(folder_)}});
    // Waits up to about 10 seconds, in 1000 rounds of 10 ms. Without a process the loop is
    // skipped, and the port of 0 throws.
    for (int wait = 0; process_ && wait < 1000 && port_ == 0; ++wait) {
        if (const std::optional<std::string> port = files::read(folder_ + "port"))
            port_ = parseInt(*port).value_or(0);
        else
            std::this_thread::sleep_for(10ms);
    }
    if (port_ == 0)
        throw std::runtime_error("the history server did not start");
}

HistoryServer::~HistoryServer() {
    // Not null here, since the constructor throws without a process. The wait after the kill
    // collects the ended child.
    process_->kill();
    (void)process_->wait();
}

std::string HistoryServer::address() const {
    return "127.0.0.1:" + std::to_string(port_);
}

void HistoryServer::put(std::string_view path, std::string_view bytes) const {
    // The leading "/" goes because `folder_` ends with one: "/a/b.zip" becomes a/b.zip below it,
    // once the folder a is made.
    const std::string file = folder_ + std::string(path.substr(1));
    files::createFolders(file.substr(0, file.rfind('/')));
    if (!files::save(file, bytes, {.sync = false}))
        throw std::runtime_error("cannot serve " + file);
}

void HistoryServer::cutShort(std::string_view path, int count) const {
    route(formatText("cut %s %d", path, count));
}

void HistoryServer::holdOpen(std::string_view path) const {
    route("hold " + std::string(path));
}

void HistoryServer::sendEndlessly(std::string_view path) const {
    route("endless " + std::string(path));
}

void HistoryServer::trickle(std::string_view path, double seconds) const {
    route(formatText("trickle %s %g", path, seconds));
}

void HistoryServer::announce(std::string_view path, std::string_view length) const {
    // The length is text, so a test can also announce one that is no number.
    route(formatText("announce %s %s", path, length));
}

void HistoryServer::answer(std::string_view path, int status) const {
    route(formatText("status %s %d", path, status));
}

void HistoryServer::route(const std::string& line) const {
    // The file is read and saved whole with the new line at its end, so earlier routes remain.
    const std::string routes = files::read(folder_ + "routes").value_or("");
    if (!files::save(folder_ + "routes", routes + line + "\n", {.sync = false}))
        throw std::runtime_error("cannot route " + line);
}

std::vector<std::string> HistoryServer::requests() const {
    const std::string log = files::read(folder_ + "requests.log").value_or("");
    std::vector<std::string> lines;
    for (const std::string_view line : splitLines(log))
        lines.emplace_back(line);
    return lines;
}

}  // namespace morvalen::test

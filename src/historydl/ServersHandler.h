// The data servers: a weighted list that the settings server publishes as a page and that the host file in
// the OtherData folder keeps, from which a server is drawn by weight and tested with a connection.
#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "historydl/ServerSettings.h"

namespace morvalen::historydl {

/// A line of the host file: host, colon, port, colon, weight.
struct ServerLine {
    std::string host;
    int port = 0;
    std::int64_t weight = 0;

    /// "host:port"
    [[nodiscard]] std::string address() const;
};

/// Nothing for a line without two colons or an empty host, or whose port or weight is no whole number.
[[nodiscard]] std::optional<ServerLine> parseServerLine(std::string_view line);

/// Draws one of the lines, each by its weight out of `total`, their sum; with a total of 0, the last.
[[nodiscard]] std::size_t drawByWeight(std::span<const ServerLine> lines, std::int64_t total,
                                       std::mt19937_64& random);

class TServersHandler {
public:
    /// Loads the host file at once; the first choice refreshes the list from the page first.
    TServersHandler(const TServerSettings& settings, std::string pagePath, std::string serversAddress,
                    std::string hostFileName);

    /// "host:port" of a server drawn from the list; with `test`, one that accepts a connection. When none is
    /// found the list is fetched again and the draw made once more, unless it was just fetched.
    [[nodiscard]] std::optional<std::string> GetServer(bool test);

    /// Fetches the page into the host file; the list stays as it was when the page cannot be had.
    void RefreshList();
    /// True when the host file gave the list a line.
    bool LoadList();
    [[nodiscard]] std::optional<std::string> ChooseServer(bool test);
    /// Connects to the server, or to the proxy when there is one, within the settings' time-out.
    [[nodiscard]] bool TestConnect(const ServerLine& server) const;

    [[nodiscard]] const std::vector<ServerLine>& List() const { return list_; }
    /// The draws are seeded from the clock; a test seeds them itself.
    void Seed(std::uint64_t seed) { random_.seed(seed); }

private:
    const TServerSettings* settings_;
    std::string pagePath_;
    std::string serversAddress_;
    std::string hostFileName_;
    std::vector<ServerLine> list_;
    bool refreshFirst_ = true;
    std::mt19937_64 random_;
};

}  // namespace morvalen::historydl

// How the history library reaches the servers: the connection test's time-out and the proxy, from
// quofeed.ini.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace morvalen {
class IniFile;
}

namespace morvalen::historydl {

/// The settings file of the data service, in the settings folder.
inline constexpr std::string_view settingsFileName = "quofeed.ini";
inline constexpr std::string_view settingsSection = "Quofeed";

struct TServerSettings {
    static constexpr int defaultTimeoutSeconds = 12;
    /// An archive of a few MB is normal; one that takes longer or grows larger than this is no archive.
    static constexpr int defaultTransferSeconds = 600;
    static constexpr std::int64_t defaultTransferMegabytes = 1024;

    int Timeout = defaultTimeoutSeconds * 1000;  ///< milliseconds
    /// Every transfer (the cross list, the server list and each archive) ends by then, and fails when it had
    /// not arrived, whatever the server sends. Keys TransferSeconds and TransferMegabytes.
    int TransferDeadline = defaultTransferSeconds * 1000;         ///< milliseconds
    std::int64_t TransferLimit = defaultTransferMegabytes << 20;  ///< bytes of one body
    bool UseProxy = false;
    std::string ProxyName;
    bool UseProxyPort = false;
    int ProxyPort = 0;

    [[nodiscard]] static TServerSettings read(const IniFile& ini);

    /// The proxy's port as the transfers use it: 0 unless a port is to be used.
    [[nodiscard]] int proxyPort() const { return UseProxyPort ? ProxyPort : 0; }
};

inline constexpr int defaultPort = 80;

/// A server's host and port, from "host" or "host:port".
struct Endpoint {
    std::string host;
    int port = defaultPort;
};

/// Nothing when the host is empty or the port is no whole number from 1 to 65535.
[[nodiscard]] std::optional<Endpoint> parseEndpoint(std::string_view hostAndPort);

}  // namespace morvalen::historydl

#include "historydl/ServerSettings.h"

#include "platform/IniFile.h"
#include "platform/Numbers.h"

namespace morvalen::historydl {

TServerSettings TServerSettings::read(const IniFile& ini) {
    TServerSettings settings;
    // A time-out of nothing or less would fail every connection test, and one of more than a day is a typing
    // error whose milliseconds need not fit; both fall back to the default.
    constexpr int day = 24 * 60 * 60;
    const int seconds = ini.getInt(settingsSection, "Timeout", defaultTimeoutSeconds);
    settings.Timeout = (seconds > 0 && seconds <= day ? seconds : defaultTimeoutSeconds) * 1000;
    const int transferSeconds = ini.getInt(settingsSection, "TransferSeconds", defaultTransferSeconds);
    settings.TransferDeadline =
        (transferSeconds > 0 && transferSeconds <= day ? transferSeconds : defaultTransferSeconds) * 1000;
    // A mebibyte at least, and no more than a disk of a terabyte holds.
    const int megabytes = ini.getInt(settingsSection, "TransferMegabytes", defaultTransferMegabytes);
    settings.TransferLimit =
        std::int64_t{megabytes > 0 && megabytes <= (1 << 20) ? megabytes : defaultTransferMegabytes} << 20;
    settings.UseProxy = ini.getInt(settingsSection, "ShowProxy", 0) == 1;
    settings.ProxyName = ini.getString(settingsSection, "ProxyName");
    settings.UseProxyPort = ini.getInt(settingsSection, "UseProxyPort", 0) == 1;
    settings.ProxyPort = ini.getInt(settingsSection, "ProxyPort", 0);
    return settings;
}

std::optional<Endpoint> parseEndpoint(std::string_view hostAndPort) {
    const std::size_t colon = hostAndPort.find(':');
    Endpoint endpoint{std::string(hostAndPort.substr(0, colon))};
    if (endpoint.host.empty())
        return std::nullopt;
    if (colon != std::string_view::npos) {
        const std::string_view digits = hostAndPort.substr(colon + 1);
        const std::optional<std::int32_t> port =
            digits.find_first_not_of("0123456789") == std::string_view::npos ? parseInt(digits)
                                                                             : std::nullopt;
        if (!port || *port < 1 || *port > 65535)
            return std::nullopt;
        endpoint.port = *port;
    }
    return endpoint;
}

}  // namespace morvalen::historydl

// One HTTP GET into a local file, with the response's status and header lines in a file beside it.
#pragma once

#include <string>

#include "historydl/ServerSettings.h"

namespace morvalen::historydl {

/// A transfer that receives nothing for this long fails.
inline constexpr int stallTimeout = 20'000;  // milliseconds

/// Names the client to the servers.
inline constexpr const char* clientName = "Quofeed";

class TDownloader {
public:
    /// `host` may end in ":port"; `path` must begin with "/". The header goes to `localFile` + ".header".
    TDownloader(std::string host, std::string path, std::string localFile, const TServerSettings& settings);

    /// Runs the transfer on this thread and answers whether it succeeded: status 200 and, when the server
    /// announced a length, the whole body, within the settings' deadline and size bound. The body is written
    /// as it arrives, into the local file, which is made only once the status is 200 and deleted again when
    /// the transfer then fails. Another status leaves the local file as it was.
    [[nodiscard]] bool Download();

private:
    std::string host_;
    std::string path_;
    std::string localFile_;
    const TServerSettings* settings_;
};

}  // namespace morvalen::historydl

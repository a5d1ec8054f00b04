// A client of the DDE socket, for an application in this program or in another.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/LocalSocket.h"

namespace morvalen::test {

/// Handles this program's messages until the condition holds; false when it does not within the time.
[[nodiscard]] bool eventually(const std::function<bool()>& condition, int milliseconds = 60'000);

class DdeClient {
public:
    /// What `readLine` answers when there is no line.
    static constexpr const char* closed = "<closed>";
    static constexpr const char* silent = "<silent>";

    /// Waits for the socket to appear.
    DdeClient();

    void send(std::string_view bytes);
    /// Sends the bytes again and again, until the server takes no more.
    void flood(std::string_view bytes);
    [[nodiscard]] std::string readLine(int milliseconds = 60'000);
    std::string ask(std::string_view line);

private:
    std::optional<LocalSocket> socket_;
    std::string received_;
};

}  // namespace morvalen::test

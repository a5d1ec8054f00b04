// Starting other programs from an argument list. No shell ever sees the arguments.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace morvalen {

struct Command {
    std::string program;  ///< a path, or a bare name that is looked for along PATH
    std::vector<std::string> arguments;
    std::string folder;  ///< where it runs; empty for the current directory
};

/// A running program that shares our terminal. One that outlives this object is killed.
class Process {
public:
    /// Null when the program could not be started.
    [[nodiscard]] static std::unique_ptr<Process> start(const Command& command);
    ~Process();

    /// Waits at most that long; true when the program has ended.
    bool waitFor(std::chrono::milliseconds timeout);
    /// Waits for the end. Answers the exit code, or -1 when a signal ended the program.
    int wait();
    void kill();
    /// Lets the program live on by itself. To this object it has then ended.
    void detach();

private:
    struct Running;
    Process();
    std::unique_ptr<Running> running_;
};

/// Runs a program to its end; nothing when it could not be started.
[[nodiscard]] std::optional<int> runProgram(const Command& command);

/// Starts a program that lives on by itself.
[[nodiscard]] bool startDetached(const Command& command);

/// Hands a document or a web address to the desktop. False when the desktop's opener cannot be started.
/// `failed` runs later, from the event loop, when the opener ends in failure: say it found no viewer.
[[nodiscard]] bool openWithDesktop(const std::string& pathOrAddress, std::function<void()> failed = {});

}  // namespace morvalen

#include "app/host/Programs.h"

namespace morvalen {
namespace {

/// Short enough for the windows to look alive.
constexpr std::chrono::milliseconds paintInterval{30};

}  // namespace

Command parseCommandLine(std::string_view commandLine) {
    std::vector<std::string> words;
    bool quoted = false;
    bool inWord = false;
    for (const char c : commandLine) {
        if (!quoted && (c == ' ' || c == '\t')) {
            inWord = false;
            continue;
        }
        if (!inWord)
            words.emplace_back();
        inWord = true;
        if (c == '"')
            quoted = !quoted;
        else
            words.back() += c;
    }
    Command command;
    if (!words.empty()) {
        command.program = words.front();
        command.arguments.assign(words.begin() + 1, words.end());
    }
    return command;
}

bool isProcessRunning(Process& process) {
    return !process.waitFor(std::chrono::milliseconds::zero());
}

int waitForProgram(Process& process, StatusHost& host) {
    while (!process.waitFor(paintInterval))
        host.processBackgroundEvents();
    return process.wait();
}

std::optional<int> runProgram(const Command& command, StatusHost& host) {
    const std::unique_ptr<Process> process = Process::start(command);
    if (!process)
        return std::nullopt;
    return waitForProgram(*process, host);
}

}  // namespace morvalen

// The script commands that steer the run, show messages and start other programs.
#include "app/host/Messages.h"
#include "app/host/Programs.h"
#include "app/models/PresentationTexts.h"
#include "app/shell/frame/KelmarView.h"
#include "app/shell/script/ScriptCommands.h"
#include "foundation/core/VPathString.h"
#include "foundation/ui/window/VNotifier.h"
#include "platform/Numbers.h"
#include "platform/TextCase.h"

namespace morvalen::script {
namespace {

void silent(Run& run, const Line& line) {
    std::string log(line.argument.empty() ? "quexal.log" : line.argument);
    applyDefaultDirectory(log, run.context().folders().data);
    run.context().setMessageLog(log);
    showMessageText("Silent mode", "Auto Pilots");
}

void setMessageType(Run& run, const Line& line) {
    switch (line.firstLetter()) {
    case 'S': run.messageIcon = MessageIcon::Error; break;
    case 'Q': run.messageIcon = MessageIcon::Question; break;
    case 'E': run.messageIcon = MessageIcon::Warning; break;
    case 'I': run.messageIcon = MessageIcon::Information; break;
    default: run.messageIcon = MessageIcon::None;
    }
}

void message(Run& run, const Line& line) {
    showMessage(line.argument, run.messageTitle, {run.messageIcon});
}

/// False when the program could not be started.
bool startAndWait(const Command& command) {
    const auto process = Process::start(command);
    if (process && !VNotifier::instance().waitUntil([&] { return !isProcessRunning(*process); }))
        process->detach();
    return process != nullptr;
}

// The second field, the state of the program's window, is for the desktop to decide.
void start(Run&, const Line& line) {
    // Cancel is the default, or a run that nobody watches would try for ever.
    constexpr MessageStyle retryCancel{MessageIcon::Warning, MessageButtons::RetryCancel, 1};
    const Command command = parseCommandLine(line.field(0));
    const auto tryStart = equalNoCase(line.field(2), "Wait") ? startAndWait : startDetached;
    const std::string failure = text(Text::CouldNotOpenFile).append(line.field(0));
    while (!tryStart(command)) {
        if (showMessage(failure, applicationTitle, retryCancel) != Answer::Retry)
            return;
    }
}

constexpr CommandRow rows[] = {
    {"Rem", [](Run&, const Line&) {}},
    {"Silent", silent},
    {"MessageTitle", [](Run& run, const Line& line) { run.messageTitle = line.argument; }},
    {"MessageType", setMessageType},
    {"Message", message},
    {"GotoLine",
     [](Run& run, const Line& line) {
         if (const std::optional<int> number = run.lineNumberOf(line))
             run.goToLine(*number);
     }},
    {"Wait", [](Run& run, const Line& line) { run.pause(leadingInt(line.argument)); }},
    {"Start", start},
    {"AutoClose", [](Run& run, const Line&) { run.frame().application().setAutoClose(true); }},
};

}  // namespace

std::span<const CommandRow> flowCommands() {
    return rows;
}

}  // namespace morvalen::script

// The application object's part in running scripts.
#include "app/shell/script/AutoPilot.h"

#include "app/shell/frame/KelmarView.h"
#include "app/shell/script/Optimisation.h"
#include "app/shell/script/ScriptRun.h"
#include "foundation/ui/window/VNotifier.h"
#include "platform/File.h"
#include "platform/Path.h"
#include "platform/Strings.h"
#include "platform/TextCase.h"

namespace morvalen {
namespace {

/// Those that the file lists, or else the file itself.
std::vector<std::string> scriptsOf(const std::string& commandFile) {
    const std::string source = script::readSource(commandFile);
    const std::vector<std::string_view> lines = splitLines(source);
    if (lines.empty() || !equalNoCase(lines.front(), "MultiAutoPilot"))
        return {commandFile};

    std::vector<std::string> scripts;
    for (const std::string_view name : std::span(lines).subspan(1)) {
        if (!name.empty())
            scripts.push_back(files::exists(name) ? std::string(name)
                                                  : path::join(path::folderOf(commandFile), name));
    }
    return scripts;
}

}  // namespace

void runAutoPilot(KelmarView& frame, std::string_view path) {
    Kelmar& application = frame.application();
    application.setAutoPilotFile(path);
    application.runAutoPilotFile();
    // Only the run that the start-up makes for the command line ends the program by "AutoClose"; after any
    // other run the user goes on, and a later exit asks as usual.
    application.setAutoClose(false);
}

void Kelmar::runAutoPilotFile() {
    if (autoPilotFile_.empty())
        return;
    // A break key or another run stops one script, and the next one of the list runs; the program's end stops
    // all.
    for (const std::string& script : scriptsOf(std::exchange(autoPilotFile_, {}))) {
        setAutoPilotFile(script);
        executeAutoPilot();
        if (VNotifier::instance().isQuitting())
            break;
    }
}

void Kelmar::executeAutoPilot() {
    script::Run(frame_, autoPilotFile_).runLines();
    endAutoPilot();
}

void Kelmar::endAutoPilot() {
    autoPilotFile_.clear();
    // The next script's "PAROPT" and "MSIG" read their settings anew.
    optimisation_->forgetParOpt();
    optimisation_->forgetMSig();
    ++endedAutoPilots_;
    context_.setMessageLog({});
}

}  // namespace morvalen

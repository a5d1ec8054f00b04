// The program that the user starts. It lets one instance run, and hands everything else to the starter.
#include <cstdlib>
#include <utility>

#include "base/DirectoryPath.h"
#include "foundation/ui/desktop/MessageBoxes.h"
#include "launcher/LauncherTexts.h"
#include "platform/Environment.h"
#include "platform/NamedLock.h"
#include "platform/Path.h"
#include "starter/StartRecord.h"

namespace morvalen {
namespace {

constexpr std::string_view instanceLock = "VuzudovarIziro";
constexpr int exitAlreadyRunning = -1;

/// Libraries that an installation has added to its defaults; the suite itself puts none there.
void copyMissingFiles(std::string_view source, std::string_view target, std::string_view pattern) {
    for (const std::string& name : files::list(source, pattern))
        static_cast<void>(files::copy(path::join(source, name), path::join(target, name), false));
}

bool loadStarter(StartRecord& record, std::string_view fileName) {
    const std::string file = findProgramFile(fileName);
    record.module = file.empty() ? SharedLibrary() : SharedLibrary(file);
    record.entry = record.module.function<StartRecord::Stage>("MorvalenStart");
    return record.entry != nullptr;
}

int runLauncher(int argumentCount, const char* const* arguments) {
    copyMissingFiles(path::join(programFolder(), "defaults/Bin"), directoryPath(DirectoryKind::Bin), "*.so");

    StartRecord record;
    record.argumentCount = argumentCount;
    record.arguments = arguments;
    if (!loadStarter(record, "libRenewex.so") && !loadStarter(record, "libRenewex.tmp.so")) {
        showMessage(text(Text::ProgramNotFound), text(Text::StartError), {MessageIcon::Error});
        return EXIT_FAILURE;
    }
    while (StartRecord::Stage* stage = std::exchange(record.entry, nullptr))
        stage(&record);
    return record.exitCode;
}

}  // namespace
}  // namespace morvalen

int main(int count, char** words) {
    using namespace morvalen;
    setMessageSink(&messageBoxes());

    // Where no lock can be made at all, the program runs without one. The box comes up while the first
    // copy may still be starting, and its main window must not cover it.
    NamedLock instance(instanceLock);
    if (!instance.tryLock() && NamedLock::isHeld(instanceLock)) {
        showMessage(text(Text::AlreadyRunning), text(Text::AlreadyRunningCaption), {.onTop = true});
        return exitAlreadyRunning;
    }
    return runLauncher(count - 1, words + 1);
}

// The starter: loads the main application and runs it.
#include <cstdlib>

#include "base/DirectoryPath.h"
#include "platform/MessageSink.h"
#include "starter/StartRecord.h"
#include "starter/StarterTexts.h"

// Loads the Morval32 library and runs its MorMain with the record's arguments; the result becomes
// the exit code. If the file or the function is not found, an error message appears, with the
// library's own reason if it gives one, and the exit code is EXIT_FAILURE.
void MorvalenStart(morvalen::StartRecord* record) {
    using namespace morvalen;
    const std::string file = findProgramFile(SharedLibrary::fileNameOf("Morval32"));
    const SharedLibrary application = file.empty() ? SharedLibrary() : SharedLibrary(file);
    if (const auto morMain = application.function<int(int, const char* const*)>("MorMain")) {
        record->exitCode = morMain(record->argumentCount, record->arguments);
        return;
    }
    const std::string reason = application.error().empty() ? "" : "\n" + application.error();
    showMessage(text(Text::ProgramNotFound) + reason, text(Text::StartError), {MessageIcon::Error});
    record->exitCode = EXIT_FAILURE;
}

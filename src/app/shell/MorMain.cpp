/*
 * Reads the start options, runs the setup wizard if it is not done, then starts the frame and
 * enters the message loop. MorMain turns a standard exception from any of these steps into a
 * message box and a failure exit code.
 */
#include "app/shell/MorMain.h"

#include <cstdlib>
#include <exception>

#include "app/shell/frame/KelmarView.h"
#include "foundation/ui/desktop/Desktop.h"
#include "foundation/ui/window/VNotifier.h"
#include "platform/Environment.h"
#include "platform/File.h"
#include "platform/MessageSink.h"
#include "platform/Path.h"
#include "platform/TextCase.h"
#include "setup/SetupWizard.h"

namespace morvalen {

StartOptions readStartOptions(int count, const char* const* arguments) {
    StartOptions options;
    if (count < 1)
        return options;
    // Only the first argument counts. "HIDE" in any letter case sets hidden, and a path to an
    // existing file, after its variables are expanded, becomes the command file.
    const std::string argument = path::fromNative(arguments[0]);
    options.hidden = equalNoCase(argument, "hide");
    if (const std::string file = expandVariables(argument); files::isFile(file))
        options.commandFile = path::absolute(file);
    return options;
}

namespace {

int runApplication(const StartOptions& options) {
    if (Setup::SetupWizard wizard; !wizard.isDone())
        wizard.Run();
    KelmarView frame;
    setHelpHook([window = WindowPointer(&frame)](int context) {
        // The hook holds a window pointer that is tested at each call, so a help request without a
        // frame does nothing.
        if (window)
            window->help(context);
    });
    return frame.startUp(options) ? VNotifier::instance().run() : EXIT_FAILURE;
}

}  // namespace
}  // namespace morvalen

int MorMain(int argumentCount, const char* const* arguments) {
    using namespace morvalen;
    try {
        return runApplication(readStartOptions(argumentCount, arguments));
    } catch (const std::exception& failure) {
        showMessage(failure.what(), applicationTitle, {MessageIcon::Error});
        return EXIT_FAILURE;
    }
}

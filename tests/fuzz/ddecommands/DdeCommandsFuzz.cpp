// Gives the lines of a DDE conversation to the whole running application.
#include <cstdint>
#include <cstdlib>

#include "app/shell/dde/DdeService.h"
#include "app/shell/frame/KelmarView.h"
#include "foundation/ui/window/VNotifier.h"
#include "foundation/ui/window/VTimer.h"
#include "platform/File.h"
#include "platform/Strings.h"
#include "support/app/TestApp.h"

namespace {

using namespace morvalen;

struct Server {
    Server() {
        world.importCloses("ALFA", {100, 103, 104});
        test::addTicks("ALFA", Time::parse("2024-06-14 09.00.00"), 60);
        if (!frame.startUp())
            std::abort();
        frame.context().ini().setInt(programSection, "ConfirmExit", 0);
        // Nobody is there to answer a modal dialog, so without this timer a command that opens one
        // would hold up the run.
        dialogCloser.start(1);
    }

    // Members are made in this order, before the constructor's body runs; service takes frame, so
    // it must follow it.
    test::AppWorld world{{.defaults = test::Defaults::All, .feed = true}};
    KelmarView frame;
    dde::Service service{frame};
    VTimer dialogCloser{[] { VNotifier::endCurrentModal(); }};
};

/// It is never destroyed, since windows cannot be taken down once Qt's static objects are gone.
Server& startServer() {
    // Set before the server is made, and needed only while it starts.
    const test::ScopedVariable noScreen("QT_QPA_PLATFORM", "offscreen");
    static Server* const server = new Server;
    std::atexit([] { files::removeTree(server->world.root()); });
    return *server;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Server& server = startServer();
    // Kept outside the loop so that it carries over from line to line, while each input starts
    // with none.
    dde::Topic topic = dde::Topic::None;
    for (const std::string_view line : splitLines({reinterpret_cast<const char*>(data), size})) {
        const std::string answer = server.service.answer(dde::Message::parse(line), topic);
        if (answer.empty() || answer.find('\n') != answer.npos)
            std::abort();
    }
    // The same application serves the next input, so a quit requested by a command is cancelled
    // before the pending events are processed.
    VNotifier::instance().cancelQuit();
    server.frame.closeAllWindows(false);
    VNotifier::instance().processPending();
    server.world.takeMessages();
    return 0;
}

// Any bytes are opened as a workspace and as a chart file. What opens is painted, saved and opened again.
#include "foundation/ui/window/VNotifier.h"
#include "support/workspace/Desk.h"

using namespace morvalen;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static test::Desk desk;
    const std::string file = desk.world.write("input.qxw", {reinterpret_cast<const char*>(data), size});
    desk.bag.loadWorkspace(file);
    desk.bag.openChartFile(file);
    if (!desk.charts().empty() && desk.bag.saveWorkspace("again.qxw") &&
        !desk.bag.loadWorkspace(desk.context.folders().workspace + "again.qxw"))
        std::abort();

    desk.window.closeAllWindows(false);
    desk.operators.purge(true);
    desk.world.takeMessages();
    VNotifier::instance().processPending();
    return 0;
}

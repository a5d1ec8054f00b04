// Any bytes are opened as a chart file. A chart that opens must paint, scroll and let itself be rebuilt. The
// text form of parameter blocks is accepted too, since changes to it more often leave a readable file.
#include <cstdlib>
#include <filesystem>

#include "support/chartwindows/ChartDesk.h"

using namespace morvalen;

namespace {

/// It is never destroyed, since no window can be closed while the program exits.
test::ChartDesk& makeDesk() {
    static auto* const desk = new test::ChartDesk;
    desk->addWave("ALFA", 300);
    desk->frame.setCurrentItem("ALFA");
    std::atexit([] { std::filesystem::remove_all(desk->world.root()); });
    return *desk;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static test::ChartDesk& desk = makeDesk();

    const std::string bytes(reinterpret_cast<const char*>(data), size);
    ParameterBlock file;
    if (!file.readBinary(bytes))
        file.parseText(bytes);
    ParameterBlock& state = file.ensureBlock("User");
    state.remove("Link");  // it would write a picture wherever the input says

    if (auto* chart =
            dynamic_cast<MultiChart*>(desk.createChart(file.ensureBlock("Main"), {.user = &state}))) {
        chart->scrollTo(1);
        chart->rebuild(RebuildKind::CurrentItem);
    }
    desk.window.client().destroyChildren();
    desk.world.takeMessages();
    desk.turnLoop();
    return 0;
}

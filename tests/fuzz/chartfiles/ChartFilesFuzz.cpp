// Any bytes are opened as a chart file. A chart that opens must paint, scroll and let itself be rebuilt, and
// write nothing outside the user's folders. The text form of parameter blocks is accepted too, since changes
// to it more often leave a readable file.
#include <cstdlib>
#include <filesystem>

#include "app/charts/window/ChartPictures.h"
#include "platform/File.h"
#include "platform/TextCase.h"
#include "support/Confinement.h"
#include "support/chartwindows/ChartDesk.h"

using namespace morvalen;

namespace {

/// It is never destroyed, since no window can be closed while the program exits.
/// Made before the desk, and so gone after it.
test::Confinement& confinement() {
    static test::Confinement confinement;
    return confinement;
}

test::ChartDesk& makeDesk() {
    confinement();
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
    const ParameterBlock& state = file.ensureBlock("User");

    if (auto* chart =
            dynamic_cast<MultiChart*>(desk.createChart(file.ensureBlock("Main"), {.user = &state}))) {
        const std::string link = chart->pictureName();
        if (!link.empty() && !equalNoCase(link, clipboardPicture) &&
            !files::landsInside(link, {desk.world.root()}))
            std::abort();
        chart->scrollTo(1);
        chart->rebuild(RebuildKind::CurrentItem);
    }
    desk.window.client().destroyChildren();
    desk.world.takeMessages();
    desk.turnLoop();
    confinement().check();
    return 0;
}

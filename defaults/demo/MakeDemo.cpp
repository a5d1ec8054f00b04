// makedemo: gives the home in the current directory a workspace of charts over the sample market, and the
// settings that open it at every start.
#include <iostream>
#include <stdexcept>

#include "app/charts/window/ChartSpec.h"
#include "app/charts/window/ChartWindowTexts.h"
#include "app/host/AppContext.h"
#include "app/models/library/XPresentationFile.h"
#include "app/shell/frame/LastStatus.h"
#include "app/workspace/panel/PanelState.h"
#include "base/DirectoryPath.h"
#include "modellang/api/Formix.h"
#include "platform/File.h"
#include "platform/Path.h"

namespace morvalen {
namespace {

constexpr const char* workspaceFile = "Demo.QXW";
constexpr const char* firstItem = "TROLL";
// Both the panel's own state and the place of the palette are taken from this rectangle, so moving
// it moves the two together.
const VRectangle panelBelowLegends = VRectangle::fromSize(12, 206, 312, 226);

// One row of the table below, which storedChart turns into the block of one chart window.
struct DemoChart {
    const char* presentation = "";
    PriceStyle style = PriceStyle::Bar;
    int barWidth = 0;
    // The three rows tile an area of 1600 by 800: Bollingerband takes the left 900 at full height,
    // and the other two share the right 700, each 400 high.
    int x = 0, y = 0, width = 0, height = 0;  ///< a load scales the windows together to fill the frame
};

/// The last one gets the focus.
constexpr DemoChart charts[] = {
    {"MACD", PriceStyle::Line, 3, 900, 0, 700, 400},
    {"Kursband", PriceStyle::Bar, 3, 900, 400, 700, 400},
    {"Bollingerband", PriceStyle::Candlestick, 7, 0, 0, 900, 800},
};

// The result has two parts: "Main" holds the model that the presentation creates, with item and
// style set on it, and "User" holds the window's place and looks. The presentation is looked up by
// name, so makeDemo logs in before this runs, and a name that is not found ends the program
// instead of leaving a gap in the workspace.
ParameterBlock storedChart(const DemoChart& chart) {
    const auto presentation = XPresentationFile::instance().loadPresentation("", chart.presentation);
    if (!presentation)
        throw std::runtime_error(std::string("there is no presentation ") + chart.presentation);
    ParameterBlock spec = presentation->createModelSpec();
    setChartItem(spec, firstItem);
    setPriceStyle(spec, chart.style);

    ParameterBlock stored;
    stored.setBlock("Main", std::move(spec));
    ParameterBlock& state = stored.addBlock("User");
    state.setInt("CX", chart.x);
    state.setInt("CY", chart.y);
    state.setInt("CW", chart.width);
    state.setInt("CH", chart.height);
    state.setInt("LOCK", 1);
    // A stored chart keeps its own signs, as one that the program saved would.
    state.setText("BuySign", text(Text::DefaultBuySign));
    state.setText("SellSign", text(Text::DefaultSellSign));
    state.addBlock("XS").setInt("DX", chart.barWidth);
    return stored;
}

// The blocks are numbered from 1 in the order of the table, MultiChart1 to MultiChart3, so
// reordering the rows also changes which chart comes last.
void writeWorkspace(const std::string& folder) {
    ParameterBlock workspace;
    for (int number = 0; const DemoChart& chart : charts)
        workspace.setBlock("MultiChart" + std::to_string(++number), storedChart(chart));
    if (!workspace.writeFile(path::join(folder, workspaceFile)))
        throw std::runtime_error("the workspace cannot be written");
}

void writeSettings(const IniFile& ini) {
    const bool written = ini.update([](IniDocument& settings) {
        settings.set(programSection, "LoadLastProfile", "1");
        // Must name the file that writeWorkspace writes in the workspace folder, hence the shared
        // constant.
        settings.set(lastStatusSection, "CurrentProfile", workspaceFile);
        settings.set(lastStatusSection, lastStatus::currentSet, "ALLA.qxs");
        settings.set(lastStatusSection, lastStatus::currentItem, firstItem);
        settings.set("Analyst Settings", "Close", "0");
        // The palette waits for Ctrl+T, and then opens beside the panel.
        settings.set(lastStatusSection, lastStatus::tools,
                     std::to_string(lastStatus::speedBarShown | lastStatus::statusLineShown));
        settings.set("Chart tools", "x", std::to_string(panelBelowLegends.right + 8));
        settings.set("Chart tools", "y", std::to_string(panelBelowLegends.top));
        return true;
    });
    if (!written)
        throw std::runtime_error("the settings cannot be written");
    writePanelState(ini, {.bounds = panelBelowLegends}, "", {});
}

// The check for morvalen.ini comes before the context is made and before anything is written, so a
// start in the wrong directory changes nothing. The presentations are released while the login
// still stands, and the logout comes last.
void makeDemo() {
    if (!files::isFile("morvalen.ini"))
        throw std::runtime_error("no morvalen.ini here; the user's own folders are no place for this");
    const AppContext context;
    FXLogin("makedemo", directoryPath(DirectoryKind::NewModel).c_str(), "", FX_LANGUAGE_ENGLISH, nullptr,
            nullptr);
    writeWorkspace(context.folders().workspace);
    writeSettings(context.ini());
    XPresentationFile::destroyInstance();
    FXLogout();
}

}  // namespace
}  // namespace morvalen

// A failure in any step arrives here as an exception and becomes one line on standard error and
// exit code 1, which a calling script can test.
int main() {
    try {
        morvalen::makeDemo();
        return 0;
    } catch (const std::exception& failure) {
        std::cerr << "makedemo: " << failure.what() << '\n';
        return 1;
    }
}

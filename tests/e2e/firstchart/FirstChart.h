// The fixture of the tests that use the real launcher on a real display, with keys and mouse as a new user
// does.
#pragma once

#include <gmock/gmock.h>

#include "app/charts/window/ChartSpec.h"
#include "platform/Environment.h"
#include "platform/File.h"
#include "platform/IniFile.h"
#include "platform/Numbers.h"
#include "support/screen/Screen.h"

namespace morvalen::e2e {

using namespace std::chrono_literals;
using test::comesTrue;

inline const std::string mainWindow = "Morvalen 5.3";
inline const std::string panel = "Raderavevad";
inline const std::string messageBox = "Morvalen";

// Colours that only a chart has
constexpr std::uint32_t priceBlue = 0x0000FF;
constexpr std::uint32_t sellRed = 0xFF0000;
constexpr std::uint32_t gridGrey = 0xC0C0C0;
// The dark blue of the splash window's footer, which no chart has
constexpr std::uint32_t splashNight = 0x102445;

struct SavedChart {
    std::string presentation;
    std::string item;
    ChartPeriod period = ChartPeriod::Day;
    std::string graphType;  ///< of the prices
};

class FirstChart : public testing::Test {
protected:
    explicit FirstChart(int scale = 1, int width = 0, int height = 0) : screen(world, scale, width, height) {
        constexpr int alwaysSave = 2;
        constexpr int withoutPalette = 10;
        ini.setInt("Quexal", "ConfirmExit", alwaysSave);
        ini.setInt("LastStatus", "Tools", withoutPalette);  // which has the charts' colours on its buttons
    }

    static std::unique_ptr<Process> startLauncher() {
        return Process::start({programFolder() + "MorvalenLauncher"});
    }

    [[nodiscard]] bool isActive(const std::string& title) const {
        return comesTrue([&] { return screen.activeTitle() == title; });
    }

    [[nodiscard]] bool shows(std::uint32_t colour, int least) const {
        return comesTrue([&] { return screen.count(colour) >= least; });
    }

    [[nodiscard]] bool hasSetting(const char* section, const char* key, const std::string& start,
                                  std::chrono::seconds patience = 90s) const {
        return comesTrue([&] { return ini.getString(section, key).starts_with(start); }, patience);
    }

    [[nodiscard]] bool showsOnlyFrameAndPanel() const {
        return comesTrue([&] { return screen.titles() == std::vector{mainWindow, panel}; });
    }

    /// The socket opens when the start-up is over.
    [[nodiscard]] bool started() const {
        return comesTrue([] { return files::exists("run/morvalen/dde"); }) && screen.activate(mainWindow);
    }

    [[nodiscard]] bool start() {
        launcher = startLauncher();
        return started();
    }

    [[nodiscard]] bool startDemo() {
        test::importSampleMarket();
        test::addDemoWorkspace();
        return start() && shows(priceBlue, 1000);
    }

    [[nodiscard]] bool choose(const std::string& letters) const {
        screen.xdotool("key ctrl+o");
        if (!isActive("Välj Aktuellt Objekt"))
            return false;
        screen.xdotool("type " + letters);
        screen.xdotool("key Return");
        return true;
    }

    /// A sanitizer's finding also shows in the exit code.
    [[nodiscard]] bool exitsCleanly() const {
        if (!screen.activate(mainWindow))
            return false;
        screen.xdotool("key alt+F4");
        return launcher->waitFor(90s) && launcher->wait() == 0;
    }

    /// The charts of the workspace that the exit saved.
    static std::vector<SavedChart> savedCharts() {
        ParameterBlock workspace;
        EXPECT_TRUE(workspace.readFile(directoryPath(DirectoryKind::Workspace) + "Demo.QXW"));
        std::vector<SavedChart> charts;
        while (ParameterBlock* chart = workspace.block("MultiChart" + std::to_string(charts.size() + 1))) {
            ParameterBlock& spec = *chart->block("Main");
            const ParameterBlock* graph = spec.findGraphSpec();
            charts.push_back({spec.textOr("PresName"), spec.textOr("mainItem"), chartPeriodOf(spec),
                              graph ? graph->textOr("GraphType") : ""});
        }
        return charts;
    }

    test::World world{test::Defaults::All};
    const IniFile ini{directoryPath(DirectoryKind::Settings) + "morval40.ini"};
    test::Screen screen;
    std::unique_ptr<Process> launcher;
};

}  // namespace morvalen::e2e

// The real launcher on a real display: the alarm table from the View menu and the size figures of the
// "Industri" list from the Table menu, each sorted by a click on a heading, kept in the workspace that the
// exit saves, and there again at the next start.
#include <gmock/gmock.h>

#include "base/DirectoryPath.h"
#include "foundation/core/ParameterBlock.h"
#include "platform/CodePage.h"
#include "platform/Environment.h"
#include "platform/File.h"
#include "platform/IniFile.h"
#include "platform/Numbers.h"
#include "support/screen/Screen.h"

namespace morvalen {
namespace {

using namespace std::chrono_literals;
using test::comesTrue;

const std::string mainWindow = "Morvalen 5.3";
constexpr std::uint32_t priceBlue = 0x0000FF;
constexpr std::uint32_t headerGrey = 0x565656;   // the face of the row headers
constexpr std::uint32_t currentGrey = 0x383838;  // and of the current row's

class KeyFiguresAndAlarms : public testing::TestWithParam<int> {
protected:
    KeyFiguresAndAlarms() : screen(world, GetParam()) {
        constexpr int alwaysSave = 2;
        ini.setInt("Quexal", "ConfirmExit", alwaysSave);
    }

    [[nodiscard]] int scale() const { return GetParam(); }

    void start() {
        launcher = Process::start({programFolder() + "MorvalenLauncher"});
        ASSERT_TRUE(comesTrue([] { return files::exists("run/morvalen/dde"); }) &&
                    screen.activate(mainWindow));
        ASSERT_TRUE(comesTrue([&] { return screen.count(priceBlue) >= 1000; }));
    }

    void stop() {
        ASSERT_TRUE(screen.activate(mainWindow));
        screen.xdotool("key alt+F4");
        ASSERT_TRUE(launcher->waitFor(90s));
        EXPECT_EQ(launcher->wait(), 0);
    }

    /// Whether the frame shows a table: the dark grey of its headers over a stretch that no chart has.
    [[nodiscard]] bool showsTable() const {
        return comesTrue([&] { return screen.count(headerGrey) > 4'000 * scale() * scale(); }, 30s);
    }

    /// Clicks the heading of a column of the only table: the grey of its row names, a column at least 50
    /// pixels wide, begins just below it.
    void clickHeading(int right) const {
        const test::ScreenPixels pixels = screen.pixelsOf(screen.areaOf(mainWindow));
        const test::ScreenArea& area = pixels.area;
        for (int y = 0; y < area.height; ++y) {
            const auto line = pixels.colours.begin() + static_cast<std::ptrdiff_t>(y) * area.width;
            const auto isRowName = [](std::uint32_t pixel) {
                return pixel == headerGrey || pixel == currentGrey;
            };
            const auto first = std::find_if(line, line + area.width, isRowName);
            if (std::count_if(line, line + area.width, isRowName) < 50 * scale())
                continue;
            const int x = static_cast<int>(first - line);
            screen.xdotool(formatText("mousemove %d %d click 1", area.x + x + right * scale(),
                                      area.y + y - 8 * scale()));
            return;
        }
        ADD_FAILURE() << "no table";
    }

    [[nodiscard]] ParameterBlock savedWorkspace() const {
        ParameterBlock workspace;
        EXPECT_TRUE(workspace.readFile(directoryPath(DirectoryKind::Workspace) + "Demo.QXW"));
        return workspace;
    }

    /// The screen as the server keeps it, for a person to look at, when MORVALEN_PICTURES names a folder.
    void picture(const std::string& name) const {
        if (const char* folder = std::getenv("MORVALEN_PICTURES"))
            static_cast<void>(
                files::copy("Xvfb_screen0", formatText("%s/%s-%d.xwd", folder, name.c_str(), scale()), true));
    }

    static void writeAlarms() {
        ParameterBlock file;
        const struct {
            const char* item;
            const char* comment;
            float value;
        } levels[] = {{"TROLL", "Trollsmedjan över 1000"_1252, 1000},
                      {"EVIG", "Evighetsmaskiner över 900"_1252, 900}};
        file.setInt("Len", 2);
        for (int i = 0; const auto& level : levels) {
            ParameterBlock& stored = file.addBlock("GuardLevel" + std::to_string(i++));
            stored.setFloat("ValueStart", level.value);
            stored.setText("ItemCode", level.item);
            stored.setText("Comment", level.comment);
        }
        ASSERT_TRUE(file.writeFile(directoryPath(DirectoryKind::Data) + "guardian.qxg"));
    }

    test::World world{test::Defaults::All};
    const IniFile ini{directoryPath(DirectoryKind::Settings) + "morval40.ini"};
    test::Screen screen;
    std::unique_ptr<Process> launcher;
};

TEST_P(KeyFiguresAndAlarms, BothTablesOpenFromTheMenusSortAndAreKept) {
    test::importSampleMarket();
    test::addDemoWorkspace();
    ini.setString("LastStatus", "CurrentSet", "Industri.qxs");
    writeAlarms();

    start();
    screen.xdotool("key alt+v b");  // Visa > Bevakningslinjer
    ASSERT_TRUE(showsTable()) << screen.count(headerGrey);
    picture("alarms");
    clickHeading(260);
    picture("alarms-sorted");
    stop();
    const ParameterBlock first = savedWorkspace();
    ASSERT_NE(first.block("Global"), nullptr);
    const ParameterBlock* alarms = first.block("Global")->block("Guardian");
    ASSERT_NE(alarms, nullptr);
    EXPECT_EQ(alarms->intOr("Hidden"), 0);
    EXPECT_GE(alarms->intOr("SortIndex", -2), 0);

    start();
    ASSERT_TRUE(showsTable());
    picture("alarms-restored");
    screen.xdotool("key alt+v b");  // and away again
    ASSERT_TRUE(comesTrue([&] { return screen.count(headerGrey) < 1'000 * scale() * scale(); }, 30s));
    screen.xdotool("key alt+t n s");  // Tabell > Nyckeltalstabell > Storleksmått
    ASSERT_TRUE(showsTable());
    picture("size-figures");
    clickHeading(360);
    picture("size-figures-sorted");
    stop();
    const ParameterBlock workspace = savedWorkspace();
    ASSERT_NE(workspace.block("Global"), nullptr);
    EXPECT_EQ(workspace.block("Global")->block("Guardian")->intOr("Hidden"), 1);
    const ParameterBlock* figures = workspace.block("KeyValueList1");
    ASSERT_NE(figures, nullptr);
    EXPECT_EQ(figures->intOr("TYPE"), 7);
    EXPECT_EQ(figures->intOr("ROWCOUNT"), 8);  // the eight companies of the list
    EXPECT_GE(figures->intOr("SortIndex", -2), 0);
    EXPECT_THAT(figures->textOr("TITLE"), testing::StartsWith("Nyckeltal [Storleksmått]"_1252));

    start();
    ASSERT_TRUE(showsTable());
    picture("size-figures-restored");
    screen.xdotool("key alt+v n");  // Visa > Nyckeltal, of the current item over its years
    ASSERT_TRUE(comesTrue([&] { return screen.count(headerGrey) > 0; }, 30s));
    picture("item-figures");
    stop();
    EXPECT_NE(savedWorkspace().block("KeyValue1"), nullptr);
    EXPECT_GE(savedWorkspace().block("KeyValueList1")->intOr("SortIndex", -2), 0);
}

INSTANTIATE_TEST_SUITE_P(Factor, KeyFiguresAndAlarms, testing::Values(1, 2));

}  // namespace
}  // namespace morvalen

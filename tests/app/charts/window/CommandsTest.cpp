/*
 * Chooses commands from the chart's context menu as a user would, then checks the chart, the
 * menu's labels and what has been stored. The callback that reads the menu or picks from it is
 * registered first, and the right click then sets it off. A command may put a new chart in the
 * place of the old, so most checks go through desk.newest(). Choices are remembered in the
 * defaults, which is why a chart opened later in the same test starts out with them.
 */
#include "ChartWindowTest.h"
#include "app/charts/graphs/BarGraph.h"
#include "app/dialogs/documents/XTextViewerDialog.h"
#include "platform/File.h"
#include "platform/Numbers.h"
#include "platform/Path.h"

namespace morvalen {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

class Commands : public ChartWindowTest {
protected:
    Commands() : ChartWindowTest({.defaults = test::Defaults::All}) {}

    static constexpr VLocation inFirstPane{100, 80};
    static constexpr VLocation onTimeAxis{100, 3};

    /// The command may replace the chart before the button is let go.
    void rightClick(VLocation point) {
        user.pressMouse(desk.newest(), point, test::Button::Right);
        user.releaseMouse(desk.newest(), point);
    }

    void choose(std::string_view path) {
        // The click opens the menu, so the callback has to be in place before it. A slash in the
        // path leads into a submenu.
        user.whenContextMenu([&] { user.chooseMenu(path); });
        rightClick(inFirstPane);
    }

    /// The labels, with "-" before those that are greyed and "+" before those that are checked.
    std::vector<std::string> menuAt(VLocation point, std::string_view path = {}) {
        std::vector<std::string> labels;
        user.whenContextMenu([&] {
            // Grey wins over checked, so a line that is both gets only "-". A label without a sign
            // thus also says that the command can be chosen and is not checked.
            for (const test::MenuLine& line : user.readMenu(path))
                labels.push_back((!line.enabled ? "-" : line.checked ? "+" : "") + line.label);
        });
        rightClick(point);
        return labels;
    }
};

TEST_F(Commands, ChangeTheStyleOfThePricesInChartAndForm) {
    desk.open(desk.presentationSpec("Kursdiagram", "ALFA"));
    EXPECT_THAT(menuAt(inFirstPane), IsSupersetOf({"Linje", "Candlestick"}));
    EXPECT_THAT(menuAt(inFirstPane), Not(Contains(testing::EndsWith("Optimering..."))));

    choose("Candlestick");
    EXPECT_TRUE(dynamic_cast<CandleGraph*>(desk.newest().firstPane()->graphs()[0].get()));
    EXPECT_THAT(menuAt(inFirstPane), IsSupersetOf({"Linje", "Stapel"}));
    EXPECT_EQ(desk.context.defaultsBlock().intOr("ALGraph"), 12463);

    // The command opens a form while the menu is still being handled, so both callbacks must be
    // registered before the button goes down. Accepting the form unchanged must keep the candles,
    // which shows that the form has taken over the new style.
    user.whenContextMenu([&] { user.chooseMenu("Modellinställningar..."_1252); });
    user.whenDialog([&](VDialog& form) { user.click(form, okId); });
    desk.newest().rightButtonDown(inFirstPane.x, inFirstPane.y);
    EXPECT_TRUE(dynamic_cast<CandleGraph*>(desk.newest().firstPane()->graphs()[0].get()));
}

TEST_F(Commands, SetTheTaggedStyleOfAStandardModel) {
    ParameterBlock spec = test::priceChartSpec("ALFA");
    spec.setInt("HelpCode", 301);
    spec.setText("Style", "Stapel", 7);
    MultiChart& chart = desk.open(spec);
    desk.context.defaultsBlock().setInt("ALGraph", 12461);

    // Without a type the style comes from ALGraph in the defaults, here 12461, and it replaces the
    // tagged text "Stapel" by "Linje".
    EXPECT_TRUE(chart.setGraphType(std::nullopt, false));
    EXPECT_EQ(chart.getSpec().textOr("Style"), "Linje");
}

TEST_F(Commands, SwitchWhatIsShownAndRememberIt) {
    struct Alarms final : ChartAlarms {
        void editLevelOfLine(MultiChart& /*chart*/, TrendLine& /*line*/) override {}
        bool showLevelsInChart(MultiChart& chart) override {
            Chart& pane = *chart.firstPane();
            return pane.addDrawing(std::make_unique<Scribble>(pane), Drawing::Origin::Alarm);
        }
    } alarms;
    // The address of a local object is handed out, so it is taken back at the end, before the
    // object goes out of scope.
    setChartAlarms(&alarms);
    // Until a chart is switched, the program settings say whether alarm levels show.
    desk.context.settings().analysis.showInCharts = false;
    EXPECT_TRUE(open().firstPane()->drawings().empty());
    desk.context.settings().analysis.showInCharts = true;
    const MultiChart& chart = open();
    EXPECT_EQ(chart.firstPane()->drawings().size(), 1U);
    EXPECT_THAT(menuAt(onTimeAxis, "Visa"), Contains("-Stöd/motstånd"_1252));

    // The levels are showing, so this turns them off. The chart's own switch now counts for more
    // than the program setting, which is still true, and refreshGuards must not bring them back.
    choose("Visa/Bevakningslinjer");
    choose("Visa/Obruten linjegraf");
    desk.newest().toggleSupportResistance();
    desk.newest().refreshGuards();
    EXPECT_TRUE(chart.firstPane()->drawings().empty());

    open();
    // The new chart begins with all three choices, the alarm levels unchecked among them.
    EXPECT_THAT(menuAt(inFirstPane, "Visa"),
                IsSupersetOf<std::string>({"+Stöd/motstånd"_1252, "Bevakningslinjer", "+Obruten linjegraf"}));
    choose("Visa/Bevakningslinjer");
    EXPECT_EQ(desk.newest().firstPane()->drawings().size(), 1U);
    setChartAlarms(nullptr);
}

TEST_F(Commands, LockTheChartAndEndBestModelMode) {
    const MultiChart& chart = desk.open(test::priceChartSpec("ALFA"), {.bestModel = true});
    choose("Lås diagram"_1252);
    choose("Slå av bästa modell"_1252);
    // A locked chart no longer follows the current item, and the menu then ends with the command
    // that unlocks it.
    EXPECT_FALSE(chart.isItemConnected());
    EXPECT_EQ(chart.getTitle(), "ALFA : Kurs");
    EXPECT_EQ(menuAt(inFirstPane).back(), "Lås Upp diagram"_1252);
}

TEST_F(Commands, ChangeTheFavouriteListOnlyWhenThereIsAChange) {
    const std::string list = desk.addList("MINA.qxs", {"BETA"});
    desk.frame.openObjectList(list);
    desk.frame.setFavoriteSet(list);
    MultiChart& chart = open();

    choose("Lägg till Favorit/Mina"_1252);
    // Reads the list from its file again, while the next check looks at the copy open in the
    // frame; both must have changed.
    EXPECT_THAT(Portfolio(list).items(), ElementsAre("BETA", "ALFA"));
    EXPECT_EQ(desk.frame.objectList().count(), 2);

    const auto saved = files::info(list);
    // ALFA is already in the list, so the call succeeds without writing, and the file's details
    // stay the same.
    EXPECT_TRUE(chart.changeObjectList(false, true));
    EXPECT_EQ(files::info(list), saved);

    choose("Ta bort Favorit/Mina");
    EXPECT_THAT(Portfolio(list).items(), ElementsAre("BETA"));

    files::setReadOnly(list, true);
    // ALFA has been removed, so this time adding it is a real change that must be saved. When that
    // fails the open list has to stay at one item.
    EXPECT_FALSE(chart.changeObjectList(false, true));
    EXPECT_THAT(desk.world.takeMessages(), ElementsAre("Kunde inte spara " + list));
    EXPECT_EQ(desk.frame.objectList().count(), 1);
}

TEST_F(Commands, OfferNoProfitReportLeftFromAnEarlierRun) {
    // A run that did not end normally leaves its reports under window numbers that the next run gives again.
    const WindowHandle last = open().handle();
    const std::string folder = desk.context.folders().temporary;
    ASSERT_TRUE(files::createFolders(folder));
    // A new chart takes window numbers just after the last one; 200 files leave room for the other
    // windows that are created along with it.
    for (WindowHandle number = last + 1; number <= last + 200; ++number)
        ASSERT_TRUE(
            files::save(path::join(folder, formatText("P%d.TMP", static_cast<int>(number))), "Gammal"));
    open();
    EXPECT_THAT(menuAt(inFirstPane, "Visa"), Contains("-Vinstrapport"));
}

TEST_F(Commands, ShowTheModelsHelpInOneViewer) {
    open().showModelHelp(false);
    EXPECT_THAT(desk.world.takeMessages(), ElementsAre("Hjälp saknas."_1252));

    MultiChart& chart = desk.open(desk.presentationSpec("Kursdiagram", "ALFA"));
    chart.showModelHelp(false);
    // The second call must find the viewer that is already open.
    chart.showModelHelp(false);
    ASSERT_EQ(desk.window.toolDialogs().size(), 1U);
    auto& viewer = dynamic_cast<XTextViewerDialog&>(*desk.window.toolDialogs()[0]);
    EXPECT_EQ(viewer.getTitle(), "Hjälp - Kursdiagram"_1252);
    EXPECT_THAT(viewer.upperText(), testing::StartsWith("Kurs och omsatt volym."));

    viewer.setSize(500, 350);
    // Closing stores the size that the modal viewer below opens with. The reference to the viewer
    // must not be used after this.
    user.close(viewer);
    EXPECT_TRUE(desk.window.toolDialogs().empty());
    user.whenDialog([&](VDialog& modal) {
        EXPECT_EQ(modal.getBounds().size(), (VSize{500, 350}));
        user.press(Key::Escape);
    });
    // Returns only when the modal viewer has been closed, so the callback that presses Escape is
    // registered before.
    chart.showModelHelp(true);
}

}  // namespace
}  // namespace morvalen

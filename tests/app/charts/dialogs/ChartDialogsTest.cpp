// The axis dialogs and the chart settings, reached through a price chart's context menu.
#include <gmock/gmock.h>

#include "app/charts/dialogs/CLegendDlg.h"
#include "app/charts/dialogs/PropXScale.h"
#include "app/charts/dialogs/PropYScale.h"
#include "support/chartwindows/ChartDesk.h"
#include "support/ui/User.h"

namespace morvalen {
namespace {

using testing::ElementsAre;

class ChartDialogsTest : public testing::Test {
protected:
    ChartDialogsTest() { desk.addWave("ALFA", 400); }

    // The handlers are nested in the order things open: the right click brings up the menu, and
    // the dialog's handler must be registered before the entry that opens the dialog is chosen.
    // `step` runs while the dialog is open and has to close it, with OK, Cancel or Enter.
    void run(MultiChart& chart, std::string_view entry, std::function<void(VDialog&)> step) {
        user.whenContextMenu([&] {
            user.whenDialog(step);
            user.chooseMenu(entry);
        });
        user.click(chart, chart.firstPane()->bounds().centre(), test::Button::Right);
    }

    // Every call opens another chart, so a second call shows what an earlier dialog stored as the
    // default.
    MultiChart& open() { return desk.open(test::priceChartSpec("ALFA")); }

    test::ChartDesk desk;
    test::User user;
};

TEST_F(ChartDialogsTest, TheValueAxisRefusesARangeWithoutRoom) {
    using Id = PropYScale::Id;
    MultiChart& chart = open();
    run(chart, "Y-axel höger..."_1252, [&](VDialog& dialog) {
        EXPECT_FALSE(user.isEnabled(dialog, Id::Max));
        // The limits and the step start out automatic, and their fields accept input only once
        // that is turned off.
        for (const Id id : {Id::AutoMax, Id::AutoMin, Id::AutoStep, Id::Grid})
            user.click(dialog, id);
        EXPECT_FALSE(user.isEnabled(dialog, Id::PlusMargin));
        // Three attempts in the same dialog. A range from 10 to 10 has no room, a step of 200
        // fills the whole range from 10 to 210, and a step of 50 divides it in four and is
        // accepted. The first two leave the dialog open for the next try.
        for (const auto& [max, step] : {std::pair{"10", "1"}, {"210", "200"}, {"210", "50"}}) {
            user.enter(dialog, Id::Min, "10");
            user.enter(dialog, Id::Max, max);
            user.enter(dialog, Id::Step, step);
            user.click(dialog, okId);
        }
    });
    // The caption is read first, since takeMessages() on the next line takes the messages away.
    EXPECT_EQ(desk.world.messages().at(0).caption, "Y-axel inställningar"_1252);
    EXPECT_THAT(desk.world.takeMessages(), ElementsAre("Maxvärdet måste vara större än minvärdet."_1252,
                                                       "Steglängden är för stor."_1252));

    const YScale& axis = *chart.firstPane()->valueAxes().at(0);
    // With fixed limits the range fills the axis from edge to edge, with no margin added.
    EXPECT_EQ(axis.valueToY(210), axis.topRow());
    EXPECT_EQ(axis.valueToY(10), axis.bottomRow());
    EXPECT_EQ(desk.context.defaultsBlock().block("YScale")->intOr("GridRight"), 1);

    // Centred replaces the two limits with a span. The dialog is cancelled, so the axis must come
    // out unchanged.
    run(chart, "Y-axel höger..."_1252, [&](VDialog& dialog) {
        user.click(dialog, Id::Centred);
        for (const Id id : {Id::Max, Id::Min, Id::AutoMax, Id::AutoMin})
            EXPECT_FALSE(user.isEnabled(dialog, id));
        EXPECT_TRUE(user.isEnabled(dialog, Id::Span));
        user.click(dialog, cancelId);
    });
    EXPECT_FALSE(axis.settings().has(ValueAxisSettings::Centred));
}

TEST_F(ChartDialogsTest, TheTimeAxisTakesItsSettingsAndMakesThemTheDefault) {
    using Id = PropXScale::Id;
    MultiChart& chart = open();
    chart.getXScale()->setGrid({.reference = {}, .unit = TimeUnit::Thirds});
    run(chart, "X-axel...", [&](VDialog& dialog) {
        // A grid in thirds is shown as days in the dialog, and its step cannot be edited.
        EXPECT_EQ(user.textOf(dialog, Id::Unit), "dagar");
        EXPECT_FALSE(user.isEnabled(dialog, Id::Step));
        user.click(dialog, Id::Grid);
        user.enter(dialog, Id::Reference, "1999-01-01");
        // Last takes over from the date typed just above. The grid ends up with the axis's own
        // timeAt(0) as its reference and not 1999-01-01.
        user.click(dialog, Id::Last);
        EXPECT_FALSE(user.isEnabled(dialog, Id::Reference));
        user.choose(dialog, Id::Unit, "år"_1252);
        user.enter(dialog, Id::BarWidth, "12");
        user.click(dialog, Id::Top);
        // The answer has to be ready before the click, which opens the font dialog. The same goes
        // for any dialog reached from within another.
        user.answerFont(VFont("Arial", 14, true));
        user.click(dialog, Id::Font);
        user.click(dialog, helpId);
        user.click(dialog, okId);
    });
    const XScale& axis = *chart.getXScale();
    EXPECT_EQ(axis.barWidth(), 12);
    EXPECT_EQ(axis.getGrid().unit, TimeUnit::Years);
    EXPECT_EQ(axis.getGrid().reference, axis.timeAt(0));
    EXPECT_EQ(axis.bounds().bottom, chart.getSize().height);
    EXPECT_THAT(user.helpRequests(), ElementsAre(1010));
    // A chart opened afterwards has the font too, so OK also stored the settings as the default.
    EXPECT_EQ(open().getXScale()->settings().font, VFont("Arial", 14, true));
}

// A width outside 1 to 20 is not taken as the digits typed before it: OK tells the range and waits.
TEST_F(ChartDialogsTest, ABarWidthOutsideItsRangeIsRefusedWithTheRange) {
    using Id = PropXScale::Id;
    MultiChart& chart = open();
    run(chart, "X-axel...", [&](VDialog& dialog) {
        user.enter(dialog, Id::BarWidth, "25");
        user.click(dialog, okId);
        EXPECT_TRUE(dialog.isShown());
        EXPECT_TRUE(user.hasFocus(dialog, Id::BarWidth));
        // 20 is the upper limit itself and is accepted. Enter does the work of OK here.
        user.enter(dialog, Id::BarWidth, "20");
        user.press(Key::Enter);
    });
    EXPECT_THAT(desk.world.takeMessages(), ElementsAre("Ange ett tal från 1 till 20."_1252));
    EXPECT_EQ(chart.getXScale()->barWidth(), 20);
}

TEST_F(ChartDialogsTest, TheSettingsReachEveryPaneAndTheTitle) {
    using Id = CLegendDlg::Id;
    MultiChart& chart = open();
    run(chart, "Diagraminställningar..."_1252, [&](VDialog& dialog) {
        // This chart has no signals, so their settings are closed.
        EXPECT_FALSE(user.isEnabled(dialog, Id::ShowSignals));
        EXPECT_FALSE(user.isEnabled(dialog, Id::BuySign));
        // A click with Ctrl on the check box for the boxes selects a variant that leaves the box
        // out when the legend has a single row. The text of the control changes to say so.
        for (VWindow* child : dialog.children()) {
            auto* box = dynamic_cast<VCheckBox*>(child);
            if (box && box->getText().ends_with("ruta"))
                user.click(*box, {8, 8}, test::Button::Left, Key::Ctrl);
        }
        EXPECT_THAT(user.textOf(dialog, Id::Boxes), testing::EndsWith("om endast en rad)"));
        // Coloured has to be clicked before Legend, because hiding the legend disables it. Its
        // value is kept all the same, as colouredText shows below.
        for (const Id id : {Id::Coloured, Id::Legend, Id::TitleModel})
            user.click(dialog, id);
        EXPECT_FALSE(user.isEnabled(dialog, Id::Coloured));
        user.click(dialog, okId);
    });
    // The menu was opened over the first pane, yet the second pane has the settings as well.
    const LegendSettings& lower = chart.panes().at(1)->legends().settings();
    EXPECT_TRUE(lower.colouredText && lower.boxes && lower.noBoxWhenAlone && !lower.visible);
    EXPECT_EQ(chart.getTitle(), "ALFA");
    // Settings that were disabled in the dialog are not written to the defaults, so a chart
    // without signals does not overwrite them for charts that have some.
    EXPECT_FALSE(desk.context.defaultsBlock().block("Diagram")->contains("ShowSignals"));

    MultiChart& next = open();
    EXPECT_EQ(next.firstPane()->legends().settings(), lower);
    EXPECT_EQ(next.getTitle(), "ALFA");
    EXPECT_EQ(next.signalDisplay().buySign, "K");
}

TEST_F(ChartDialogsTest, AChartWithSignalsHasThemSet) {
    using Id = CLegendDlg::Id;
    const ParameterBlock closes = test::taggedPriceSeries("ALFA").front();
    ParameterBlock line = test::lineSpec(closes);
    // A colour vector is enough to open the signal settings. The signals themselves may be zero on
    // every bar.
    const ParameterBlock never = desk.signals({0, 0, 0, 0});
    line.block("GraphPB")->setBlock(
        "colVecSpec", makeInputSpec(test::spec("SIGCOL", {never, never}), "col", VectorType::Index));
    MultiChart& chart = desk.open(test::chartSpec("ALFA", {test::paneSpec({line})}));
    ASSERT_TRUE(chart.hasColourVectorGraph());

    run(chart, "Diagraminställningar..."_1252, [&](VDialog& dialog) {
        user.enter(dialog, Id::BuySign, "Köp"_1252);
        user.click(dialog, Id::Shadow);
        user.click(dialog, okId);
    });
    EXPECT_TRUE(chart.signalDisplay().sellShadow);
    // The new chart is a plain price chart without a colour vector, and still takes the sign from
    // the defaults.
    EXPECT_EQ(open().signalDisplay().buySign, "Köp"_1252);
}

}  // namespace
}  // namespace morvalen

// What the open windows show after an action that should reach them: each action is tried with two charts
// of the current item, a locked chart of another item, the current item's key-figure table and a text
// viewer open, and each window is looked at afterwards.
#include <gmock/gmock.h>

#include <map>
#include <numeric>

#include "app/charts/alarms/Guard.h"
#include "app/charts/alarms/GuardLevelDlg.h"
#include "app/charts/alarms/GuardWindow.h"
#include "app/charts/tools/ChartTools.h"
#include "app/charts/window/MultiChart.h"
#include "app/matrices/info/InfoViewer.h"
#include "app/models/functions/FunctionOperations.h"
#include "app/shell/commands/CommandId.h"
#include "app/workspace/PresBag.h"
#include "foundation/ui/draw/VBitMap.h"
#include "foundation/ui/draw/VPort.h"
#include "support/shell/RunningShell.h"

namespace morvalen {
namespace {

/// What became of a window.
enum class Fate {
    Kept,     ///< the same window, showing the same picture
    Redrawn,  ///< the same window, showing another picture
    Rebuilt,  ///< closed, and a window put in its place
};

const char* name(Fate fate) {
    switch (fate) {
    case Fate::Kept: return "kept";
    case Fate::Redrawn: return "redrawn";
    case Fate::Rebuilt: return "rebuilt";
    }
    // Reached just for a value outside the enumeration.
    return "?";
}

/// The pixels of the window as it shows now.
std::vector<Colour> picture(VWindow& window) {
    // Pixels are stored row by row, so in a window 100 wide the pixel at x = 3, y = 2 has index
    // 203. Two pictures are compared as whole vectors, so a single changed pixel, or a different
    // number of them, makes them unequal.
    const VSize size = window.getSize();
    VBitMap copy(size.width, size.height);
    VPort port;
    port.attach(copy);
    port.blit(window, 0, 0);
    port.close();
    std::vector<Colour> pixels;
    pixels.reserve(static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height));
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x)
            pixels.push_back(copy.getPixel({x, y}));
    }
    return pixels;
}

AlarmTerms levelOf(std::string_view code, float value) {
    AlarmTerms terms;
    terms.itemCode = code;
    terms.valueStart = value;
    terms.valueType = 0;  // flat, so that it shows over any dates
    return terms;
}

/// The windows, in the order of `Window`.
class Desk : public test::Shell {
public:
    // Unscoped, so that the values index windows_ and before_ directly; windowCount stays last to
    // give the number of windows. The order is that of the expected fates, not the one in which
    // the windows are opened.
    enum Window { FirstAlfa, SecondAlfa, LockedBeta, KeyFigures, Text, windowCount };

    // Builds the same starting point for each case. The levels are in the guard before the charts
    // open, and the windows are opened in a fixed order that the mapping of handles below relies
    // on.
    Desk() {
        // Prices of its own, so that the key figures of another item look otherwise.
        std::vector<float> closes(60);
        // Closes of 200, 201 and so on up to 259.
        std::iota(closes.begin(), closes.end(), 200.0F);
        world.importCloses("GAMMA", closes);
        // Written before the start, so that the program runs with it from the beginning.
        ini().setInt("Quexal", "ConfirmExit", 0);
        start().closeAllWindows(false);
        // A level of each item, that an action may move or delete.
        frame().alarms().guard().addLevel(levelOf("ALFA", 120));
        // The ALFA level has index 0 and this one index 1, which is how the actions address them.
        frame().alarms().guard().addLevel(levelOf("BETA", 120));
        frame().restore();
        frame().setSize(1500, 1000);
        frame().setCurrentItem("BETA");
        // Leaves no window open from the steps before, so that the five opened next are the only
        // documents.
        frame().closeAllWindows(false);
        // Locked while BETA is current, so the chart stays with BETA when ALFA is chosen on the
        // next line.
        openChart().toggleLock();
        frame().setCurrentItem("ALFA");
        openChart();
        openChart();
        frame().commands().run(CommandId::ItemKeyFigures);
        // The viewer enters itself among the frame's documents, from which its handle is taken
        // below, so no pointer is kept here.
        new InfoViewer(frame(), InfoViewer::Kind::OwnText);
        const auto documents = frame().documents();
        // GoogleTest's fatal assertions return from the function and cannot be used in a
        // constructor, hence an exception.
        if (documents.size() != static_cast<std::size_t>(windowCount))
            throw std::runtime_error("not every window opened");
        // The frame has the locked BETA chart at 0, the two ALFA charts at 1 and 2, the key
        // figures at 3 and the text at 4. Taking 1, 2, 0, 3, 4 puts them in the order of the
        // enumeration. Opening the windows in another order means changing this list.
        for (const int position : {1, 2, 0, 3, 4})
            windows_.push_back(documents[position]->handle());
        for (const auto& window : documents)
            told_.push_back(window->handle());
        // Comes after windows_ is filled, since viewer() looks the window up there.
        viewer().openItem("ALFA");
    }

    // Looks up the chart that was opened at the start. Once an action has rebuilt it, its handle
    // finds nothing, so this is for use before or during the action.
    [[nodiscard]] MultiChart& chart(Window which) const {
        return dynamic_cast<MultiChart&>(*findWindow(windows_[which]));
    }
    [[nodiscard]] InfoViewer& viewer() const {
        return dynamic_cast<InfoViewer&>(*findWindow(windows_[Text]));
    }

    /// Moves the level to the value in its dialog, or deletes it there without one.
    void editLevel(int index, std::string_view value) {
        // An empty value chooses deletion, so editLevel(0, {}) deletes the ALFA level and
        // editLevel(1, "130") moves the BETA level from 120 to 130.
        user.whenDialog([&](VDialog& dialog) {
            if (value.empty()) {
                user.click(dialog, GuardLevelDlg::Id::Delete);
                return;
            }
            user.enter(dialog, GuardLevelDlg::Id::ValueStart, value);
            user.click(dialog, okId);
        });
        frame().alarms().editLevel(index);
    }

    void drawInSecondChart();

    /// Takes the pictures that `fates` compares with.
    void look() {
        // Has to run after all preparation and before the action, because fates() reads one
        // picture per window from here.
        before_.clear();
        for (const WindowHandle window : windows_)
            before_.push_back(picture(*findWindow(window)));
    }

    /// The fate of every window, with the item of each chart or of the chart in its place.
    std::vector<std::string> fates() {
        // Documents that were not there at the start, in the frame's order.
        std::vector<VWindow*> replacements;
        for (const auto& window : frame().documents()) {
            if (std::ranges::find(windows_, window->handle()) == windows_.end())
                replacements.push_back(window.get());
        }
        std::map<WindowHandle, VWindow*> replacing;
        std::size_t next = 0;
        // Pairs the closed windows with the new ones, first with first. Going by told_ matters
        // when all charts are rebuilt: the new ones come as BETA, ALFA, ALFA, and in the order of
        // windows_ the first ALFA chart would be given the BETA one.
        for (const WindowHandle window : told_) {
            if (!findWindow(window) && next < replacements.size())
                replacing[window] = replacements[next++];
        }
        std::vector<std::string> lines;
        for (std::size_t i = 0; i < windows_.size(); ++i) {
            VWindow* window = findWindow(windows_[i]);
            std::string line;
            // Key figures and a text may look the same for another item.
            if (auto* viewer = dynamic_cast<InfoViewer*>(window)) {
                lines.push_back(viewer->itemCode());
                continue;
            }
            // The title names the item, so it shows whether the table followed a change.
            if (i == KeyFigures) {
                lines.push_back(dynamic_cast<VView&>(*window).getTitle());
                continue;
            }
            if (!window) {
                line = name(Fate::Rebuilt);
                // A closed window without a replacement gets a null pointer here; the cast below
                // then fails and the line stays at "rebuilt" without an item.
                window = replacing[windows_[i]];
            } else {
                // A window that still has its handle is judged by its pixels, against the picture
                // from look().
                line = name(picture(*window) != before_[i] ? Fate::Redrawn : Fate::Kept);
            }
            if (auto* shown = dynamic_cast<MultiChart*>(window))
                line += " " + std::string(shown->mainItemCode());
            lines.push_back(line);
        }
        return lines;
    }

private:
    MultiChart& openChart() {
        // The frame keeps the window; the caller gets a reference that holds until the chart is
        // closed or rebuilt.
        DocumentWindow* window =
            frame().windowBag().openModel({.name = "Kursdiagram", .category = "Modeller"});
        auto* chart = dynamic_cast<MultiChart*>(window);
        if (!chart)
            throw std::runtime_error("no chart");
        return *chart;
    }

    // Handles and not pointers, so that a window closed by an action is found missing instead of
    // being reached through a stale address.
    std::vector<WindowHandle> windows_;
    std::vector<WindowHandle> told_;  ///< in the frame's order, in which the windows hear of changes
    std::vector<std::vector<Colour>> before_;
};

TEST(OpenWindows, EachActionReachesTheWindowsThatShowWhatItChanged) {
    using Action = std::function<void(Desk&)>;
    // Each row names an action, performs it and lists what must become of the five windows. A fate
    // that is "kept" matters as much as the others: it shows that the action did not reach too
    // far.
    const struct {
        const char* action;
        Action act;
        std::vector<std::string> fates;  // first ALFA chart, second, locked BETA, key figures, text
        bool drawing = false;            ///< a selected trend line in the second chart, before the action
    } cases[] = {
        {"another item",
         [](Desk& t) { t.frame().setCurrentItem("GAMMA"); },
         {"rebuilt GAMMA", "rebuilt GAMMA", "kept BETA", "Nyckeltal: GAMMA", "GAMMA"}},
        {"a level added",
         [](Desk& t) {
             // The level is made for the current item, ALFA, so the locked BETA chart must stay as
             // it was.
             t.user.whenDialog([&](VDialog& dialog) {
                 t.user.enter(dialog, GuardLevelDlg::Id::ValueStart, "130");
                 t.user.click(dialog, okId);
             });
             t.user.chooseMenu("Arkiv/Ny/Bevakningslinje...");
         },
         {"redrawn ALFA", "redrawn ALFA", "kept BETA", "Nyckeltal: ALFA", "ALFA"}},
        {"a level of the other item moved",
         [](Desk& t) { t.editLevel(1, "130"); },
         {"kept ALFA", "kept ALFA", "redrawn BETA", "Nyckeltal: ALFA", "ALFA"}},
        {"a level moved",
         [](Desk& t) { t.editLevel(0, "130"); },
         {"redrawn ALFA", "redrawn ALFA", "kept BETA", "Nyckeltal: ALFA", "ALFA"}},
        {"a level deleted in its dialog",
         [](Desk& t) { t.editLevel(0, {}); },
         {"redrawn ALFA", "redrawn ALFA", "kept BETA", "Nyckeltal: ALFA", "ALFA"}},
        {"a level deleted in the table",
         [](Desk& t) { t.frame().alarms().guard().removeLevel(0); },
         {"redrawn ALFA", "redrawn ALFA", "kept BETA", "Nyckeltal: ALFA", "ALFA"}},
        {"levels switched off in one chart",
         [](Desk& t) { t.chart(Desk::FirstAlfa).toggleShowGuards(); },
         {"redrawn ALFA", "kept ALFA", "kept BETA", "Nyckeltal: ALFA", "ALFA"}},
        {"a drawing deleted",
         [](Desk& t) {
             // Delete goes to the active window, and the trend line is selected in this chart.
             t.chart(Desk::SecondAlfa).activate();
             // A failed assertion leaves only this lambda; the fates are still compared
             // afterwards.
             ASSERT_TRUE(t.frame().commands().run(CommandId::Delete));
         },
         {"kept ALFA", "redrawn ALFA", "kept BETA", "Nyckeltal: ALFA", "ALFA"},
         true},
        {"the other item's chart unlocked",
         [](Desk& t) { t.chart(Desk::LockedBeta).toggleLock(); },
         {"kept ALFA", "kept ALFA", "rebuilt ALFA", "Nyckeltal: ALFA", "ALFA"}},
        {"F5 in one chart",
         [](Desk& t) {
             // The key press goes to the active window, so the chart is activated first.
             t.chart(Desk::FirstAlfa).activate();
             t.user.press(Key::F5);
         },
         {"rebuilt ALFA", "kept ALFA", "kept BETA", "Nyckeltal: ALFA", "ALFA"}},
        {"a function that the charts run compiled anew",
         [](Desk& t) {
             // Stands for a function in use by the charts of both items, so the locked one is
             // rebuilt too.
             const FunctionUse function("Indikatorer", "Utveckling");
             ASSERT_TRUE(function);
             t.frame().broadcastChange(ChangeKind::Function, function.handle());
         },
         {"rebuilt ALFA", "rebuilt ALFA", "rebuilt BETA", "Nyckeltal: ALFA", "ALFA"}},
        {"a function that no chart runs compiled anew",
         [](Desk& t) {
             // The counterpart of the case above: the same broadcast with another function's
             // handle must leave the charts alone.
             const FunctionUse function("Indikatorer", "Stokastik");
             ASSERT_TRUE(function);
             t.frame().broadcastChange(ChangeKind::Function, function.handle());
         },
         {"kept ALFA", "kept ALFA", "kept BETA", "Nyckeltal: ALFA", "ALFA"}},
        {"notes changed",
         [](Desk& t) { t.frame().broadcastChange(ChangeKind::Rebuild); },
         {"rebuilt ALFA", "rebuilt ALFA", "rebuilt BETA", "Nyckeltal: ALFA", "ALFA"}},
        {"weeks in the active chart",
         [](Desk& t) {
             // ChartScope::Active applies to whichever chart is in front.
             t.chart(Desk::FirstAlfa).activate();
             t.frame().setChartPeriod(ChartPeriod::Week, ChartScope::Active);
         },
         {"rebuilt ALFA", "kept ALFA", "kept BETA", "Nyckeltal: ALFA", "ALFA"}},
        {"weeks in every chart",
         [](Desk& t) { t.frame().setChartPeriod(ChartPeriod::Week, ChartScope::All); },
         {"rebuilt ALFA", "rebuilt ALFA", "rebuilt BETA", "Nyckeltal: ALFA", "ALFA"}},
        {"lines in every chart",
         [](Desk& t) { t.frame().setChartGraphType(PriceStyle::Line, ChartScope::All); },
         {"rebuilt ALFA", "rebuilt ALFA", "rebuilt BETA", "Nyckeltal: ALFA", "ALFA"}},
    };
    for (const auto& [action, act, expected, drawing] : cases) {
        SCOPED_TRACE(action);
        // A new desk for each row, so that no level, lock or period carries over to the next.
        Desk desk;
        if (drawing)
            desk.drawInSecondChart();
        // Taken after the drawing is made, so that the drawing itself does not count as a change.
        desk.look();
        act(desk);
        EXPECT_EQ(desk.fates(), expected);
    }
}

TEST(OpenWindows, AnotherItemLeavesTheActiveChartInFrontOfTheKeyFigures) {
    for (const bool maximised : {false, true}) {
        SCOPED_TRACE(maximised ? "maximised" : "side by side");
        Desk desk;
        // The text viewer was opened last, so the chart has to be brought to the front first.
        desk.chart(Desk::FirstAlfa).activate();
        if (maximised)
            desk.chart(Desk::FirstAlfa).maximize();
        desk.frame().setCurrentItem("GAMMA");
        // The change of item rebuilds the chart, so the window is asked for anew instead of
        // through desk.chart().
        const auto* active = dynamic_cast<const MultiChart*>(desk.frame().activeDocument());
        ASSERT_TRUE(active) << desk.frame().activeDocument()->getTitle();
        EXPECT_EQ(active->mainItemCode(), "GAMMA");
        // The window in the old one's place must also take over whether it was maximised.
        EXPECT_EQ(active->isZoomed(), maximised);
    }
}

void Desk::drawInSecondChart() {
    // Draws a flat line through a point and clicks that point to select it. With right = 800 and
    // top = 20 the point is (720, 70) and the line runs from x = 680 to x = 760.
    MultiChart& second = chart(SecondAlfa);
    const VRectangle pane = second.firstPane()->bounds();
    const VLocation middle{pane.right - 80, pane.top + 50};
    second.activate();
    frame().chartTools().selectTool(ToolId::Segment);
    user.drag(second, {middle.x - 40, middle.y}, {middle.x + 40, middle.y});
    user.click(second, middle);
    // Delete is available once something is selected, so this stops a case whose line was missed
    // before it reports misleading fates.
    if (!second.canEdit(EditCommand::Delete))
        throw std::runtime_error("no drawing selected");
}

}  // namespace
}  // namespace morvalen

/*
 * Opens the windows that show news, notes, descriptions and object information, and checks which
 * of them follows the current item, which is reused and what a workspace brings back. Records go
 * into the database through addNews(), and the windows are then driven by commands or by calls on
 * the frame. Windows made with `new` belong to the frame and are found again in its documents(),
 * in the order of opening. Later tests cover fonts, printing, the best stored model and the
 * windows' icons.
 */
#include <gmock/gmock.h>

#include "app/charts/window/MultiChartGeneral.h"
#include "app/dialogs/choosers/GetVpr.h"
#include "app/matrices/info/InfoBrowser.h"
#include "app/matrices/info/InfoRecords.h"
#include "app/matrices/info/InfoViewer.h"
#include "app/matrices/info/ObjectInfo.h"
#include "app/models/functions/FunctionOperations.h"
#include "app/models/library/XPresentationFile.h"
#include "app/models/presentation/XPresentation.h"
#include "app/models/store/OptStore.h"
#include "app/shell/commands/CommandId.h"
#include "app/shell/documents/ModelEditor.h"
#include "app/workspace/PresBag.h"
#include "app/workspace/modellang/XModLangEditor.h"
#include "database/api/InfoCalls.h"
#include "platform/CodePage.h"
#include "platform/Numbers.h"
#include "platform/Path.h"
#include "platform/Strings.h"
#include "support/shell/RunningShell.h"

namespace morvalen {
namespace {

using Kind = InfoViewer::Kind;

class InfoWindows : public testing::Test, protected test::Shell {
protected:
    InfoWindows() {
        // Set before the start, so that ending the shell in a test raises no question.
        ini().setInt("Quexal", "ConfirmExit", 0);
        start().closeAllWindows(false);
        frame().setCurrentItem("ALFA");
        // Closed a second time because choosing an item can open a chart, and the tests count
        // documents from zero.
        frame().closeAllWindows(false);
    }

    // The title is also stored as the record's text, so a test can compare a viewer's text with
    // the title it gave. It is passed on without its length and must be null-terminated, as the
    // literals used here are. The default service is the one that the news tests look up.
    void addNews(std::string_view code, std::string_view date, std::string_view title, int service = 7) {
        InfoDataRec item{};
        copyText(code, item.objectCode);
        copyText(date, item.date);
        copyText(title, item.title);
        item.tag = service;
        ASSERT_TRUE(infoAdd(frame().context().infoSession(), &item, title.data()));
    }

    /// Enough of a picture's shapes to tell two pictures apart.
    static std::vector<std::string> outlines(const VIcon& icon) {
        std::vector<std::string> shapes;
        for (const art::Shape& shape : icon.shapes())
            shapes.push_back(formatText("%d %s %g %g %g %g", static_cast<int>(shape.kind), shape.text.c_str(),
                                        shape.x, shape.y, shape.width, shape.height));
        return shapes;
    }

    // Gives null both when there are too few documents and when the one at that place is another
    // kind of window, so callers check it before use. The index must not be negative.
    InfoViewer* viewer(int index) {
        const auto documents = frame().documents();
        return index < static_cast<int>(documents.size()) ? dynamic_cast<InfoViewer*>(documents[index].get())
                                                          : nullptr;
    }
};

TEST_F(InfoWindows, NewsGoesToTheLastUnlockedNewsViewerOrElseToANewOne) {
    addNews("ALFA", "2024-01-02", "Rapport");
    auto* first = new InfoViewer(frame(), Kind::News);
    auto* second = new InfoViewer(frame(), Kind::News);
    // Date, service and title together have to match the record added above, or the viewer would
    // have nothing to show.
    const QuickInfo item{Time::date(2024, 1, 2), 7, "Rapport"};

    frame().showNews("ALFA", item);
    // Of two unlocked viewers the later one takes the news, and the first stays empty.
    EXPECT_EQ(second->textEditor().getText(), "Rapport");
    EXPECT_EQ(first->itemCode(), "");

    // With both locked neither may change, so a third viewer is opened.
    first->setLocked(true);
    second->setLocked(true);
    frame().showNews("ALFA", item);
    ASSERT_EQ(frame().documents().size(), 3u);
    EXPECT_EQ(viewer(2)->kind(), Kind::News);
    EXPECT_EQ(viewer(2)->textEditor().getText(), "Rapport");
}

TEST_F(InfoWindows, TheDescriptionCommandBringsAnOpenViewerToTheTopUnchanged) {
    // The description is a record with this fixed date, title and service; only the item differs.
    addNews("ALFA", "1980-01-01", "COMPDESCR", 32);
    addNews("BETA", "1980-01-01", "COMPDESCR", 32);
    ASSERT_TRUE(frame().commands().run(CommandId::CompanyDescription));
    InfoViewer* description = viewer(0);
    ASSERT_NE(description, nullptr);
    EXPECT_EQ(description->getTitle(), "Bolagsbeskrivning - ALFA");
    EXPECT_EQ(description->textEditor().getText(), "COMPDESCR");

    // Puts another window in front, so that there is something for the command to bring the
    // description above.
    new InfoViewer(frame(), Kind::News);
    description->setLocked(true);  // keeps ALFA
    frame().setCurrentItem("BETA");
    // Unlocked after the item has changed, the viewer could now follow to BETA. The command still
    // only raises it, and it goes on showing ALFA.
    description->setLocked(false);
    ASSERT_TRUE(frame().commands().run(CommandId::CompanyDescription));
    EXPECT_EQ(frame().documents().size(), 2u);
    EXPECT_EQ(frame().activeDocument(), description);
    EXPECT_EQ(description->itemCode(), "ALFA");
}

TEST_F(InfoWindows, TheChoosersInformationShowsTheMarkedObjectInTheDescriptionAndThePopup) {
    addNews("BETA", "1980-01-01", "COMPDESCR", 32);
    ASSERT_TRUE(frame().commands().run(CommandId::CompanyDescription));
    ASSERT_TRUE(frame().commands().run(CommandId::ObjectInfo));
    InfoViewer* description = viewer(0);
    auto* popup = dynamic_cast<ObjectInfo*>(frame().objectInfoWindow());
    ASSERT_TRUE(description && popup);
    user.whenDialog([&](VDialog& dialog) {
        // Once the information button is pressed, marking a name updates both open windows while
        // the dialog is still up.
        user.click(dialog, GetVpr::Id::Information);
        user.choose(dialog, GetVpr::Id::Names, "BETA");
        EXPECT_EQ(description->itemCode(), "BETA");
        EXPECT_EQ(description->textEditor().getText(), "COMPDESCR");
        EXPECT_EQ(popup->code(), "BETA");
        user.click(dialog, cancelId);
    });
    // An empty code brings up the chooser. Cancelling it returns false and keeps ALFA as the
    // current item, even though the windows have shown BETA.
    EXPECT_FALSE(frame().setCurrentItem("", false));
    EXPECT_EQ(frame().getCurrentItem(), "ALFA");
}

TEST_F(InfoWindows, ALockedViewerKeepsItsObjectThroughTheNextItem) {
    // A list is needed for nextObject() to have somewhere to go. Windows that opening it brought
    // up are closed again, so that the viewer becomes document 0.
    frame().openObjectList(listPath());
    frame().closeAllWindows(false);
    ASSERT_TRUE(frame().commands().run(CommandId::OwnText));
    InfoViewer* text = viewer(0);
    ASSERT_NE(text, nullptr);
    const std::string item = frame().getCurrentItem();
    text->setLocked(true);
    frame().nextObject();
    EXPECT_NE(frame().getCurrentItem(), item);
    EXPECT_EQ(text->itemCode(), item);
}

TEST_F(InfoWindows, ThePopupFollowsTheItemAndAWorkspaceKeepsIt) {
    ASSERT_TRUE(frame().commands().run(CommandId::ObjectInfo));
    auto* popup = dynamic_cast<ObjectInfo*>(frame().objectInfoWindow());
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isShown());
    EXPECT_EQ(popup->code(), "ALFA");
    frame().setCurrentItem("BETA");
    EXPECT_EQ(popup->code(), "BETA");

    new InfoViewer(frame(), Kind::OwnText);
    auto* locked = new InfoViewer(frame(), Kind::News);
    // The item is opened before the lock is set, since a locked viewer keeps what it has.
    locked->openItem("GAMMA");
    locked->setLocked(true);
    const std::string file = path::join(frame().context().folders().workspace, "Info.QXW");
    ASSERT_TRUE(frame().windowBag().saveWorkspace(file));
    // The saved file is read back to see that the popup has a block of its own in it, apart from
    // the documents.
    ParameterBlock saved;
    ASSERT_TRUE(saved.readFile(file));
    ASSERT_NE(saved.block("Global"), nullptr);
    EXPECT_NE(saved.block("Global")->block("OBJECTINFO"), nullptr);

    frame().closeAllWindows(false);
    // Closing all windows left the popup alone, so the same command that opened it now hides it.
    // The window itself still exists.
    ASSERT_TRUE(frame().commands().run(CommandId::ObjectInfo));  // hides it
    EXPECT_FALSE(popup->isShown());
    frame().windowBag().loadWorkspace(file);
    ASSERT_EQ(frame().documents().size(), 2u);
    EXPECT_EQ(viewer(0)->kind(), Kind::OwnText);
    EXPECT_TRUE(viewer(1)->isLocked());
    EXPECT_EQ(viewer(1)->itemCode(), "GAMMA");
    // Asked for anew, as loading a workspace may have replaced the popup and left the old pointer
    // dangling.
    ASSERT_NE(frame().objectInfoWindow(), nullptr);
    EXPECT_TRUE(frame().objectInfoWindow()->isShown());

    // Without its block in the file, loading the workspace takes the popup away.
    saved.block("Global")->remove("OBJECTINFO");
    ASSERT_TRUE(saved.writeFile(file));
    frame().windowBag().loadWorkspace(file);
    EXPECT_EQ(frame().objectInfoWindow(), nullptr);
}

TEST_F(InfoWindows, TheBrowserCommandsOpenAndCloseAndAWorkspaceKeepsBoth) {
    CommandTable& commands = frame().commands();
    EXPECT_FALSE(commands.isChecked(CommandId::InfoBrowser));
    ASSERT_TRUE(commands.run(CommandId::InfoBrowser));
    ASSERT_TRUE(commands.run(CommandId::NotesBrowser));
    EXPECT_TRUE(commands.isChecked(CommandId::InfoBrowser));
    EXPECT_TRUE(commands.isChecked(CommandId::NotesBrowser));
    // The argument picks the browser: true for the notes, false for the information.
    auto* notes = dynamic_cast<InfoBrowser*>(frame().infoBrowser(true));
    ASSERT_NE(notes, nullptr);
    EXPECT_EQ(notes->getTitle(), "Anteckningar");

    const std::string file = path::join(frame().context().folders().workspace, "Browsers.QXW");
    ASSERT_TRUE(frame().windowBag().saveWorkspace(file));
    // The command is a switch, so a second run closes the browser. It is closed after saving,
    // which means that loading has to open it again.
    ASSERT_TRUE(commands.run(CommandId::InfoBrowser));
    EXPECT_EQ(frame().infoBrowser(false), nullptr);
    EXPECT_FALSE(commands.isChecked(CommandId::InfoBrowser));

    frame().windowBag().loadWorkspace(file);
    ASSERT_NE(frame().infoBrowser(false), nullptr);
    ASSERT_NE(frame().infoBrowser(true), nullptr);
    EXPECT_EQ(frame().infoBrowser(false)->getTitle(), "Informationsläsare"_1252);
    // The notes browser was still open when the workspace was loaded. Two documents and not three
    // show that it was replaced, not added to.
    EXPECT_EQ(frame().documents().size(), 2u);
}

TEST_F(InfoWindows, AFontChosenInAViewerOrABrowserIsTheOneTheNextViewerTakes) {
    auto* first = new InfoViewer(frame(), Kind::News);
    // The font dialog's answer has to be ready before chooseFont() asks for it.
    user.answerFont(VFont("Liberation Mono", 12, true));
    first->chooseFont();
    EXPECT_EQ(first->textEditor().font().getPointSize(), 12);
    EXPECT_EQ(ini().getString("LastStatus", "InfoFont"), "Liberation Mono");
    EXPECT_EQ(ini().getString("LastStatus", "InfoPoint"), "12");
    EXPECT_EQ(ini().getString("LastStatus", "InfoBold"), "1");
    EXPECT_EQ(ini().getString("LastStatus", "InfoItalic"), "0");

    ASSERT_TRUE(frame().commands().run(CommandId::InfoBrowser));
    auto* browser = dynamic_cast<InfoBrowser*>(frame().infoBrowser(false));
    ASSERT_NE(browser, nullptr);
    user.answerFont(VFont("Liberation Serif", 14, false, true));
    browser->chooseFont();
    auto* second = new InfoViewer(frame(), Kind::News);
    EXPECT_EQ(second->textEditor().font().faceName(), "Liberation Serif");
    EXPECT_EQ(second->textEditor().font().getPointSize(), 14);
    EXPECT_TRUE(second->textEditor().font().isItalic());
    // The first font was bold and the second is not: the later choice replaces the whole font and
    // is not merged with the earlier one.
    EXPECT_FALSE(second->textEditor().font().isBold());
}

TEST_F(InfoWindows, ANewNoteReloadsTheOpenBrowsers) {
    ASSERT_TRUE(frame().commands().run(CommandId::NotesBrowser));
    auto* notes = dynamic_cast<InfoBrowser*>(frame().infoBrowser(true));
    ASSERT_NE(notes, nullptr);
    EXPECT_EQ(notes->model().rowCount(), 0);
    // A record with this service is one that the notes browser lists.
    addNews("ALFA", "2024-01-02", "Min anteckning", 30);
    // Adding the record does not by itself reach an open browser; the broadcast makes it read its
    // rows again.
    frame().broadcastChange(ChangeKind::Rebuild);
    EXPECT_EQ(notes->model().rowCount(), 1);
}

TEST_F(InfoWindows, ABrowserPrintsTheCurrentItemInAViewerThatClosesAfter) {
    addNews("ALFA", "2024-01-02", "Min anteckning", 30);
    ASSERT_TRUE(frame().commands().run(CommandId::NotesBrowser));
    DocumentWindow* notes = frame().infoBrowser(true);
    ASSERT_NE(notes, nullptr);
    ASSERT_TRUE(notes->canPrint());
    notes->print();
    EXPECT_EQ(world.printedPages(1), 1);
    EXPECT_THAT(world.printedText(1), testing::HasSubstr("Min anteckning"));
    // The browser prints through a viewer opened for the purpose, which is gone again by now, so
    // only the browser is left.
    EXPECT_EQ(frame().documents().size(), 1u);

    // A news viewer that was open already takes the item, and stays.
    auto* news = new InfoViewer(frame(), Kind::News);
    // The news viewer opened last is in front; the browser is brought back there before it prints.
    notes->bringToTop();
    notes->print();
    EXPECT_EQ(world.printedPages(2), 1);
    ASSERT_EQ(frame().documents().size(), 2u);
    EXPECT_EQ(news->itemCode(), "ALFA");
}

/// Whether some node of the block, or of a block in it, holds the text under that name.
bool holdsText(const ParameterBlock& block, std::string_view name, std::string_view text) {
    for (const ParameterBlock::Node& node : block) {
        // Blocks are searched to the bottom before the next node is looked at, and the first match
        // ends the search. A block's own name is not compared.
        if (const ParameterBlock* inner = node.asBlock()) {
            if (holdsText(*inner, name, text))
                return true;
        } else if (node.name == name && block.textOr(name) == text) {
            return true;
        }
    }
    return false;
}

TEST_F(InfoWindows, TheBestWeekModelOpensOnWeeksAndThePreferredTypesStay) {
    const std::vector<std::unique_ptr<XPresentation>> optimisable =
        XPresentationFile::instance().loadAll(true);
    ASSERT_FALSE(optimisable.empty());
    // Whichever model comes first in the library will do, since the test stores an optimum for it
    // itself.
    const std::string model = optimisable.front()->getOptName();
    const OptStore store = programOptStore();
    const StdParameter parameter[1]{};
    const OptValue value[]{{14, true}};
    ASSERT_TRUE(optSetStdParams(store, model, parameter));
    // The optimum is stored for ALFA on the week scale alone, which is why the day command stays
    // disabled below. The model number is dereferenced unchecked, so the store must know the model
    // by then.
    ASSERT_TRUE(storeOptimalParameters(
        store, {"ALFA", *optModelNumber(store, model), optTimeScale(ChartPeriod::Week), 1},
        Time::date(2020, 1, 2), Time::date(2024, 1, 2), value, 12));
    // Copied before the command runs, to show that opening the best model leaves the user's
    // preferred types as they were.
    const auto preferred = frame().context().economicSettings().parameterTypes;

    CommandTable& commands = frame().commands();
    EXPECT_FALSE(commands.isEnabled(CommandId::BestModelDay));
    ASSERT_TRUE(commands.isEnabled(CommandId::BestModelWeek));
    ASSERT_TRUE(commands.run(CommandId::BestModelWeek));
    EXPECT_TRUE(world.takeMessages().empty());
    ASSERT_EQ(frame().documents().size(), 1u);
    auto* chart = dynamic_cast<MultiChartGeneral*>(frame().documents().front().get());
    ASSERT_NE(chart, nullptr);
    // The period may lie in a nested block of the chart's specification, so the whole tree is
    // searched.
    EXPECT_TRUE(holdsText(chart->getSpec(), "DateType", "Week"));
    EXPECT_EQ(frame().context().economicSettings().parameterTypes, preferred);

    // Nothing is stored for BETA: the command is disabled, and a direct call that bypasses it
    // returns false.
    frame().setCurrentItem("BETA");
    EXPECT_FALSE(commands.isEnabled(CommandId::BestModelWeek));
    EXPECT_FALSE(frame().runBestModel(ChartPeriod::Week));
}

TEST_F(InfoWindows, AViewerHasThePictureOfTheEditorsOfModels) {
    // The model has to exist before the language editor below is opened on it by name and group.
    ASSERT_TRUE(createModelFunction("Indikatorer", "Fixpunkt", true, Feedback::Silent));
    const auto* viewer = new InfoViewer(frame(), Kind::OwnText);
    const auto* editor = new ModelEditor(frame(), "noname.qxp", ModelEditor::Kind::AutoPilot);
    const auto* modelLanguage = new XModLangEditor("Fixpunkt", "Indikatorer");
    // Checked first, because two empty icons have equal outlines and would pass the comparisons
    // that follow.
    EXPECT_FALSE(viewer->icon().isEmpty());
    EXPECT_EQ(outlines(viewer->icon()), outlines(editor->icon()));
    EXPECT_EQ(outlines(viewer->icon()), outlines(modelLanguage->icon()));
}

}  // namespace
}  // namespace morvalen

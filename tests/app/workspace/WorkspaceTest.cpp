/*
 * Saves the open windows to a workspace file, reads it back as a parameter block, often edits it,
 * and loads it again to see which windows return. The fixture opens two charts before the test
 * body, and its saved() both writes the file and gives the bag its name. SingleBlock opens one
 * block at a time with recorders in place of the window restorers, so it tests which kind is
 * chosen and not the windows themselves.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>

#include "app/charts/axes/XScale.h"
#include "app/charts/window/MultiChart.h"
#include "app/models/library/XPresentationFile.h"
#include "app/models/presentation/XPresentation.h"
#include "app/models/store/OptStore.h"
#include "app/workspace/WindowKinds.h"
#include "platform/File.h"
#include "support/ui/User.h"
#include "support/workspace/Desk.h"

namespace morvalen {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Workspace : public testing::Test, protected test::Desk {
protected:
    // The first chart follows the frame's current item, ALFA at the start, and the second is given
    // BETA. Expectations on chartItems(), MultiChart1 and MultiChart2 rest on this order.
    Workspace() {
        bag.openModel();
        bag.openModel(ModelName{}, {.item = "BETA"});
    }

    [[nodiscard]] ParameterBlock saved() {
        ParameterBlock root;
        // The folder in the given name is dropped: the file is expected in the workspace folder.
        // The bag's name becomes Mine.QXW as a side effect.
        EXPECT_TRUE(bag.saveWorkspace("/elsewhere/Mine.QXW"));
        EXPECT_TRUE(root.readFile(file));
        return root;
    }
    [[nodiscard]] std::string profile() const {
        return context.ini().getString("LastStatus", "CurrentProfile");
    }

    test::User user;
    const std::string file = context.folders().workspace + "Mine.QXW";
};

TEST_F(Workspace, ComesBackWithItsWindowsOfEveryKind) {
    std::vector<std::string> restored;
    bag.services.saveLayout = [](ParameterBlock& layout) { layout.setInt("tbv", 1); };
    // Gives 1 for the saved value without placement and would give 11 with it, so one string shows
    // both.
    bag.services.restoreLayout = [&](const ParameterBlock& layout, bool withPlacement) {
        restored.push_back("layout " + std::to_string(layout.intOr("tbv") + 10 * withPlacement));
    };
    bag.windowKinds[WindowKind::ModelEditor] = {
        [](DocumentWindow& document) -> std::optional<ParameterBlock> {
            if (document.isChart())
                return std::nullopt;
            ParameterBlock state;
            state.setText("Title", document.getTitle());
            return state;
        },
        [&](const ParameterBlock& state) { restored.push_back(state.textOr("Title")); }};
    new DocumentWindow({}, window, 0, "editor");
    const auto trial = XPresentationFile::instance().loadPresentation("Modeller", "Kursdiagram");
    // Run with a false last argument, this chart gets no block in the file. The best model test
    // passes true there, and its chart is saved as MultiChart3.
    ASSERT_TRUE(runPresentation(*trial, {}, false, false));

    std::vector<std::string> names;
    for (const auto& node : saved())
        names.push_back(node.name);
    EXPECT_THAT(names, ElementsAre("Global", "MultiChart1", "MultiChart2", "ModelEditor1"));
    EXPECT_EQ(bag.getName(), "Mine.QXW");

    // With the current item moved to BETA, the connected chart must return with BETA and not with
    // the ALFA it was saved with.
    frame.setCurrentItem("BETA");
    ASSERT_TRUE(bag.loadWorkspace(file));
    EXPECT_THAT(chartItems(), ElementsAre("BETA", "BETA"));
    EXPECT_TRUE(charts()[0]->isItemConnected());
    EXPECT_THAT(restored, ElementsAre("editor", "layout 1"));
    // After a load the bag's name is the path as given, while the profile holds the bare name of a
    // file in the workspace folder. A file from elsewhere keeps its full path in the profile.
    EXPECT_EQ(bag.getName(), file);
    EXPECT_EQ(profile(), "Mine.QXW");
    EXPECT_THAT(world.takeMessages(), IsEmpty());

    window.closeAllWindows(false);
    EXPECT_EQ(bag.getName(), "");
}

TEST_F(Workspace, ABadFileLeavesTheWindowsOpen) {
    // Copied, since the block belongs to the temporary that saved() returns.
    ParameterBlock chartFile = *saved().block("MultiChart1");
    const std::string whole = world.read(file);
    const auto before = charts();
    // Half a file, an empty one, and a readable block file that holds a chart and not a workspace.
    // Comparing the chart pointers shows that the windows were left alone, not closed and
    // reopened.
    for (const std::string& bytes :
         {whole.substr(0, whole.size() / 2), std::string(), *chartFile.writeBinary()}) {
        EXPECT_FALSE(bag.loadWorkspace(world.write("bad.qxw", bytes)));
        EXPECT_EQ(world.takeMessages().size(), 1u);
        EXPECT_EQ(charts(), before);
        EXPECT_EQ(bag.getName(), "Mine.QXW");
    }
}

TEST_F(Workspace, APipeInPlaceOfAWorkspaceOrChartIsRefusedAtOnce) {
    for (const std::string name : {"pipe.qxw", "pipe.qxc"}) {
        // Opening a pipe for reading blocks until a writer opens it, so a loader that did not
        // check the kind of file first would hang here.
        ASSERT_EQ(mkfifo(world.path(name).c_str(), 0600), 0);
        EXPECT_FALSE(name.ends_with(".qxw") ? bag.loadWorkspace(world.path(name))
                                            : bag.openChartFile(world.path(name)) != nullptr);
        EXPECT_EQ(world.takeMessages().size(), 1u) << name;
    }
}

TEST_F(Workspace, AFailedSaveChangesNoName) {
    ASSERT_TRUE(bag.saveWorkspace("First.QXW"));
    // A folder at the file's own path makes the write fail.
    files::createFolders(file);
    EXPECT_FALSE(bag.saveWorkspace(file));
    EXPECT_EQ(world.takeMessages().size(), 1u);
    EXPECT_EQ(bag.getName(), "First.QXW");
    EXPECT_EQ(profile(), "First.QXW");
}

TEST_F(Workspace, AnEmptyChartIsSkippedAndAGapEndsTheKind) {
    ParameterBlock root = saved();
    // The copy is taken before MultiChart1 is replaced by an empty block. Loading then skips 1,
    // opens 2, finds no 3 and stops, so 4 stays unopened. The message counts PriceList1 but
    // neither of those charts.
    root.setBlock("MultiChart4", *root.block("MultiChart1"));
    root.addBlock("MultiChart1");
    root.addBlock("PriceList1");
    const std::string elsewhere = world.write("other.qxw", *root.writeBinary());
    ASSERT_TRUE(bag.loadWorkspace(elsewhere));
    EXPECT_THAT(chartItems(), ElementsAre("BETA"));
    EXPECT_THAT(world.takeMessages(), ElementsAre("1 fönster kan inte visas i den här versionen."_1252));
    EXPECT_EQ(profile(), elsewhere);
}

TEST_F(Workspace, WindowsThatCannotBeShownSurviveASaveButStayOutOfTheNextWorkspace) {
    ParameterBlock root = saved();
    root.addBlock("PriceList1").setText("Item", "ALFA");
    ASSERT_TRUE(root.writeFile(file));
    ASSERT_TRUE(bag.loadWorkspace(file));
    // The block of a window that cannot be shown is carried along and written back by the next
    // save, until closing all windows drops it.
    EXPECT_EQ(world.takeMessages().size(), 1u);
    EXPECT_EQ(saved().ensureBlock("PriceList1").textOr("Item"), "ALFA");

    window.closeAllWindows(false);
    bag.openModel();
    EXPECT_FALSE(saved().contains("PriceList1"));
}

TEST_F(Workspace, ABestModelChartComesBackWithWhatTheUserSetInIt) {
    const std::string model = defaultOptName("Korsande medelvärden"_1252, "Handelsmodeller");
    const OptStore store = programOptStore();
    // Two ranges for the two values, 5 and 30. The values must be stored before the chart is run,
    // and the 1 that ends their key matches storedParamType below.
    const StdParameter ranges[2]{};
    const OptValue values[]{{5, true}, {30, true}};
    ASSERT_TRUE(optSetStdParams(store, model, ranges));
    ASSERT_TRUE(storeOptimalParameters(store, {"ALFA", *optModelNumber(store, model), 0, 1},
                                       Time::date(2020, 1, 2), Time::date(2024, 1, 2), values, 12));
    const auto presentation = XPresentationFile::instance().findByOptName(model);
    ASSERT_TRUE(presentation);
    ASSERT_TRUE(runPresentation(*presentation, {.item = "ALFA", .bestModelMark = true, .storedParamType = 1},
                                false, true));
    auto& chart = dynamic_cast<MultiChart&>(*charts().back());
    chart.firstPane()->setVolumeAtPrice(true);
    ASSERT_TRUE(chart.firstPane()->showsVolumeAtPrice());
    // Toggled away from whatever the default is, so a chart that merely opened afresh would fail
    // the check below.
    const bool guards = !chart.showsGuards();
    chart.toggleShowGuards();
    chart.setSignalDisplay({.show = true, .sellShadow = true, .buySign = "B", .sellSign = "X"});
    chart.getXScale()->setBarWidth(9);
    EXPECT_EQ(saved().block("MultiChart3")->block("User")->intOr("ssm"), 1);

    // The chart opens as an ordinary one and then changes to the item's best model, which is still this one.
    ASSERT_TRUE(bag.loadWorkspace(file));
    // Loading has replaced the windows, so the earlier chart reference must not be used again. The
    // checks also show that the change to the best model leaves the user's settings in place.
    auto& again = dynamic_cast<MultiChart&>(*charts().back());
    EXPECT_TRUE(again.isBestModel());
    EXPECT_EQ(again.getTitle(), "Bästa modell - Alfa, serie B : Korsande medelvärden"_1252);
    EXPECT_TRUE(again.firstPane()->showsVolumeAtPrice());
    EXPECT_EQ(again.showsGuards(), guards);
    EXPECT_TRUE(again.signalDisplay().sellShadow);
    EXPECT_EQ(again.signalDisplay().buySign, "B");
    EXPECT_EQ(again.signalDisplay().sellSign, "X");
    EXPECT_EQ(again.getXScale()->barWidth(), 9);
    EXPECT_THAT(world.takeMessages(), IsEmpty());
}

/// Every file and folder below the root, followed through no link.
std::vector<std::string> treeOf(const std::string& root) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
        names.push_back(entry.path().native());
    // Directory iteration has no set order, and the lists are compared element by element.
    std::ranges::sort(names);
    return names;
}

TEST_F(Workspace, FollowsNoLinkOutOfTheUsersFolders) {
    const std::string pictures = world.path("pics/");
    files::createFolders(pictures);
    context.ini().setString("LastStatus", "PicPath", pictures);
    ParameterBlock root = saved();
    // Both links begin with the picture folder, but this one climbs out of it through "..", so
    // comparing the start of the path would not be enough.
    root.block("MultiChart1")->block("User")->setText("Link", pictures + "../elsewhere.bmp");
    root.block("MultiChart2")->block("User")->setText("Link", pictures + "BETA.BMP");
    ASSERT_TRUE(root.writeFile(file));
    std::vector<std::string> before = treeOf(world.root());

    ASSERT_TRUE(bag.loadWorkspace(file));
    // The charts are painted before the folders are compared, so a picture written while drawing
    // is caught too. BETA.BMP must be the one new file.
    for (MultiChartGeneral* chart : charts())
        chart->repaintAll();
    EXPECT_EQ(world.takeMessages().size(), 1U);
    before.push_back(pictures + "BETA.BMP");
    std::ranges::sort(before);
    EXPECT_EQ(treeOf(world.root()), before);

    root = saved();
    // The refused link is gone from the saved chart, so the second load has nothing to report.
    EXPECT_FALSE(root.block("MultiChart1")->block("User")->contains("Link"));
    ASSERT_TRUE(bag.loadWorkspace(file));
    EXPECT_EQ(charts().back()->pictureName(), pictures + "BETA.BMP");
    EXPECT_THAT(world.takeMessages(), IsEmpty());
}

TEST_F(Workspace, ASingleBlockOpensByItsName) {
    ParameterBlock block = *saved().block("MultiChart2");
    // The name need only begin with the kind, in any case and without a number. Chart lacks that
    // beginning and is refused.
    block.setName("multichart of mine");
    EXPECT_TRUE(bag.openWindowFromBlock(block));
    block.setName("Chart");
    EXPECT_FALSE(bag.openWindowFromBlock(block));
    EXPECT_THAT(chartItems(), ElementsAre("ALFA", "BETA", "BETA"));
}

/// Every kind of window a workspace keeps, restored by a recorder of its kind and the block's "LABEL".
class SingleBlock : public Workspace {
protected:
    SingleBlock() {
        // Replaces the handlers for the whole list of names, so no real restorer runs. The savers
        // return nullopt because these tests save nothing.
        for (const auto& [kind, stem] : windowKindNames())
            bag.windowKinds[kind] = {[](DocumentWindow&) { return std::optional<ParameterBlock>(); },
                                     [this, stem](const ParameterBlock& block) {
                                         opened.push_back(std::string(stem) + " " + block.textOr("LABEL"));
                                         new DocumentWindow({}, window, 0, block.textOr("LABEL"));
                                     }};
    }

    std::vector<std::string> opened;
};

TEST_F(SingleBlock, OpensOnlyTheWindowsThatItsListNamesAndAnOptionTableByItsType) {
    // Type 10 turns both KeyValue1 and PriceList1 into an option table, while the name
    // OptionMatrix1 without that type opens nothing. NewModelEditor1 contains the name ModelEditor
    // but must be matched to its own kind.
    const struct {
        const char* name;
        int type;
        const char* opens;  // null: the name is not one of the list
    } cases[] = {
        {"MultiChart7", 0, "MultiChart"},
        {"modeleditor1", 0, "ModelEditor"},
        {"NewModelEditor1", 0, "NewModelEditor"},
        {"KeyValueList1", 10, "KeyValueList"},  // the name is tested before the type
        {"KeyValue1", 10, "OptionMatrix"},
        {"KeyValue1", 0, nullptr},
        {"PriceList1", 10, "OptionMatrix"},
        {"PriceList1", 0, "PriceList"},
        {"SignalMatrix2", 0, "SignalMatrix"},
        {"OptionMatrix1", 0, nullptr},
        {"POptDBMatrix1", 0, nullptr},
        {"BestMatrix1", 0, nullptr},
        {"BestCollMatrix1", 0, nullptr},
        {"InfoViewern1", 0, nullptr},
        {"ModelSheetMatrix1", 0, nullptr},
    };
    for (const auto& [name, type, opens] : cases) {
        opened.clear();
        ParameterBlock block;
        block.setName(name);
        if (type != 0)
            block.setInt("TYPE", type);
        EXPECT_EQ(bag.openWindowFromBlock(block), opens != nullptr) << name;
        // These blocks have no LABEL, so the record is the kind and a trailing space, as in
        // "PriceList ".
        const std::vector<std::string> expected =
            opens ? std::vector<std::string>{std::string(opens) + " "} : std::vector<std::string>();
        EXPECT_EQ(opened, expected) << name << " " << type;
    }
}

TEST_F(SingleBlock, AnOptionTableOfTheTableListOpensFromItsFileInTheTableFolder) {
    const std::string& folder = context.folders().matrix;
    ParameterBlock table;
    table.setInt("TYPE", 10);
    table.setText("LABEL", "Test4");
    table.setInt("fLocked", 0);
    ASSERT_TRUE(table.writeFile(folder + "TEST401.QXT"));
    // This is a proper table too, so when its full path is refused below, the reason is where it
    // lies.
    ASSERT_TRUE(table.writeFile(world.path("OUTSIDE.QXT")));

    ParameterBlock entry;
    entry.setName("Test4");
    entry.setText("LABEL", "Entry");
    entry.setText("FILE", "TEST401.QXT");
    entry.setInt("TYPE", 10);
    EXPECT_TRUE(bag.openWindowFromBlock(entry));
    // The label is the one inside the file, not the Entry of the list.
    EXPECT_THAT(opened, ElementsAre("OptionMatrix Test4"));
    EXPECT_EQ(frame.statusTexts.back(), "Test4");

    // The list may come from anywhere, but what it names is read only from the table folder.
    for (const std::string& elsewhere :
         {std::string("../OUTSIDE.QXT"), world.path("OUTSIDE.QXT"), std::string("NONE.QXT")}) {
        entry.setText("FILE", elsewhere);
        // True means that the entry was recognised, not that a window opened: these names give one
        // message each and add nothing to opened.
        EXPECT_TRUE(bag.openWindowFromBlock(entry));
        EXPECT_EQ(world.takeMessages().size(), 1U) << elsewhere;
    }
    EXPECT_THAT(opened, ElementsAre("OptionMatrix Test4"));

    // Without FILE the entry itself is taken as the table, so its own label is recorded.
    entry.remove("FILE");
    EXPECT_TRUE(bag.openWindowFromBlock(entry));
    EXPECT_THAT(opened, ElementsAre("OptionMatrix Test4", "OptionMatrix Entry"));
}

}  // namespace
}  // namespace morvalen

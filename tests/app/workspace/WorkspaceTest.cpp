#include <gmock/gmock.h>

#include <filesystem>

#include "app/charts/window/MultiChartGeneral.h"
#include "app/models/library/XPresentationFile.h"
#include "platform/File.h"
#include "support/ui/User.h"
#include "support/workspace/Desk.h"

namespace morvalen {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Workspace : public testing::Test, protected test::Desk {
protected:
    Workspace() {
        bag.openModel();
        bag.openModel(ModelName{}, {.item = "BETA"});
    }

    [[nodiscard]] ParameterBlock saved() {
        ParameterBlock root;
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
    ASSERT_TRUE(runPresentation(*trial, {}, false, false));

    std::vector<std::string> names;
    for (const auto& node : saved())
        names.push_back(node.name);
    EXPECT_THAT(names, ElementsAre("Global", "MultiChart1", "MultiChart2", "ModelEditor1"));
    EXPECT_EQ(bag.getName(), "Mine.QXW");

    frame.setCurrentItem("BETA");
    ASSERT_TRUE(bag.loadWorkspace(file));
    EXPECT_THAT(chartItems(), ElementsAre("BETA", "BETA"));
    EXPECT_TRUE(charts()[0]->isItemConnected());
    EXPECT_THAT(restored, ElementsAre("editor", "layout 1"));
    EXPECT_EQ(bag.getName(), file);
    EXPECT_EQ(profile(), "Mine.QXW");
    EXPECT_THAT(world.takeMessages(), IsEmpty());

    window.closeAllWindows(false);
    EXPECT_EQ(bag.getName(), "");
}

TEST_F(Workspace, ABadFileLeavesTheWindowsOpen) {
    ParameterBlock chartFile = *saved().block("MultiChart1");
    const std::string whole = world.read(file);
    const auto before = charts();
    for (const std::string& bytes :
         {whole.substr(0, whole.size() / 2), std::string(), *chartFile.writeBinary()}) {
        EXPECT_FALSE(bag.loadWorkspace(world.write("bad.qxw", bytes)));
        EXPECT_EQ(world.takeMessages().size(), 1u);
        EXPECT_EQ(charts(), before);
        EXPECT_EQ(bag.getName(), "Mine.QXW");
    }
}

TEST_F(Workspace, AFailedSaveChangesNoName) {
    ASSERT_TRUE(bag.saveWorkspace("First.QXW"));
    files::createFolders(file);
    EXPECT_FALSE(bag.saveWorkspace(file));
    EXPECT_EQ(world.takeMessages().size(), 1u);
    EXPECT_EQ(bag.getName(), "First.QXW");
    EXPECT_EQ(profile(), "First.QXW");
}

TEST_F(Workspace, AnEmptyChartIsSkippedAndAGapEndsTheKind) {
    ParameterBlock root = saved();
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
    EXPECT_EQ(world.takeMessages().size(), 1u);
    EXPECT_EQ(saved().ensureBlock("PriceList1").textOr("Item"), "ALFA");

    window.closeAllWindows(false);
    bag.openModel();
    EXPECT_FALSE(saved().contains("PriceList1"));
}

/// Every file and folder below the root, followed through no link.
std::vector<std::string> treeOf(const std::string& root) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
        names.push_back(entry.path().native());
    std::ranges::sort(names);
    return names;
}

TEST_F(Workspace, FollowsNoLinkOutOfTheUsersFolders) {
    const std::string pictures = world.path("pics/");
    files::createFolders(pictures);
    context.ini().setString("LastStatus", "PicPath", pictures);
    ParameterBlock root = saved();
    root.block("MultiChart1")->block("User")->setText("Link", pictures + "../elsewhere.bmp");
    root.block("MultiChart2")->block("User")->setText("Link", pictures + "BETA.BMP");
    ASSERT_TRUE(root.writeFile(file));
    std::vector<std::string> before = treeOf(world.root());

    ASSERT_TRUE(bag.loadWorkspace(file));
    for (MultiChartGeneral* chart : charts())
        chart->repaintAll();
    EXPECT_EQ(world.takeMessages().size(), 1U);
    before.push_back(pictures + "BETA.BMP");
    std::ranges::sort(before);
    EXPECT_EQ(treeOf(world.root()), before);

    root = saved();
    EXPECT_FALSE(root.block("MultiChart1")->block("User")->contains("Link"));
    ASSERT_TRUE(bag.loadWorkspace(file));
    EXPECT_EQ(charts().back()->pictureName(), pictures + "BETA.BMP");
    EXPECT_THAT(world.takeMessages(), IsEmpty());
}

TEST_F(Workspace, ASingleBlockOpensByItsName) {
    ParameterBlock block = *saved().block("MultiChart2");
    block.setName("multichart of mine");
    EXPECT_TRUE(bag.openWindowFromBlock(block));
    block.setName("Chart");
    EXPECT_FALSE(bag.openWindowFromBlock(block));
    EXPECT_THAT(chartItems(), ElementsAre("ALFA", "BETA", "BETA"));
}

}  // namespace
}  // namespace morvalen

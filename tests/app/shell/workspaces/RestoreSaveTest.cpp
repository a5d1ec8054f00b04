// A workspace that the program saved comes back as it was: restoring it and saving it again writes every
// block as the first save wrote it.
#include <gmock/gmock.h>

#include <functional>
#include <ranges>

#include "app/charts/window/MultiChart.h"
#include "app/dialogs/XGetValueDialog.h"
#include "app/matrices/window/MatrixMdiView.h"
#include "app/models/functions/FunctionOperations.h"
#include "app/shell/documents/ModelEditor.h"
#include "app/shell/frame/KelmarView.h"
#include "app/shell/menus/MainMenu.h"
#include "app/shell/script/AutoPilot.h"
#include "app/workspace/PresBag.h"
#include "app/workspace/modellang/XModLangEditor.h"
#include "foundation/ui/menu/VMenu.h"
#include "platform/CodePage.h"
#include "platform/File.h"
#include "support/shell/RunningShell.h"

namespace morvalen {
namespace {

/// A model function's handle and a profit test's temporary file belong to the run that made them.
bool belongsToTheRun(const ParameterBlock::Node& node) {
    return (node.name == "Handle" && node.tag == 800) || (node.name == "Filename" && node.tag == 1308);
}

/// Each leaf of the block as "path tag=value", in the order of the block, to show where two blocks differ.
std::vector<std::string> leaves(const ParameterBlock& block, const std::string& path = {}) {
    std::vector<std::string> lines;
    for (const ParameterBlock::Node& node : block) {
        if (belongsToTheRun(node))
            continue;
        const std::string name = path + "/" + node.name;
        if (const auto* sub = std::get_if<std::shared_ptr<ParameterBlock>>(&node.value)) {
            std::ranges::move(leaves(**sub, name), std::back_inserter(lines));
            continue;
        }
        std::string value;
        if (const auto number = std::get_if<std::int32_t>(&node.value))
            value = std::to_string(*number);
        else if (const auto real = std::get_if<float>(&node.value))
            value = std::to_string(*real);
        else if (const auto time = std::get_if<Time>(&node.value))
            value = time->formatDate();
        else
            value = std::string(*node.asText());
        lines.push_back(name + " " + std::to_string(node.tag) + "=" + value);
    }
    return lines;
}

/// The lines of each side that the other lacks, marked "-" and "+".
std::vector<std::string> changes(const std::vector<std::string>& before,
                                 const std::vector<std::string>& after) {
    std::vector<std::string> changed;
    for (const std::string& line : before)
        if (std::ranges::find(after, line) == after.end())
            changed.push_back("-" + line);
    for (const std::string& line : after)
        if (std::ranges::find(before, line) == before.end())
            changed.push_back("+" + line);
    return changed;
}

class RestoreSave : public testing::Test, protected test::Shell {
protected:
    RestoreSave() : test::Shell({.sampleMarket = true}) {
        ini().setString("LastStatus", "CurrentSet", "TRE.qxs");
        ini().setString("LastStatus", "CurrentItem", "ALFA");
        ini().setInt("Quexal", "ConfirmExit", 0);
        start();
    }

    void script(std::string_view source) {
        runAutoPilot(frame(), world.write("open.qxp", source));
        user.settle();
    }

    [[nodiscard]] ParameterBlock saved(const std::string& name) {
        ParameterBlock root;
        EXPECT_TRUE(frame().windowBag().saveWorkspace(name));
        EXPECT_TRUE(root.readFile(frame().context().folders().workspace + name));
        return root;
    }

    Portfolio list{listPath()};
};

/// A block of the workspace by its path, such as "Global/StockList".
const ParameterBlock* blockAt(const ParameterBlock& root, std::string_view path) {
    const ParameterBlock* block = &root;
    for (const auto part : std::views::split(path, '/'))
        if (block)
            block = block->block(std::string_view(part.begin(), part.end()));
    return block;
}

TEST_F(RestoreSave, EveryKindOfWindowIsWrittenAsItWasRead) {
    PresBag& bag = frame().windowBag();
    const std::string function = "Fixpunkt";
    ASSERT_TRUE(createModelFunction("Indikatorer", function, true, Feedback::Silent));
    const struct {
        const char* block;
        std::function<void()> open;
    } kinds[] = {
        {"MultiChart1", [&] { bag.openModel(ModelName{}, {.item = "BETA"}); }},
        {"ModelEditor1", [&] { new ModelEditor(frame(), "Exempel.qxp", ModelEditor::Kind::AutoPilot); }},
        {"NewModelEditor1", [&] { new XModLangEditor(function, "Indikatorer"); }},
        {"POptDBMatrix1",
         [&] {
             script(
                 "LoadSet TRE.qxs\nPAROPT REMOVEMODELS\nPAROPT REMOVEOBJS\nPAROPT ADDMODELS,Kursband\n"
                 "PAROPT USESET,0\nPAROPT ADDCURRENT\nPAROPT TABLE,0\nPAROPT");
             user.whenDialog([&](VDialog& dialog) {
                 user.choose(dialog, XGetValueDialog::valueId, "Kursband - Handelsmodeller");
                 user.click(dialog, okId);
             });
             script("TableSet PAROPTTABLE");
         }},
        {"BestMatrix1", [&] { script("TableSet BESTTABLE"); }},
        {"BestCollMatrix1", [&] { script("TableSet BESTCOLLECTW"); }},
        {"KeyValueList1", [&] { frame().commands().run(CommandId::SizeFigures); }},
        {"KeyValue1", [&] { frame().commands().run(CommandId::ItemKeyFigures); }},
        {"InfoViewern1", [&] { frame().commands().run(CommandId::CompanyDescription); }},
        {"OptionMatrix1",
         [&] {
             VPopupMenu menu;
             frame().mainMenu().optionTables().fill(menu);  // which makes the default table
             frame().mainMenu().optionTables().openTable(
                 *frame().context().tablesBlock().block("Optionstabell"));
         }},
        {"PriceList1", [&] { frame().commands().run(CommandId::StockListTable); }},
        // The frame's own windows, which its "Global" block keeps.
        {"Global/StockList",
         [&] {
             ASSERT_TRUE(files::save(frame().context().folders().bin + "data.txt",
                                     "#240613\r\nALFA,10,9,9.5,100\r\n#240614\r\nBETA,5,4,4.5,50\r\n"));
             frame().commands().run(CommandId::LastUpdateTable);
         }},
        {"Global/RealTimeMatrix", [&] { frame().commands().run(CommandId::IntradayTable); }},
        {"Global/InfoBrowser", [&] { frame().commands().run(CommandId::InfoBrowser); }},
        {"Global/UserCreatedNotesBrowser", [&] { frame().commands().run(CommandId::NotesBrowser); }},
        {"Global/OBJECTINFO", [&] { frame().commands().run(CommandId::ObjectInfo); }},
        {"SignalMatrix1",
         [&] {
             bag.openModel(ModelName{"Korsande medelvärden"_1252, "Handelsmodeller"},
                           {.mode = OpenMode::OneTable, .list = &list, .asTable = true});
         }},
        {"ModelSheetMatrix1",
         [&] {
             auto* chart = dynamic_cast<MultiChart*>(
                 bag.openModel(ModelName{"Korsande medelvärden"_1252, "Handelsmodeller"}, {.item = "GAMMA"}));
             ASSERT_NE(chart, nullptr);
             chart->modelTable().openTable(nullptr, false, false);
         }},
    };
    frame().closeAllWindows(false);
    for (const auto& kind : kinds) {
        kind.open();
        user.settle();
    }
    // Windows that fill the area, as a restore leaves them, and some at places where a scale of one in
    // single precision would move them (110 / 708 * 708 < 110).
    frame().client().tile(Tiling::SideBySide);
    for (DocumentWindow* window : frame().documents())
        if (dynamic_cast<XModLangEditor*>(window) || dynamic_cast<ModelEditor*>(window))
            window->setRectangle(VRectangle::fromSize(101, 110, 404, 361));
    user.settle();

    const std::string file = frame().context().folders().workspace + "Fix.QXW";
    const ParameterBlock first = saved("Fix.QXW");
    for (const auto& kind : kinds)
        EXPECT_TRUE(blockAt(first, kind.block)) << kind.block;
    // A chart that found no stored parameters takes its defaults when it is restored, and says so.
    ASSERT_TRUE(bag.loadWorkspace(file));
    const ParameterBlock restored = saved("Fix.QXW");
    for (int round = 1; round <= 2; ++round) {
        ASSERT_TRUE(bag.loadWorkspace(file));
        user.settle();
        const ParameterBlock again = saved("Fix.QXW");
        for (const ParameterBlock::Node& node : restored) {
            const ParameterBlock* before = restored.block(node.name);
            const ParameterBlock* after = again.block(node.name);
            ASSERT_TRUE(before && after) << node.name;
            EXPECT_THAT(changes(leaves(*before), leaves(*after)), testing::IsEmpty())
                << node.name << " after restore " << round;
        }
        for (const auto& kind : kinds)
            EXPECT_TRUE(blockAt(again, kind.block)) << kind.block << " after restore " << round;
        std::vector<std::string> names;
        for (const ParameterBlock::Node& node : again)
            names.push_back(node.name);
        EXPECT_EQ(again.count(), restored.count()) << testing::PrintToString(names);
        // The editors are where the first save put them.
        for (const char* editor : {"NewModelEditor1", "ModelEditor1"})
            EXPECT_EQ(leaves(*first.block(editor)), leaves(*again.block(editor))) << editor;
    }
    EXPECT_THAT(world.takeMessages(), testing::IsEmpty());
}

TEST_F(RestoreSave, AWorkspaceReadBehindTheSplashKeepsItsPlacesForTheFrameToFit) {
    PresBag& bag = frame().windowBag();
    frame().closeAllWindows(false);
    bag.openModel(ModelName{}, {.item = "BETA"});
    user.settle();
    DocumentWindow* chart = frame().documents().front();
    const VRectangle place = VRectangle::fromSize(10, 20, 300, 200);
    chart->setRectangle(place);
    const std::string file = frame().context().folders().workspace + "Splash.QXW";
    (void)saved("Splash.QXW");

    // At start-up the workspace is read before the frame has its size: the windows keep their places, which
    // showing the frame then fits to its area once.
    frame().hide();
    ASSERT_TRUE(bag.loadWorkspace(file));
    ASSERT_EQ(frame().documents().size(), 1U);
    EXPECT_EQ(frame().documents().front()->getBounds(), place);

    // Read in a shown frame, they fill its area.
    frame().show();
    user.settle();
    ASSERT_TRUE(bag.loadWorkspace(file));
    EXPECT_NE(frame().documents().front()->getBounds(), place);
}

}  // namespace
}  // namespace morvalen

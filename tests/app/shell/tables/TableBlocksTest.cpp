/*
 * Checks for nine kinds of table that saving, closing and restoring give back the same block. A
 * table is opened by its case, given a layout by arrange, turned into bytes by saved, and restored
 * twice from that first block; after each round the bytes must equal the first ones. When they
 * differ, parting reads both blocks and reports the lines where they part. The preparation before
 * the loop fills the optimisation store, so that its tables have something to show.
 */
#include <gtest/gtest.h>

#include <functional>

#include "app/dialogs/documents/GuideTopics.h"
#include "app/indicators/operators/Specification.h"
#include "app/matrices/window/MatrixMdiView.h"
#include "app/models/library/XPresentationFile.h"
#include "app/models/presentation/XPresentation.h"
#include "app/models/store/OptStore.h"
#include "app/shell/commands/CommandId.h"
#include "app/shell/documents/OptimiseTables.h"
#include "app/shell/menus/MainMenu.h"
#include "app/workspace/PresBag.h"
#include "app/workspace/WindowKinds.h"
#include "foundation/ui/dialog/VDialog.h"
#include "platform/CodePage.h"
#include "support/shell/RunningShell.h"

namespace morvalen {
namespace {

class TableBlocks : public testing::Test, protected test::Shell {
protected:
    TableBlocks() {
        // The current list and item are written before start(), so that they are in place when the
        // shell comes up. Several cases below open a table without naming a list or an item.
        ini().setString("LastStatus", "CurrentSet", "TRE.qxs");
        ini().setString("LastStatus", "CurrentItem", "ALFA");
        start();
    }

    [[nodiscard]] MatrixMdiView* activeTable() const {
        // Null when the active document is no table; the loop below tests for that after opening
        // and after restoring.
        return dynamic_cast<MatrixMdiView*>(frame().activeDocument());
    }

    /// What the workspace keeps of the table. A chart names its profit report's scratch file after the
    /// window, which each window does anew, so that name is left out.
    [[nodiscard]] std::string saved(WindowKind kind, MatrixMdiView& table) {
        // The result is empty for a window that its kind does not keep. That is reported as a
        // failure here, and an empty string is returned so that the remaining cases can still run.
        std::optional<ParameterBlock> block = frame().windowBag().windowKinds.at(kind).save(table);
        EXPECT_TRUE(block);
        if (!block)
            return {};
        block->setTextByTag(specTag::profitReport, "");
        return *block->writeBinary();
    }
};

/// One line per node, "path = value", to show where two blocks part.
void listNodes(const ParameterBlock& block, const std::string& path, std::vector<std::string>& lines) {
    // Walks the block depth first. A text node x with tag 7 inside a block a with tag 3 gives
    // "/a#3/x#7 = '...'"; since the full path is in every line, no closing line is needed for a
    // block. A node of another type than those tested gives no line, and reals are printed with
    // six decimals, so a difference beyond that does not show.
    for (const ParameterBlock::Node& node : block) {
        const std::string name = path + "/" + node.name + "#" + std::to_string(node.tag);
        if (const ParameterBlock* inner = node.asBlock()) {
            lines.push_back(name + " {");
            listNodes(*inner, name, lines);
        } else if (const auto text = node.asText()) {
            lines.push_back(name + " = '" + toUtf8(*text) + "'");
        } else if (const auto time = node.asTime()) {
            lines.push_back(name + " = time " + time->format());
        } else if (const auto real = node.asFloat()) {
            lines.push_back(name + " = " + std::to_string(*real));
        }
    }
}

/// The lines of the two blocks from the first that differs, a few of each.
std::string parting(const std::string& first, const std::string& second) {
    ParameterBlock a;
    ParameterBlock b;
    if (!a.readBinary(first) || !b.readBinary(second))
        return "unreadable";
    std::vector<std::string> x;
    std::vector<std::string> y;
    listNodes(a, "", x);
    listNodes(b, "", y);
    std::size_t at = 0;
    // Stops at the first line that differs or at the end of the shorter list. If one list is the
    // start of the other, only the longer one has lines left to report.
    while (at < x.size() && at < y.size() && x[at] == y[at])
        ++at;
    std::string report;
    for (std::size_t i = at; i < std::min(at + 4, x.size()); ++i)
        report += "\n  was " + x[i];
    for (std::size_t i = at; i < std::min(at + 4, y.size()); ++i)
        report += "\n  now " + y[i];
    return report;
}

/// The layout a user gives a table: a column moved, one hidden, a sum column and row, a sort.
void arrange(MatrixMdiView& table) {
    MatrixTableModel& model = *table.model();
    Matrix& matrix = *model.matrix();
    // With five columns, column 4 moves to the front and four stay visible. Tables with fewer than
    // three columns keep theirs, so that enough remains to show and sort.
    if (matrix.columnCount() >= 3) {
        table.view()->moveColumn(matrix.columnCount() - 1, 0);
        matrix.setVisibleColumnCount(matrix.columnCount() - 1);
    }
    // Not every table allows a sum column and a sum row, so each is asked for first. The call
    // toggles, so it is made once on a table that has just been opened.
    for (const int line : {SumColumn, SumRow})
        if (table.view()->allowedSpecialLine(line))
            table.view()->toggleSpecialLine(line);
    model.sortByColumn(nameColumn, true);
    // A block with nothing but the four place values is loaded, so position and size are set
    // through the same path that a restored table uses.
    ParameterBlock place;
    for (const auto& [key, value] : {std::pair{"x0", 40}, {"y0", 30}, {"width", 640}, {"height", 380}})
        place.setInt(key, value);
    table.load(place);
}

TEST_F(TableBlocks, EveryKindOfTableComesBackFromItsBlockAsItWasSaved) {
    // A model with stored parameters for two items, for the tables of the optimisation store.
    const OptStore store = programOptStore();
    const auto kursband = XPresentationFile::instance().loadPresentation("Handelsmodeller", "Kursband");
    ASSERT_TRUE(kursband);
    const StdParameter parameters[2]{};
    // The standard parameters are set first, because the model number read next is needed as part
    // of the key under which the optimal parameters are stored.
    ASSERT_TRUE(optSetStdParams(store, kursband->getOptName(), parameters));
    const int stored = *optModelNumber(store, kursband->getOptName());
    // Two values, one for each of the two parameters declared above.
    const OptValue values[]{{30, true}, {2.5, false}};
    for (const char* code : {"ALFA", "BETA"})
        ASSERT_TRUE(storeOptimalParameters(store, {code, stored, 0, 1}, Time::date(2020, 1, 2),
                                           Time::date(2023, 1, 2), values, 12.5F));
    // Registered once, ahead of the loop, and used by the opening that asks for a model.
    user.whenDialog([&](VDialog& dialog) { user.clickButton(dialog, "OK"); });  // the model to show

    // Declared outside the cases because the model sheet is given its address, which must stay
    // valid while that window is open.
    Portfolio list(listPath());
    PresBag& bag = frame().windowBag();
    // The lambdas capture by reference and run when the loop calls them, so each sees the shell as
    // it is at that time, not as it was when the array was built.
    const struct {
        const char* name;
        WindowKind kind;
        std::function<void()> open;
    } cases[] = {
        {"model sheet", WindowKind::SignalTable,
         [&] {
             bag.openModel(ModelName{"Korsande medelvärden"_1252, "Handelsmodeller"},
                           {.mode = OpenMode::OneTable, .list = &list});
         }},
        {"chart's table", WindowKind::ModelTable,
         [&] {
             bag.openModel(ModelName{"Korsande medelvärden"_1252, "Handelsmodeller"}, {.asTable = true});
         }},
        {"key figures of the list", WindowKind::KeyValueList,
         [&] { user.chooseMenu("Tabell/Nyckeltalstabell/Storleksmått"_1252); }},
        {"key figures of the item", WindowKind::KeyValues, [&] { user.chooseMenu("Visa/Nyckeltal"); }},
        {"price history", WindowKind::PriceList, [&] { frame().commands().run(CommandId::StockListTable); }},
        {"option table", WindowKind::OptionTable,
         [&] {
             VPopupMenu menu;
             // Filling the menu adds the default option table, without which the lookup on the
             // next line would find no block.
             frame().mainMenu().optionTables().fill(menu);
             bag.openWindowFromBlock(*frame().context().tablesBlock().block("Optionstabell"));
         }},
        {"stored parameters", WindowKind::OptimalParameters, [&] { openOptimalParameters(frame()); }},
        {"best models", WindowKind::BestModels, [&] { openBestModelTable(frame()); }},
        {"best-model collection", WindowKind::BestCollection,
         [&] { openBestCollectionTable(frame(), 0, frame().objectList()); }},
    };
    for (const auto& [name, kind, open] : cases) {
        // With all other windows gone, the active document can only be the one that the case
        // opens.
        frame().closeAllWindows(false);
        open();
        user.settle();
        MatrixMdiView* table = activeTable();
        if (!table) {
            // A kind that does not open is recorded and skipped, so one failure does not hide the
            // results of the other kinds.
            ADD_FAILURE() << name << " did not open";
            continue;
        }
        // The tables of a model have its own help; every other has its paragraph of the guide.
        const bool ownHelp = kind == WindowKind::SignalTable || kind == WindowKind::ModelTable;
        EXPECT_TRUE(ownHelp || guideTopic(table->helpContext())) << name << ": help " << table->helpContext();
        arrange(*table);
        user.settle();
        const std::string first = saved(kind, *table);
        // Built in a lambda that is called at once, so the block can be const: both rounds restore
        // from exactly what was saved first.
        const ParameterBlock block = [&] {
            ParameterBlock read;
            EXPECT_TRUE(read.readBinary(first));
            return read;
        }();

        // The second round starts from the same block after the first restored table has been
        // closed, so anything that a restore leaves behind and that changes the next one shows up
        // as a difference.
        for (int round = 1; round <= 2; ++round) {
            frame().closeAllWindows(false);
            bag.windowKinds.at(kind).restore(block);
            user.settle();
            MatrixMdiView* restored = activeTable();
            if (!restored) {
                ADD_FAILURE() << name << " did not come back, round " << round;
                break;
            }
            const std::string again = saved(kind, *restored);
            // The bytes are compared inside EXPECT_TRUE so that a failure prints the readable
            // lines of parting instead of two binary strings.
            EXPECT_TRUE(again == first) << name << ", round " << round << parting(first, again);
        }
    }
}

}  // namespace
}  // namespace morvalen

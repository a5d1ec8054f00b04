/*
 * Restores the table of stored optimal parameters from a saved parameter block and checks its
 * rows, cells, deletions and saved choices. The fixture sets up two instruments, the model number
 * of one presentation and an object list on disk. Tests that need stored values write them to the
 * store first and construct the table afterwards. The number of rows is the product of the objects
 * in the list, the scales chosen and the types chosen, up to a limit.
 */
#include <gmock/gmock.h>

#include "OptimiseWorld.h"
#include "app/dialogs/XGetValueDialog.h"
#include "app/dialogs/frame/DocumentFrame.h"
#include "app/matrices/view/MatrixTableView.h"
#include "app/matrices/window/MatrixMdiView.h"
#include "app/models/library/XPresentationFile.h"
#include "app/optimise/tables/XParOptDBMTM.h"
#include "platform/CodePage.h"
#include "support/ui/User.h"

namespace morvalen {
namespace {

using Column = XParOptDBMTM::Column;
using test::column;
using testing::ElementsAre;

class StoredParameterTable : public testing::Test {
protected:
    StoredParameterTable() {
        world.app.addInstrument("AAA", "Alfa");
        world.app.addInstrument("BBB", "Beta");
        const auto kursband = XPresentationFile::instance().loadPresentation("Handelsmodeller", "Kursband");
        optName = kursband->getOptName();
        // No values are given here, so the 30 that the tests find in an Inga row comes from the
        // presentation. The parameters go in before optModelNumber is asked, because its result is
        // dereferenced at once.
        const StdParameter parameters[2]{};
        EXPECT_TRUE(optSetStdParams(store, optName, parameters));
        model = *optModelNumber(store, optName);
        list.addItem("AAA");
        list.addItem("BBB");
        listPath = world.app.context.folders().sets + "TVA.QXS";
        EXPECT_TRUE(list.save(listPath));
    }

    void storeValues(std::string code, int timeScale, int type, double periods) {
        const OptValue values[]{{periods, true}, {2.5, false}};
        ASSERT_TRUE(storeOptimalParameters(store, {std::move(code), model, timeScale, type},
                                           Time::date(2020, 1, 2), Time::date(2023, 1, 2), values, 10));
    }

    /// As a workspace would restore it.
    std::unique_ptr<XParOptDBMTM> table(int scales, int types) {
        // Scales and Types are bit masks. Scale 1 is Dag, 2 Vecka and 8 Intraday; type 1 is Inga,
        // 2 Egna, 4 DUV Short and 8 DUV Long. Above Inga the stored type is the bit's number less
        // one: mask 8 is bit 3 and shows what was stored with type 2.
        ParameterBlock saved;
        saved.setText("OptName", optName);
        saved.setText("PORTFOLIO", "TVA.QXS");
        saved.setInt("Scales", scales);
        saved.setInt("Types", types);
        saved.setText("Title", "Optimala parametrar");
        return std::make_unique<XParOptDBMTM>(world, "", nullptr, &saved);
    }

    test::OptimiseWorld world;
    test::User user;
    OptStore store = programOptStore();
    std::string optName;
    int model = 0;
    Portfolio list;
    std::string listPath;
};

TEST_F(StoredParameterTable, ListsThePresentationsOwnValuesBesideTheStoredOnes) {
    storeValues("AAA", 0, 0, 12.7);
    const auto model = table(1, 3);
    ASSERT_TRUE(model->succeeded());
    EXPECT_EQ(model->caption(), "Optimala parametrar [Kursband - Handelsmodeller]");
    EXPECT_THAT(column(*model, -1), ElementsAre("Alfa", "Alfa", "Beta", "Beta"));
    EXPECT_THAT(column(*model, Column::Type), ElementsAre("Inga", "Egna", "Inga", "Egna"));
    EXPECT_THAT(column(*model, Column::Scale), ElementsAre("Dag", "Dag", "Dag", "Dag"));
    EXPECT_THAT(column(*model, Column::FirstParameter), ElementsAre("30", "12", "30", ""))
        << "the presentation's own, the stored one truncated, and none stored";
    EXPECT_EQ(model->getCellText(0, Column::StartTime), "");
    EXPECT_EQ(model->getCellText(1, Column::StartTime), "200102");
    EXPECT_EQ(model->getCellText(1, Column::StopTime), "230102");
}

TEST_F(StoredParameterTable, DeletingAStoredRowEmptiesItAndTheStore) {
    storeValues("AAA", 0, 0, 20);
    const auto model = table(1, 3);
    for (const int row : {0, 1}) {
        // The model is handed a pointer to this local selection, so it must be set back to null
        // before the loop body ends and the selection is destroyed.
        test::ViewSelection current(row);
        model->setSelection(&current);
        model->deleteStoredRows();
        model->setSelection(nullptr);
    }
    EXPECT_EQ(model->getCellText(0, Column::FirstParameter), "30") << "an Inga row stays";
    EXPECT_EQ(model->getCellText(1, Column::FirstParameter), "");
    EXPECT_EQ(model->getCellText(1, Column::StartTime), "");
    // The local table hides the fixture's model number, hence this->model.
    EXPECT_FALSE(optGetStoredParams(store, {"AAA", this->model, 0, 0}, 2, false));
}

TEST_F(StoredParameterTable, AnOpenTableShowsADeletedRowEmptyAtOnce) {
    storeValues("AAA", 0, 0, 20);
    registerOptimalParameterTableKind(world);
    DocumentFrame frame;
    frame.setSize(800, 600);
    frame.show();
    ParameterBlock saved;
    saved.setText("OptName", optName);
    saved.setText("PORTFOLIO", "TVA.QXS");
    saved.setInt("Scales", 1);
    saved.setInt("Types", 3);
    WindowPointer<MatrixMdiView> window(
        openOptimalParameterTable(frame, world, "Optimala parametrar", nullptr, &saved, false));
    ASSERT_TRUE(window);
    MatrixTableView& view = *window->view();
    view.selectCell(1, 0);  // Egna, Dag: the stored row
    const std::string folder = world.app.context.folders().temporary;
    user.savePicture(view, folder + "before.png");
    dynamic_cast<XParOptDBMTM&>(view.tableModel()).deleteStoredRows();
    user.savePicture(view, folder + "deleted.png");
    view.refreshTable();
    user.savePicture(view, folder + "redrawn.png");
    // A picture that cannot be read counts as empty text. Were all of them missing, they would
    // compare equal and the first expectation below would fail, so the test cannot pass without
    // pictures.
    const auto picture = [&](const char* name) { return files::read(folder + name).value_or(""); };
    EXPECT_FALSE(picture("before.png") == picture("deleted.png"));
    EXPECT_TRUE(picture("deleted.png") == picture("redrawn.png")) << "the window shows what the table holds";
    VView::closeView(window);
}

TEST_F(StoredParameterTable, ItsMasksChooseTheRows) {
    storeValues("BBB", optIntradayScale, 2, 40);
    // Rows are objects times scale bits times type bits. Mask 5 is 1 + 4, two scales, so with one
    // type and two objects it gives 2 * 1 * 2 = 4. Mask 256 holds none of the four scale bits and
    // gives no rows, just as 0 does.
    const struct {
        int scales;
        int types;
        int rows;
    } cases[] = {{8, 8, 2}, {0, 15, 0}, {256, 15, 0}, {5, 1, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scales);
        EXPECT_EQ(table(c.scales, c.types)->rowCount(), c.rows);
    }
    const auto intraday = table(8, 8);
    EXPECT_THAT(column(*intraday, Column::Scale), ElementsAre("Intraday", "Intraday"));
    EXPECT_THAT(column(*intraday, Column::Type), ElementsAre("DUV Long", "DUV Long"));
    EXPECT_THAT(column(*intraday, Column::FirstParameter), ElementsAre("", "40")) << "read with time scale 4";
}

TEST_F(StoredParameterTable, PassesItsLimitByTheRowsOfTheObjectThatCrossesIt) {
    // Sixteen rows an object: the 1,001st object crosses 16,000 and is written whole, the next not at all.
    for (int n = 0; n < 1000; ++n)
        list.addItem(formatText("X%04d", n));
    // The list now has 1,002 objects. After 1,000 of them the table holds exactly 16,000 rows,
    // which does not yet count as past the limit, so one more object is written: 16,016 rows.
    ASSERT_TRUE(list.save(listPath));
    EXPECT_EQ(table(15, 15)->rowCount(), 1001 * 16);
}

TEST_F(StoredParameterTable, ARowOpensItsChartWithItsTypeAndScale) {
    const auto model = table(2, 5);
    model->rowActivated(0);  // Inga, Vecka
    model->rowActivated(1);  // DUV Short, Vecka
    EXPECT_THAT(world.charts, ElementsAre("AAA", "AAA"));
    // An Inga row passes no type, so the chart keeps the presentation's own values; DUV Short
    // passes 1, the number its values have in the store.
    EXPECT_THAT(world.chartTypes, ElementsAre(std::nullopt, std::optional(1)));
    EXPECT_THAT(world.chartPeriods, ElementsAre(ChartPeriod::Week, ChartPeriod::Week));
}

TEST_F(StoredParameterTable, AsksForItsModelAndKeepsItsChoicesThroughASave) {
    // Set before the table is constructed, because without a saved block the constructor itself
    // opens the dialog and waits for the choice.
    user.whenDialog([&](VDialog& dialog) {
        EXPECT_THAT(user.itemsOf(dialog, XGetValueDialog::valueId),
                    testing::Contains("Kursband - Handelsmodeller"));
        user.choose(dialog, XGetValueDialog::valueId, "Kursband - Handelsmodeller");
        user.click(dialog, okId);
    });
    XParOptDBMTM fresh(world, "Optimala parametrar", &list, nullptr);
    ASSERT_TRUE(fresh.succeeded());
    ParameterBlock saved;
    fresh.saveSettings(saved);
    EXPECT_EQ(saved.textOr("PORTFOLIO"), "TVA.QXS");
    EXPECT_EQ(saved.textOr("OptName"), optName);
    EXPECT_EQ(saved.intOr("Scales"), 15);

    user.whenDialog([&](VDialog& dialog) { user.click(dialog, cancelId); });
    EXPECT_FALSE(XParOptDBMTM(world, "", &list, nullptr).succeeded()) << "no model chosen";
}

TEST_F(StoredParameterTable, IsNotRestoredWithoutItsObjectList) {
    ASSERT_TRUE(files::remove(listPath));
    EXPECT_FALSE(table(1, 1)->succeeded());
}

}  // namespace
}  // namespace morvalen

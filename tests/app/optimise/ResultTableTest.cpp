/*
 * Fills the optimisation's result table from hand-made results and checks its rows, columns,
 * sorting, menus and stored parameters. The fixture prepares an XParOpt with one model, addResults
 * appends result lists to a job, and table() builds the model over them. Results go in before
 * table() is called, because that call hands the settings over to the model and reads the rows.
 * From then on the job is reached through a plain pointer that is valid as long as the table
 * lives. A test that needs a second table must create new settings and set that pointer again.
 */
#include <gmock/gmock.h>

#include "OptimiseWorld.h"
#include "app/optimise/jobs/XOptPresentation.h"
#include "app/optimise/settings/XParOpt.h"
#include "app/optimise/tables/XParOptMTM.h"
#include "foundation/ui/menu/VMenu.h"
#include "foundation/ui/menu/VMenuItem.h"
#include "platform/CodePage.h"

namespace morvalen {
namespace {

using Column = XParOptMTM::Column;
using test::column;
using testing::ElementsAre;

class ResultTable : public testing::Test {
protected:
    ResultTable() {
        world.app.addInstrument("AAA", "Alfa");
        world.app.addInstrument("BBB", "Beta");
        settings->clearChosen();
        settings->runAutopilotCommand("ADDMODELS,Korsande medelvärden"_1252);
        // Leaves BBB as the one object and gives the model two integer parameters, which is why
        // the results below carry two values per row.
        settings->clearObjects();
        settings->addObject("BBB");
        job().setRanges(
            {{.start = 10, .lower = 6, .upper = 14, .step = 2, .optimise = true, .isInteger = true},
             {.start = 40, .lower = 30, .upper = 50, .step = 5, .optimise = true, .isInteger = true}});
    }

    /// Also once the table holds the settings.
    XOptPresentation& job(int n = 0) const { return *static_cast<XOptPresentation*>(held->getChosen(n)); }

    /// Rows whose first value counts up from `first`; `deals` of which 7 profitable.
    void addResults(XOptPresentation& into, std::string code, int rows, double first = 6, int deals = 12) {
        // Each call adds a list of its own. The yearly return falls by 1 from row to row, so the
        // rows are already in rank order, and with the default start rank 1 has the value 6, rank
        // 2 has 7 and so on.
        OptResultList& list = into.resultLists().emplace_back();
        list.code = std::move(code);
        list.firstDate = Time::date(2001, 2, 3);
        list.lastDate = Time::date(2004, 5, 6);
        for (int r = 0; r < rows; ++r)
            list.rows.push_back({.values = {first + r, 30},
                                 .yearlyReturn = 12.5F - static_cast<float>(r),
                                 .deals = deals,
                                 .profitableDeals = 7,
                                 .timeInMarket = 40});
    }

    std::unique_ptr<XParOptMTM> table() {
        // Leaves settings null, so a test can't call this twice without creating new settings.
        return std::make_unique<XParOptMTM>(std::move(settings), "Resultat - Optimering");
    }

    test::OptimiseWorld world;
    std::unique_ptr<XParOpt> settings = std::make_unique<XParOpt>(world.app.context, world);
    // Still points at the settings after table() has moved them away, but dangles once that table
    // is destroyed.
    XParOpt* held = settings.get();
};

TEST_F(ResultTable, ShowsTheBestRowsOfEachObjectInRankOrder) {
    // Cuts the five rows of BBB to three, while AAA shows its two. Alfa comes first although it
    // was added last, because the objects are ordered by name.
    settings->numberInTable = 3;
    addResults(job(), "BBB", 5);
    addResults(job(), "AAA", 2, 8);
    const auto model = table();
    EXPECT_EQ(model->caption(), "Resultat - Optimering : Korsande medelvärden - Handelsmodeller"_1252);
    ASSERT_EQ(model->columnCount(), Column::FirstParameter + 2);
    EXPECT_THAT(column(*model, -1), ElementsAre("Alfa", "Alfa", "Beta", "Beta", "Beta"));
    EXPECT_THAT(column(*model, Column::Rank), ElementsAre("1", "2", "1", "2", "3"));
    EXPECT_THAT(column(*model, Column::FirstParameter), ElementsAre("8", "9", "6", "7", "8"));
    EXPECT_EQ(model->getCellText(0, Column::Deals), "7 / 12");
    EXPECT_EQ(model->getCellText(0, Column::StartTime), "010203");
    EXPECT_EQ(model->getCellText(0, Column::StopTime), "040506");
}

TEST_F(ResultTable, SavingChosenRowsStoresTheBestRankOfEachObject) {
    addResults(job(), "BBB", 5);
    auto model = table();
    test::ViewSelection marks;
    // One mark for each of the five rows. Of the marked ones, the better rank is the one stored:
    // rank 2, whose first value is 6 + 1 = 7.
    marks.marked = {false, true, true, false, false};  // ranks 2 and 3
    model->setSelection(&marks);
    model->saveSelected();
    // Takes the local selection away again, since it is destroyed before the model is.
    model->setSelection(nullptr);
    EXPECT_THAT(world.app.world.takeMessages(), testing::IsEmpty());
    const auto stored = job().meanStoredParameters();
    ASSERT_TRUE(stored);
    EXPECT_THAT(*stored, ElementsAre(7, 30)) << "rank 2";
}

TEST_F(ResultTable, NeverHoldsMoreThanItsLimit) {
    // Both lists are below this limit per object, so the 17000 rows can be cut by the table's own
    // limit alone.
    settings->numberInTable = 10000;
    addResults(job(), "BBB", 8500);
    addResults(job(), "AAA", 8500);
    EXPECT_EQ(table()->rowCount(), XParOptMTM::mostRows);
}

TEST_F(ResultTable, ReportsItsFillAsAShareOfTheRows) {
    settings->numberInTable = 100;
    addResults(job(), "BBB", 60);
    // Drops what was reported earlier, so that the list holds the progress of this fill alone.
    world.app.frame.progress.clear();
    static_cast<void>(table());
    // The share is counted over the 60 rows there are, not over the 100 allowed: 30 of 60 is 0.5.
    // The final 0 clears the display.
    EXPECT_THAT(world.app.frame.progress, ElementsAre(0.5F, 1.0F, 0.0F));
}

TEST_F(ResultTable, AllModelsShowTheirNamesAndOneCanBeChosen) {
    settings->runAutopilotCommand("ADDMODELS,Kursband"_1252);
    ASSERT_EQ(settings->countChosen(), 2);
    addResults(job(0), "BBB", 1);
    addResults(job(1), "BBB", 1);
    auto model = table();
    // -1 stands for all models together. One column with the model's name then takes the place of
    // the parameters, since each model has its own set.
    EXPECT_EQ(model->currentJob(), -1);
    EXPECT_EQ(model->columnCount(), Column::FirstParameter + 1);
    EXPECT_THAT(column(*model, Column::FirstParameter),
                testing::UnorderedElementsAre("Korsande medelvärden"_1252, "Kursband"));
    model->showJob(1);
    EXPECT_EQ(model->currentJob(), 1);
    EXPECT_EQ(model->rowCount(), 1);
    // With a single model shown, its parameters get their columns back.
    EXPECT_EQ(model->columnCount(), Column::FirstParameter + job(1).parameterCount());
}

TEST_F(ResultTable, AnotherModelsParameterColumnsAreMeasuredAnew) {
    const auto widths = [](const XParOptMTM& model) {
        std::vector<int> measured;
        for (int position = Column::FirstParameter; position < model.columnCount(); ++position)
            measured.push_back(model.columnWidth(position));
        return measured;
    };
    settings->clearChosen();
    settings->runAutopilotCommand("ADDMODELS,Kursband"_1252);
    addResults(job(), "BBB", 1);
    // The reference widths come from a table that has never shown anything but this model. It is
    // destroyed at the end of this statement, together with its settings, so both have to be set
    // up anew below.
    const std::vector<int> alone = widths(*table());

    settings = std::make_unique<XParOpt>(world.app.context, world);
    held = settings.get();
    settings->clearChosen();
    settings->runAutopilotCommand("ADDMODELS,Korsande medelvärden,Kursband"_1252);
    ASSERT_EQ(settings->countChosen(), 2);
    addResults(job(0), "BBB", 1);
    addResults(job(1), "BBB", 1);
    auto model = table();
    const std::vector<int> allModels = widths(*model);
    model->showJob(1);
    EXPECT_EQ(widths(*model), alone) << "not the widths of the \"Modell\" column";
    model->showAllModels();
    // Going back to all models must measure the column again, and it comes out narrower than at
    // the first fill.
    EXPECT_LT(widths(*model).front(), allModels.front()) << "measured, without the first widening";
}

TEST_F(ResultTable, RowsOfAllModelsStayInNameAndRankOrderAndAUsersSortSurvivesARefill) {
    settings->runAutopilotCommand("ADDMODELS,Kursband"_1252);
    settings->numberInTable = 3;
    addResults(job(0), "BBB", 3);
    addResults(job(1), "BBB", 2, 20);
    addResults(job(1), "AAA", 2, 30);
    auto model = table();
    EXPECT_THAT(column(*model, -1), ElementsAre("Alfa", "Alfa", "Beta", "Beta", "Beta", "Beta", "Beta"));
    // The rows of the two models are mixed within Beta: the ranks run 1, 1, 2, 2, 3 because only
    // one of them has a third row.
    EXPECT_THAT(column(*model, Column::Rank), ElementsAre("1", "2", "1", "1", "2", "2", "3"));
    // Refills the table with two rows per model and object, so the one row of rank 3 disappears.
    model->setResultsPerObject(2);
    EXPECT_THAT(column(*model, Column::Rank), ElementsAre("1", "2", "1", "1", "2", "2"));
    model->sortByColumn(Column::Rank, true);
    model->setResultsPerObject(3);
    // The refill brings rank 3 back, and the descending order chosen by the user is applied to the
    // new rows instead of the order by name.
    EXPECT_THAT(column(*model, Column::Rank), ElementsAre("3", "2", "2", "2", "1", "1", "1"));
}

TEST_F(ResultTable, AverageRowsAreNamedMedelAndOpenNothing) {
    // The averages belong to no single object, so their rows carry a fixed name, have no code and
    // open no chart when activated.
    settings->mean = true;
    addResults(job(), "", 2);
    auto model = table();
    EXPECT_THAT(column(*model, -1), ElementsAre("Medel", "Medel"));
    EXPECT_EQ(model->getRowCode(0), "");
    model->rowActivated(0);
    EXPECT_TRUE(world.charts.empty());
}

TEST_F(ResultTable, ActivatingARowOpensItsChart) {
    addResults(job(), "BBB", 2);
    auto model = table();
    // Activating the second row opens the chart of the object the row belongs to, found by its
    // code.
    model->rowActivated(1);
    EXPECT_THAT(world.charts, ElementsAre("BBB"));
}

}  // namespace
}  // namespace morvalen

namespace morvalen {
namespace {

/// The item of that text in a menu, or of that text in a sub-menu of it.
VMenuItem* itemOf(const VMenu& menu, std::string_view label, int nth = 0) {
    for (const auto& node : menu.entries()) {
        // nth goes down only when the text has matched, because the conditions are tested from
        // left to right. With nth at 1 the first match is passed over and the second returned.
        if (auto* item = dynamic_cast<VMenuItem*>(node.get()); item && item->getText() == label && nth-- == 0)
            return item;
    }
    return nullptr;
}

const VPopupMenu* subMenuOf(const VMenu& menu, std::string_view title) {
    for (const auto& node : menu.entries()) {
        // The pointer belongs to the menu and is valid no longer than the menu itself. The result
        // is null when no sub-menu has the title.
        if (auto* sub = dynamic_cast<const VPopupMenu*>(node.get()); sub && sub->getText() == title)
            return sub;
    }
    return nullptr;
}

TEST_F(ResultTable, AnObjectChosenInTheMenuIsFoundByItsCodeNotItsName) {
    world.app.addInstrument("TVA", "Tvilling");
    world.app.addInstrument("TVB", "Tvilling");
    settings->numberInTable = 3;
    addResults(job(), "TVA", 1);
    addResults(job(), "TVB", 2);
    auto model = table();
    std::vector<std::string> filters;
    // The two names are equal, so the order of the entries is left open and both are tried. The
    // number of rows, 1 for TVA and 2 for TVB, shows that the filter took the right object.
    for (const int entry : {0, 1}) {
        // Removes the filter of the round before, so that each menu is built from the full table.
        model->showAllObjects();
        VPopupMenu menu;
        model->buildContextMenu(menu);
        const VPopupMenu* objects = subMenuOf(menu, "Objekt");
        ASSERT_NE(objects, nullptr);
        ASSERT_EQ(objects->count(), 2);
        auto* item = dynamic_cast<VMenuItem*>(objects->entries()[static_cast<std::size_t>(entry)].get());
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->getText(), "Tvilling");
        EXPECT_TRUE(item->invoke());
        filters.push_back(model->objectFilter());
        EXPECT_EQ(model->rowCount(), model->objectFilter() == "TVB" ? 2 : 1);
    }
    EXPECT_THAT(filters, testing::UnorderedElementsAre("TVA", "TVB")) << "each entry keeps its own code";

    VPopupMenu again;
    model->buildContextMenu(again);
    ASSERT_NE(itemOf(again, "Alla objekt"), nullptr);
    // Choosing all objects lifts the filter that the last round left, and the rows of both come
    // back: 1 + 2 = 3.
    EXPECT_TRUE(itemOf(again, "Alla objekt")->invoke());
    EXPECT_EQ(model->rowCount(), 3);
    ASSERT_NE(itemOf(again, "Spara bästa"_1252), nullptr);
}

TEST_F(ResultTable, DeletingTheFailedOfObjectsWithNothingStoredShowsNoBox) {
    settings->remNotOptable = true;
    addResults(job(), "BBB", 2);
    // AAA failed but has nothing stored to delete. The list must still be emptied, and no message
    // may appear.
    job().noResultObjects = {"AAA"};
    const auto model = table();
    model->deleteFailed();
    EXPECT_TRUE(job().noResultObjects.empty());
    EXPECT_TRUE(world.app.world.messages().empty());
}

TEST_F(ResultTable, TheObjectsOfTheMenuComeInTheSwedishWordOrder) {
    const std::pair<const char*, const char*> objects[] = {
        {"OOO", "Örjan"}, {"ZZZ", "Zorro"}, {"AEA", "äppel"}, {"ARL", "Ärla"}, {"AKE", "åke"}};
    // The names go in out of order and are converted to the program's own encoding; the labels are
    // converted back before they are compared.
    for (const auto& [code, name] : objects) {
        world.app.addInstrument(code, fromUtf8(name));
        addResults(job(), code, 1);
    }
    auto model = table();
    VPopupMenu menu;
    model->buildContextMenu(menu);
    const VPopupMenu* entries = subMenuOf(menu, "Objekt");
    ASSERT_NE(entries, nullptr);
    std::vector<std::string> labels;
    for (const auto& entry : entries->entries())
        labels.push_back(toUtf8(entry->getText()));
    // In Swedish å, ä and ö follow z, in that order. Case doesn't count, so äppel comes before
    // Ärla because p precedes r.
    EXPECT_THAT(labels, ElementsAre("Zorro", "åke", "äppel", "Ärla", "Örjan"));
}

TEST_F(ResultTable, TheAverageModeOffersNoObjectsAndNoProfitReport) {
    for (const bool mean : {false, true}) {
        // The table of the previous round took the settings with it, so each round needs new ones,
        // and held must point at them before job() is used.
        settings = std::make_unique<XParOpt>(world.app.context, world);
        held = settings.get();
        settings->clearChosen();
        settings->runAutopilotCommand("ADDMODELS,Korsande medelvärden"_1252);
        settings->mean = mean;
        addResults(job(), mean ? "" : "AAA", 2);
        if (!mean)
            addResults(job(), "BBB", 2);
        auto model = table();
        VPopupMenu menu;
        model->buildContextMenu(menu);
        EXPECT_EQ(subMenuOf(menu, "Objekt") != nullptr, !mean) << mean;
        EXPECT_EQ(itemOf(menu, "Objekt...") != nullptr, false) << mean;
        EXPECT_EQ(itemOf(menu, "Vinstrapport") != nullptr, !mean) << mean;
    }
}

}  // namespace
}  // namespace morvalen

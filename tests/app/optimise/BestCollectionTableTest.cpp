/*
 * Builds the collection table over three objects whose best models differ, and checks which
 * columns, rows and texts result. The fixture saves two variants of one presentation, registers
 * both in the optimisation store and gives two of the objects a best entry; the third has none.
 * The table computes its rows while it is being constructed, so the store, the list and the break
 * flag have to be ready before that. Cells are then addressed by sorted row, not by list position.
 */
#include <gmock/gmock.h>

#include "OptimiseWorld.h"
#include "app/models/library/XPresentationFile.h"
#include "app/models/store/OptStore.h"
#include "app/optimise/tables/XBestCollMTM.h"
#include "platform/CodePage.h"

namespace morvalen {
namespace {

using test::column;
using testing::ElementsAre;

class BestCollectionTable : public testing::Test {
protected:
    // The list order TROLL, DRAKE, CCC differs from the order by name on purpose of the row
    // checks: DRAKE becomes row 0, TROLL row 1 and CCC row 2. TROLL gets the first variant with
    // type 1, DRAKE the second with type 0.
    BestCollectionTable() {
        world.app.addInstrument("CCC", "Utan modell");
        // Two models of one function: both show its signal Köp beside its two levels, the second also the
        // volume.
        first = saveVariant("Ett", false);
        second = saveVariant("Två"_1252, true);
        list.addItem("TROLL");
        list.addItem("DRAKE");
        list.addItem("CCC");
        storeBest("TROLL", first, 1);
        storeBest("DRAKE", second, 0);
    }

    // Returns the store's number for the new variant. The presentation is loaded again after
    // saving, so that the name used in the store is the one belonging to the saved copy, and the
    // parameters are stored before the number is looked up. The checks are EXPECT, since ASSERT
    // cannot be used in a function that returns a value.
    int saveVariant(const std::string& name, bool withVolume) {
        auto variant = XPresentationFile::instance().loadPresentation("Handelsmodeller", "Kursband");
        variant->columns.add(variant->variables.findByName("Köp"_1252));
        if (withVolume)
            variant->columns.add(variant->mainObject()->findMember(MemberIndex::Volume));
        EXPECT_TRUE(XPresentationFile::instance().savePresentation(*variant, "Egna", name));
        const auto saved = XPresentationFile::instance().loadPresentation("Egna", name);
        const StdParameter parameters[2]{};
        EXPECT_TRUE(optSetStdParams(store, saved->getOptName(), parameters));
        return *optModelNumber(store, saved->getOptName());
    }

    // Stores one entry at time scale 0, with the same dates, values and earning for each caller,
    // so entries differ only in code, model and type.
    void storeBest(std::string code, int model, int type) {
        const OptValue values[]{{20, true}, {2, false}};
        ASSERT_TRUE(storeOptimalParameters(store, {std::move(code), model, 0, type}, Time::date(2020, 1, 2),
                                           Time::date(2023, 1, 2), values, 10));
    }

    test::OptimiseWorld world;
    OptStore store = programOptStore();
    Portfolio list;
    int first = 0;
    int second = 0;
};

TEST_F(BestCollectionTable, ShowsTheColumnsThatAllTheBestModelsShare) {
    XBestCollMTM table(world, &list, 0, nullptr);
    ASSERT_TRUE(table.succeeded());
    const std::vector<std::string> titles = table.listColumnTitles(false);
    ASSERT_GE(titles.size(), 3U);
    EXPECT_EQ(titles[titles.size() - 2], "Tid");
    EXPECT_EQ(titles.back(), "Modell");
    EXPECT_THAT(titles, testing::Contains("Köp"_1252));
    // Volume belongs to the second variant only, so it falls out of the shared columns, while Köp
    // is in both and stays.
    EXPECT_THAT(titles, testing::Not(testing::Contains(testing::HasSubstr("Volym"))));

    EXPECT_THAT(column(table, -1), ElementsAre("DRAKSKATTEN BANK", "TROLLSMEDJAN", "Utan modell"))
        << "sorted by name, the objects without a model too";
    EXPECT_THAT(column(table, table.timeColumn() + 1), ElementsAre("Två - Egna"_1252, "Ett - Egna", ""));
    // The position among the titles doubles as the column number for getCellText; the name is
    // outside this count, at column -1.
    const int buy = static_cast<int>(std::ranges::find(titles, "Köp"_1252) - titles.begin());
    for (int row = 0; row < 2; ++row)
        EXPECT_THAT(table.getCellText(row, buy), testing::AnyOf("Sann", "Falsk"));
    EXPECT_NE(table.getCellText(0, table.timeColumn()), "") << "the date of the values";
    EXPECT_EQ(table.getCellText(2, table.timeColumn()), "");
    EXPECT_EQ(table.getCellText(2, buy), "");
}

TEST_F(BestCollectionTable, ReportsEachObjectOfAModelOnTheStatusLine) {
    // With CCC added, three objects share two models. Progress therefore has to move in thirds;
    // counting models would give halves.
    storeBest("CCC", first, 1);
    // Clears what was reported earlier, so only the table built next can supply the three values.
    world.app.frame.progress.clear();
    const XBestCollMTM table(world, &list, 0, nullptr);
    using testing::FloatEq;
    EXPECT_THAT(world.app.frame.progress,
                testing::IsSupersetOf({FloatEq(1.0F / 3), FloatEq(2.0F / 3), FloatEq(1.0F)}));
}

TEST_F(BestCollectionTable, ARowOpensItsModelWithItsBestParameterType) {
    XBestCollMTM table(world, &list, 0, nullptr);
    table.rowActivated(1);
    table.rowActivated(2);  // no model
    EXPECT_THAT(world.charts, ElementsAre("TROLL"));
    EXPECT_THAT(world.chartTypes, ElementsAre(std::optional(1)));
    EXPECT_EQ(world.bestModelCharts, 1);
}

TEST_F(BestCollectionTable, EscapeStopsTheComputationAndLeavesOutTheObjectsWithoutAModel) {
    // The flag is set before construction because the computation runs there. CCC, which otherwise
    // gets a row with empty cells, is left out as well, hence no rows at all.
    world.app.frame.breakPressed = true;
    XBestCollMTM table(world, &list, 0, nullptr);
    EXPECT_TRUE(table.wasInterrupted());
    EXPECT_EQ(table.rowCount(), 0);
    EXPECT_EQ(markInterrupted("Bästa samlingstabell"_1252, true), "Bästa samlingstabell [-]"_1252);
}

TEST_F(BestCollectionTable, KeepsItsListScaleAndTitleWithoutTheMark) {
    // The settings hold only the file name, so the list is saved in the sets folder, where the
    // table finds it again.
    const std::string path = world.app.context.folders().sets + "TRE.QXS";
    ASSERT_TRUE(list.save(path));
    ParameterBlock saved;
    saved.setText("PORTFOLIO", "TRE.QXS");
    saved.setText("Title", "Samling [-]");
    saved.setInt("Scale", 0);
    XBestCollMTM restored(world, nullptr, 0, &saved);
    ASSERT_TRUE(restored.succeeded());
    EXPECT_EQ(restored.rowCount(), 3);
    ParameterBlock again;
    restored.saveSettings(again);
    EXPECT_EQ(again.textOr("Title"), "Samling");
    EXPECT_EQ(again.textOr("PORTFOLIO"), "TRE.QXS");

    // With neither a list argument nor a stored list name there is nothing to show, and
    // construction reports failure through succeeded().
    saved.remove("PORTFOLIO");
    EXPECT_FALSE(XBestCollMTM(world, nullptr, 0, &saved).succeeded());
}

}  // namespace
}  // namespace morvalen

/*
 * Checks the table that lists, for each object in a portfolio, the best stored model at each
 * chosen time scale. The fixture registers one model and two objects; a test stores its entries
 * first, then builds the table with a set of scales taken from the program defaults. Rows run
 * object by object and, within an object, scale by scale. An object without an entry at a scale
 * still has its row, with the model cells empty.
 */
#include <gmock/gmock.h>

#include "OptimiseWorld.h"
#include "app/models/library/XPresentationFile.h"
#include "app/optimise/tables/XBestMTM.h"
#include "platform/CodePage.h"

namespace morvalen {
namespace {

using Column = XBestMTM::Column;
using test::column;
using testing::ElementsAre;

class BestModelTable : public testing::Test {
protected:
    BestModelTable() {
        world.app.addInstrument("AAA", "Alfa");
        world.app.addInstrument("BBB", "Beta");
        const auto kursband = XPresentationFile::instance().loadPresentation("Handelsmodeller", "Kursband");
        const StdParameter parameters[2]{};
        EXPECT_TRUE(optSetStdParams(store, kursband->getOptName(), parameters));
        model = *optModelNumber(store, kursband->getOptName());
        list.addItem("AAA");
        list.addItem("BBB");
    }

    void storeBest(std::string code, int timeScale, int type, float earning) {
        const OptValue values[]{{30, true}, {2.5, false}};
        ASSERT_TRUE(storeOptimalParameters(store, {std::move(code), model, timeScale, type},
                                           Time::date(2020, 1, 2), Time::date(2023, 1, 2), values, earning));
    }

    // Scales is a bit set, in which bit n chooses scale n: 5 is 1 + 4, day and month, and 8 is
    // intraday alone. It is written to the defaults before construction because the constructor
    // gets no scales of its own. The block is added only when missing, so repeated calls reuse it.
    std::unique_ptr<XBestMTM> table(int scales) {
        ParameterBlock& defaults = world.app.context.defaultsBlock();
        if (!defaults.block("BESTMTM"))
            defaults.addBlock("BESTMTM");
        defaults.block("BESTMTM")->setInt("Scales", scales);
        return std::make_unique<XBestMTM>(world, &list, nullptr);
    }

    test::OptimiseWorld world;
    OptStore store = programOptStore();
    int model = 0;
    Portfolio list;
};

TEST_F(BestModelTable, ListsEachObjectsBestModelAtEachChosenScale) {
    storeBest("AAA", 0, 1, 12.5F);
    storeBest("BBB", 2, 0, 3);
    const auto best = table(5);
    // Two objects at two scales give four rows. AAA has its entry at day, row 0, and BBB at month,
    // row 3, which leaves rows 1 and 2 without a model.
    EXPECT_THAT(column(*best, -1), ElementsAre("Alfa", "Alfa", "Beta", "Beta"));
    EXPECT_THAT(column(*best, Column::Scale), ElementsAre("Dag", "Månad"_1252, "Dag", "Månad"_1252));
    EXPECT_THAT(column(*best, Column::Type), ElementsAre("DUV Short", "", "", "Egna"));
    EXPECT_THAT(column(*best, Column::Model),
                ElementsAre("Kursband - Handelsmodeller", "", "", "Kursband - Handelsmodeller"));
    EXPECT_EQ(best->getCellText(0, Column::YearlyReturn), "12.50");
}

TEST_F(BestModelTable, DeletingARowRemovesTheEntryAndLeavesTheScale) {
    storeBest("AAA", 0, 1, 12.5F);
    const auto best = table(1);
    test::ViewSelection current(0);
    best->setSelection(&current);
    best->deleteBestRows();
    // The table holds a pointer to current, which is declared after the table and so destroyed
    // before it; the selection is taken back while both exist.
    best->setSelection(nullptr);
    EXPECT_EQ(best->getCellText(0, Column::Model), "");
    EXPECT_EQ(best->getCellText(0, Column::Scale), "Dag");
    EXPECT_FALSE(optGetBestParamOfType(store, "AAA", ChartPeriod::Day, 1));
}

TEST_F(BestModelTable, AnIntradayRowIsReadFromTheStoresOwnScaleAndOpensItsChart) {
    // The store files intraday entries under optIntradayScale, while the table chooses them by bit
    // 3 and the chart is opened with ChartPeriod::Intraday. All three have to mean the same scale
    // for row 1 to be found and opened.
    storeBest("BBB", optIntradayScale, 2, 7);
    const auto best = table(8);
    EXPECT_THAT(column(*best, Column::Type), ElementsAre("", "DUV Long"));
    best->rowActivated(0);
    EXPECT_TRUE(world.charts.empty()) << "a row without a model opens nothing";
    best->rowActivated(1);
    EXPECT_THAT(world.charts, ElementsAre("BBB"));
    EXPECT_THAT(world.chartTypes, ElementsAre(std::optional(2)));
    EXPECT_THAT(world.chartPeriods, ElementsAre(ChartPeriod::Intraday));
    EXPECT_EQ(world.bestModelCharts, 1);
}

TEST_F(BestModelTable, HasNoCapOnItsRows) {
    for (int n = 0; n < 1000; ++n)
        list.addItem(formatText("X%d", n));
    // The 1000 added codes and the two of the fixture make 1002 objects, and 15 chooses four
    // scales: 4008 rows. The added codes have no instrument, and still count.
    EXPECT_EQ(table(15)->rowCount(), 4 * 1002);
}

}  // namespace
}  // namespace morvalen

/*
 * Checks the table that shows the signals found by a scan, and what its rows can do. A test adds
 * signals to the jobs of the settings and then builds the table, which takes the settings over and
 * fills itself while it is constructed. From the rows, alarm levels go to the guard and charts to
 * the world, which records them. Which job the table opens with depends on how many signals there
 * are.
 */
#include <gmock/gmock.h>

#include "OptimiseWorld.h"
#include "app/charts/alarms/Guard.h"
#include "app/models/store/OptStore.h"
#include "app/optimise/jobs/XMSigPresentation.h"
#include "app/optimise/settings/XMSig.h"
#include "app/optimise/tables/XMSigMTM.h"
#include "platform/CodePage.h"

namespace morvalen {
namespace {

using Column = XMSigMTM::Column;
using testing::ElementsAre;

/// Alarm levels that never fire: no prices and no feed.
class QuietMarket : public AlarmPrices, public AlarmFeed {
public:
    virtual ~QuietMarket() = default;
    std::vector<QXRec> recordsFrom(std::string_view, Time) override { return {}; }
    std::optional<QXRec> lastRecord(std::string_view) override { return std::nullopt; }
    std::optional<LatestQuote> latestQuote(std::string_view, FeedToken&) override { return std::nullopt; }
    std::optional<LatestQuote> changedQuote(std::string_view, FeedToken&) override { return std::nullopt; }
    bool subscribe(std::string_view, int) override { return false; }
    void unsubscribe(int) override {}
};

class SignalTable : public testing::Test {
protected:
    SignalTable() {
        world.app.addInstrument("AAA", "Alfa");
        world.app.addInstrument("BBB", "Beta");
        // Starts from no models, whatever the new settings chose by themselves, so that job 0 is
        // the one added next.
        settings->clearChosen();
        settings->runAutopilotCommand("ADDMODELS,Kursband"_1252);
        guard.loadLevels();
        world.alarms = &guard;
    }

    // Goes through the plain pointer, because the owning one is empty once the table has been
    // built. The cast is unchecked and relies on the jobs being signal jobs.
    XMSigPresentation& job(int n = 0) const { return *static_cast<XMSigPresentation*>(held->getChosen(n)); }

    void addSignal(XMSigPresentation& into, std::string code, float reference, float trigger) {
        into.addRow({.code = std::move(code),
                     .referenceTime = Time::date(2024, 6, 13),
                     .referencePrice = reference,
                     .triggerPrice = trigger});
    }

    // Gives the settings away, so it works once for each settings object, and signals have to be
    // added before it is called.
    std::unique_ptr<XMSigMTM> table() {
        return std::make_unique<XMSigMTM>(std::move(settings), "Resultat - Morgondagens signaler");
    }

    // The order of the members matters: the guard needs the market and the settings need the
    // world, so these are built first and destroyed last.
    test::OptimiseWorld world;
    QuietMarket market;
    Guard guard{AlarmSources{market, market}, world.app.world.path("alarms.pb"), {}};
    std::unique_ptr<XMSig> settings = std::make_unique<XMSig>(world.app.context, world);
    XMSig* held = settings.get();
};

TEST_F(SignalTable, ShowsATriggerAboveTheLastPriceAsABuyLevelAndOthersAsSellLevels) {
    addSignal(job(), "AAA", 100, 103);
    addSignal(job(), "BBB", 100, 97);
    // An equal price is not above the last one and so counts as a sell level. The code has no
    // instrument in this fixture, yet it gets its row.
    addSignal(job(), "CCC", 100, 100);
    const auto model = table();
    EXPECT_EQ(model->caption(), "Resultat - Morgondagens signaler : Kursband - Handelsmodeller");
    ASSERT_EQ(model->rowCount(), 3);
    const struct {
        const char* buy;
        const char* sell;
        const char* change;
    } rows[] = {{"103", "", "3"}, {"", "97", "-3"}, {"", "100", "0"}};
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(model->getCellText(row, Column::BuyLevel), rows[row].buy);
        EXPECT_EQ(model->getCellText(row, Column::SellLevel), rows[row].sell);
        EXPECT_EQ(model->getCellText(row, Column::Change), rows[row].change);
    }
    EXPECT_EQ(model->getCellText(0, Column::Comment), "Köp - Kursband - "_1252);
    EXPECT_EQ(model->getCellText(1, Column::Comment), "Sälj - Kursband - "_1252);
}

TEST_F(SignalTable, ReportsItsFillAsAShareOfTheRows) {
    for (int i = 0; i < 60; ++i)
        addSignal(job(), "AAA", 100, 103);
    // Drops what was reported before, so that the list holds the fill alone: 30 of 60 rows, 60 of
    // 60, and 0 to finish.
    world.app.frame.progress.clear();
    static_cast<void>(table());
    EXPECT_THAT(world.app.frame.progress, ElementsAre(0.5F, 1.0F, 0.0F));
}

TEST_F(SignalTable, AScanWithoutModelsGivesAnEmptyTable) {
    settings->clearChosen();
    const auto model = table();
    EXPECT_EQ(model->rowCount(), 0);
    EXPECT_EQ(model->caption(), "Resultat - Morgondagens signaler : Alla modeller");
}

TEST_F(SignalTable, SavingTheSameRowTwiceAddsOneAlarmLevel) {
    addSignal(job(), "AAA", 100, 103);
    const auto model = table();
    // Both calls save the row of this cell, so the second has to recognise the level that the
    // first one added.
    model->setCurrentCell(0, 0);
    model->saveSelectedAlarms();
    model->saveSelectedAlarms();
    ASSERT_EQ(guard.count(), 1);
    EXPECT_EQ(guard.levelAt(0)->terms().itemCode, "AAA");
}

TEST_F(SignalTable, OpensWithAllModelsWhenTheirSignalsAreFew) {
    settings->runAutopilotCommand("ADDMODELS,Korsande medelvärden"_1252);
    ASSERT_EQ(settings->countChosen(), 2);
    // With the one signal below this makes 11, few enough for all models to share a table, which
    // adds the model column.
    for (int i = 0; i < 10; ++i)
        addSignal(job(1), "AAA", 100, 103);
    addSignal(job(0), "BBB", 100, 97);
    {
        const auto model = table();
        EXPECT_EQ(model->currentJob(), -1);
        ASSERT_EQ(model->columnCount(), Column::Model + 1);
        // The model's column names the job wherever the user moves it.
        model->moveColumn(Column::Model, Column::Comment);
        // Found by its code, since the signals of two jobs are mixed and the order of rows is not
        // what is tested.
        const int row = model->matrix()->findRowByCode("BBB");
        const std::string name = job(0).presentation().name;
        EXPECT_EQ(model->getCellText(row, Column::Comment), name);
        // Cells are read by position: after the move the comment stands where the model column
        // was, and its text is unchanged.
        EXPECT_EQ(model->getCellText(row, Column::Model), "Sälj - "_1252 + name + " - ");
    }
    // The first settings were given to the table and went with it at the end of the block. The
    // pointer has to be renewed too before job() is used again.
    settings = std::make_unique<XMSig>(world.app.context, world);
    held = settings.get();
    settings->clearChosen();
    settings->runAutopilotCommand("ADDMODELS,Kursband"_1252);
    settings->runAutopilotCommand("ADDMODELS,Korsande medelvärden"_1252);
    // These 60 are too many for the shared view. Job 0 has no signals, so the table opens with job
    // 1.
    for (int i = 0; i < 60; ++i)
        addSignal(job(1), "AAA", 100, 103);
    EXPECT_EQ(table()->currentJob(), 1) << "the first job that has signals";
}

TEST_F(SignalTable, IntradaySignalsShowTheirTimeOfDayAndTheirOwnSignalTime) {
    settings->timeUnit = 3;
    // The signal time comes from this setting and not from the reference time of the row, which is
    // the day before.
    settings->startIntraday = Time::dateTime(2024, 6, 14, 10, 30);
    addSignal(job(), "AAA", 100, 103);
    const auto model = table();
    EXPECT_EQ(model->getColumnKind(Column::SignalTime), TodayTimeColumn);
    EXPECT_EQ(cellTime(model->getCellRaw(0, Column::SignalTime)), Time::dateTime(2024, 6, 14, 10, 30));
}

TEST_F(SignalTable, ARowOpensItsChartWithTheFirstPreferredType) {
    addSignal(job(), "AAA", 100, 103);
    const auto model = table();
    // An ordinary chart opens, with no best-model chart beside it.
    model->rowActivated(0);
    EXPECT_THAT(world.charts, ElementsAre("AAA"));
    EXPECT_EQ(world.chartTypes.at(0), programOptStore().preferredTypes.front());
    EXPECT_EQ(world.bestModelCharts, 0);
}

}  // namespace
}  // namespace morvalen

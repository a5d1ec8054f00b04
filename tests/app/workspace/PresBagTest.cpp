/*
 * Checks how a model is opened as a chart, what is said when it cannot be, and how the history,
 * the feed timer and the price status treat their input. The Bag tests drive `bag` from the desk
 * base, then read the outcome from charts() and chartItems() and the refusals from
 * world.takeMessages(). The ItemStatus test needs no desk, only a test::App with a few closes.
 */
#include <gmock/gmock.h>

#include "app/models/library/XPresentationFile.h"
#include "app/workspace/ItemStatus.h"
#include "app/workspace/ModelHistory.h"
#include "support/ui/User.h"
#include "support/workspace/Desk.h"

namespace morvalen {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class Bag : public testing::Test, protected test::Desk {
protected:
    test::User user;
};

TEST_F(Bag, AChartFollowsTheCurrentItemUnlessItIsGivenOne) {
    ASSERT_TRUE(bag.openModel());
    charts()[0]->maximize();
    ASSERT_TRUE(bag.openModel(ModelName{}, {.item = "BETA"}));
    EXPECT_THAT(chartItems(), ElementsAre("ALFA", "BETA"));
    EXPECT_TRUE(charts()[0]->isItemConnected());
    EXPECT_FALSE(charts()[1]->isItemConnected());
    EXPECT_TRUE(charts()[1]->isZoomed());
    EXPECT_THAT(world.takeMessages(), IsEmpty());
}

TEST_F(Bag, SaysWhyNothingOpens) {
    EXPECT_FALSE(bag.openModel(ModelName{"Okand", "Modeller"}));
    EXPECT_FALSE(bag.openModel(ModelName{}, {.item = "TOM"}));
    EXPECT_FALSE(bag.openModel(ParameterBlock(), {.mode = OpenMode::OneTable}));
    EXPECT_FALSE(bag.openModel(ModelName{}, {.asTable = true}));
    EXPECT_THAT(
        world.takeMessages(),
        ElementsAre("Kunde inte exekvera Okand Modeller", StartsWith("Diagrammet kunde inte skapas.\n"),
                    "Okänt modellnamn.\n\nDenna modell kan inte visas i tabellform."_1252,
                    "Den här versionen kan inte visa tabeller."_1252));
    EXPECT_THAT(charts(), IsEmpty());
}

TEST_F(Bag, ACancelledFormOpensNothing) {
    user.whenDialog([&](VDialog& form) { user.click(form, cancelId); });
    EXPECT_FALSE(bag.openModel(ModelName{}, {.formFirst = true}));
    EXPECT_THAT(world.takeMessages(), IsEmpty());
}

TEST_F(Bag, OpensAChartForEachItemAndGoesOnAfterAFailure) {
    const Portfolio list(addList("four.qxs", {"BETA", "TOM", "BETA", "ALFA"}));
    const DocumentWindow* last =
        bag.openModel(ModelName{}, {.mode = OpenMode::ChartPerItem, .list = &list, .maximized = true});
    ASSERT_THAT(chartItems(), ElementsAre("BETA", "BETA", "ALFA"));
    EXPECT_EQ(last, charts()[2]);
    EXPECT_TRUE(last->isZoomed());
    // Each of the four items moves the progress by a quarter, the failing "TOM" included, and the
    // final 0 clears it.
    EXPECT_THAT(frame.progress, ElementsAre(0.25, 0.5, 0.75, 1, 0));
    EXPECT_EQ(world.takeMessages().size(), 1u);
}

TEST_F(Bag, ReopensAHistoryEntryWhoseInstrumentHasACommaInItsName) {
    // The caption holds a comma itself, so the item, name and category have to be told apart from
    // the end of the line.
    context.ini().setString("Model", "History2", "Kursdiagram: Beta, serie B,BETA,Kursdiagram,Modeller");
    EXPECT_FALSE(bag.openHistoryModel(1));
    EXPECT_TRUE(bag.openHistoryModel(2));
    EXPECT_THAT(chartItems(), ElementsAre("BETA"));

    const ModelHistoryEntry following{"P", "C", ""};
    EXPECT_EQ(formatModelHistory(following, ""), "P,-P,C");
    EXPECT_EQ(parseModelHistory("P,-P,C"), following);
    EXPECT_EQ(parseModelHistory("Shown,-,P,C"), following);
}

TEST_F(Bag, TheFeedTimerRunsOnlyWhenStartedAndNotSuspended) {
    // A resume without a suspend must not be saved up: counted as -1, it would cancel one of the
    // two suspends below and start the timer one resume too early.
    bag.resumeFeedTimer();
    bag.applyTimerSettings();
    EXPECT_FALSE(bag.isFeedTimerRunning());
    bag.suspendFeedTimer();
    bag.suspendFeedTimer();
    bag.startFeedTimer();
    bag.resumeFeedTimer();
    EXPECT_FALSE(bag.isFeedTimerRunning());
    bag.resumeFeedTimer();
    EXPECT_TRUE(bag.isFeedTimerRunning());
}

TEST(ItemStatus, ShowsWhatIsKnownOfTheLastPrice) {
    test::App app;
    app.addCloses("UP", {98, 100});
    app.addCloses("NEW", {5});
    // The change is taken from the two last closes: 100 - 98 = 2, and 2 / 98 = 2.04 %. "NEW" has
    // one close, so its change is left out.
    EXPECT_EQ(itemStatusText("UP"), "UP 2024-06-14:  100.00   +2.00    +2.04 %");
    EXPECT_EQ(itemStatusText("NEW"), "NEW 2024-06-14:    5.00");
    EXPECT_EQ(itemStatusText("NONE"), "NONE    Data saknas");
    EXPECT_EQ(itemStatusText(""), "");
}

}  // namespace
}  // namespace morvalen

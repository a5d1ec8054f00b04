/*
 * Tests the intraday feed, first with no feed library and then with a scripted one whose ticks the
 * test adds itself. The caller holds a token that the feed updates on each successful fetch, and
 * by it the feed tells whether there is news since then. The same ticks can be fetched as one
 * quote, as single ticks or as bars. A notifier instead posts a message to a window when kicked
 * after new ticks.
 */
#include <gmock/gmock.h>

#include "support/app/TestApp.h"

namespace morvalen {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Time at(int hour, int minute) {
    return Time::dateTime(2024, 6, 14, hour, minute);
}

TEST(IntradayFeed, WithoutALibraryNothingIsAvailable) {
    test::App app;
    IntradayFeed& feed = app.context.feed();
    LatestQuote quote;
    FeedVectors vectors;
    FeedToken token = 0;
    EXPECT_FALSE(feed.isActive());
    EXPECT_EQ(feed.getLatestIfChanged("ALFA", quote, token), FeedStatus::NotAvailable);
    EXPECT_EQ(feed.collectVectors("ALFA", {}, vectors, token), FeedStatus::NotAvailable);
    // Opening and closing a notifier work even without a library, and only asking it for news
    // fails.
    EXPECT_EQ(feed.openNotifier(), 1);
    EXPECT_EQ(feed.notify(1, "ALFA", 0, 1), FeedStatus::Failed);
    EXPECT_EQ(feed.closeNotifier(1), FeedStatus::Ok);
    EXPECT_EQ(feed.kickNotifier(), FeedStatus::NotAvailable);
}

class ScriptedFeed : public testing::Test {
protected:
    // The tick of the day before counts only as the previous close. Each tick holds time, price
    // and volume, and the last one also the buying and selling price.
    ScriptedFeed() {
        test::addTick("ALFA", {Time::dateTime(2024, 6, 13, 17, 0), 99});
        test::addTick("ALFA", {at(9, 1), 100, 10});
        test::addTick("ALFA", {at(9, 3), 104, 20});
        test::addTick("ALFA", {at(9, 6), 102, 30, 101, 103});
    }

    test::App app{{.feed = true}};
    IntradayFeed& feed = app.context.feed();
    FeedToken token = 0;
};

TEST_F(ScriptedFeed, GivesTheLatestQuoteOnce) {
    LatestQuote quote;
    ASSERT_EQ(feed.getLatestIfChanged("ALFA", quote, token), FeedStatus::Ok);
    // The change is measured from the day before: 102 - 99 = 3.
    EXPECT_THAT(
        (std::array{quote.first, quote.high, quote.low, quote.last, quote.buy, quote.sell, quote.change}),
        ElementsAre(100, 104, 100, 102, 101, 103, 3));
    EXPECT_EQ(quote.time.word(), at(9, 6).word());
    // Only the volumes of the day are added: 10 + 20 + 30.
    EXPECT_EQ(quote.volume, 60);
    EXPECT_EQ(quote.openInterest, LatestQuote::noCount);
    EXPECT_EQ(feed.getLatestIfChanged("ALFA", quote, token), FeedStatus::Unchanged);
    EXPECT_EQ(feed.getLatestIfChanged("NOSUCH", quote, token), FeedStatus::NotAvailable);
}

TEST_F(ScriptedFeed, GivesTicksAndBarsAndThenOnlyNews) {
    FeedVectors vectors;
    ASSERT_EQ(feed.collectVectors("ALFA", {.maxCount = 2}, vectors, token), FeedStatus::Ok);
    EXPECT_THAT(vectors.close, ElementsAre(104, 102));
    // For single ticks the high column carries the selling price, which the tick at 9:03 does not
    // have.
    EXPECT_THAT(vectors.high, ElementsAre(undefinedFloat, 103));

    const FeedRequest bars{.first = at(9, 0), .minutes = 5};
    // The request is a new one, but the token already covers the latest tick, so there is nothing
    // to fetch.
    EXPECT_EQ(feed.collectIfChanged("ALFA", bars, vectors, token), FeedStatus::Unchanged);
    test::addTick("ALFA", {at(9, 9), 98, 5});
    ASSERT_EQ(feed.collectIfChanged("ALFA", bars, vectors, token), FeedStatus::Ok);
    // Bars are named by their start. The ticks at 9:06 and 9:09 share the bar from 9:05, with
    // volume 30 + 5 = 35, and the older bar comes along again although only the last one changed.
    EXPECT_THAT(vectors.times, ElementsAre(at(9, 0), at(9, 5)));
    EXPECT_THAT(vectors.open, ElementsAre(100, 102));
    EXPECT_THAT(vectors.high, ElementsAre(104, 102));
    EXPECT_THAT(vectors.low, ElementsAre(100, 98));
    EXPECT_THAT(vectors.close, ElementsAre(104, 98));
    EXPECT_THAT(vectors.volume, ElementsAre(30, 35));
}

TEST_F(ScriptedFeed, TellsAWindowOfNewTicks) {
    constexpr std::uint32_t window = 42;
    const int notifier = feed.openNotifier();
    ASSERT_EQ(feed.notify(notifier, "ALFA", 7, window), FeedStatus::Ok);
    // Ticks that were there before notify was called are not news.
    EXPECT_EQ(feed.kickNotifier(), FeedStatus::Ok);
    EXPECT_THAT(app.frame.posted, IsEmpty());

    test::addTicks("ALFA", at(10, 0), 3);
    feed.kickNotifier();
    feed.kickNotifier();
    // Three ticks and two kicks give a single message. The 7 from notify comes back in it, and
    // stopNotify takes the same number.
    EXPECT_THAT(app.frame.posted, ElementsAre(test::RecordingFrame::Posted{window, feedNotification, 0, 7}));

    EXPECT_EQ(feed.stopNotify(notifier, 7), FeedStatus::Ok);
    // With no instrument left to watch, a kick fails although the notifier is still open.
    EXPECT_EQ(feed.kickNotifier(), FeedStatus::Failed);
    EXPECT_EQ(feed.closeNotifier(notifier), FeedStatus::Ok);
    EXPECT_EQ(feed.closeNotifier(notifier), FeedStatus::Failed);
}

}  // namespace
}  // namespace morvalen

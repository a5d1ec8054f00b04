// The typed vectors and the calendars.
#include <gmock/gmock.h>

#include "app/indicators/vectors/VectorDump.h"
#include "database/api/FileApi.h"
#include "support/indicators/Indicators.h"

namespace morvalen::test {
namespace {

using testing::ElementsAre;

// The number 0 gives the undefined time, which the dump test prints as #UNDEFTIME.
TimeVec datesOf(std::initializer_list<int> numbers) {
    TimeVec dates;
    for (const int number : numbers)
        dates.append(Time::fromYyyymmdd(number));
    return dates;
}

TEST(Vector, IsUndefinedOutsideItsElements) {
    FloatVec values{1};
    // Writing past the end grows the vector and leaves the gap undefined, here elements 1 and 2; a
    // negative index writes nothing.
    values.setAt(3, 4);
    values.setAt(-1, 9);
    EXPECT_THAT(values, ElementsAre(1, none, none, 4));
    EXPECT_EQ(values.at(4), none);
    EXPECT_EQ(values.at(-1), none);
    EXPECT_EQ(LongVec().at(0), undefinedLong);
}

TEST(Vector, ExtremesSkipUndefinedElementsAndStayInside) {
    const FloatVec values{none, 3, none, -2, 7};
    // The range is clipped to the vector, so -5 to 3 covers elements 0 to 3. A range without a
    // defined element (2 to 2) or one that runs backwards (4 to 3) gives none.
    EXPECT_EQ(values.getMinMax(-5, 3).minimum, -2);
    EXPECT_EQ(values.getMinMax(-5, 3).maximum, 3);
    EXPECT_EQ(values.getMinMax(2, 2).maximum, none);
    EXPECT_EQ(values.getMinMax(4, 3).minimum, none);
    EXPECT_EQ((IndexVec{5, undefinedLong, 8}).getMinMax(0, 1000).minimum, 5);
}

// Every line ends in its own CR LF and then in the one that writing a line adds, so lines stand apart.
TEST(Vector, DumpBreaksLinesPastSeventyCharacters) {
    World world;
    QXFile* file = TextFileOpen("dump.txt", TEXTFILE_CREATE);
    // An element takes 11 characters, so six make 66 and the seventh brings the line to 77, past
    // the limit.
    dump(FloatVec{1.5, none, gapFloat, 4, 5, 6, 7, 8}, file);
    dump(datesOf({20120305, 0}), file);
    TextFileClose(file);
    EXPECT_EQ(world.read("dump.txt"),
              "    0: 1.5     1:N/A      2:ZERO     3:   4     4:   5     5:   6     6:   7 \r\n\r\n"
              "    7:   8 \r\n\r\n"
              "    0:2012-03-05     1:#UNDEFTIME \r\n\r\n");
}

TEST(TimeVec, Calendars) {
    // Days leaves out weekends and the events: 2 March 2012 is a Friday and the 5th an event, so
    // the 2nd and the 6th remain. Weeks gives Sundays, Months and Years the last day of each
    // period that ends inside the range.
    const struct {
        int first, last;
        TimeUnit unit;
        TimeVec events, expected;
    } cases[] = {
        {20120302, 20120306, TimeUnit::Days, datesOf({20110101, 20120305}), datesOf({20120302, 20120306})},
        // An event on a weekend, or given twice, costs no trading day.
        {19971226, 19971230, TimeUnit::Days, datesOf({19971227, 19971227}),
         datesOf({19971226, 19971229, 19971230})},
        {20120307, 20120320, TimeUnit::Weeks, {}, datesOf({20120311, 20120318})},
        {20120115, 20120331, TimeUnit::Months, {}, datesOf({20120131, 20120229, 20120331})},
        {20120229, 20140601, TimeUnit::Years, {}, datesOf({20121231, 20131231})},
        {20120306, 20120305, TimeUnit::Days, {}, {}},
    };
    for (const auto& [first, last, unit, events, expected] : cases)
        EXPECT_EQ(TimeVec(Time::fromYyyymmdd(first), Time::fromYyyymmdd(last), unit, events), expected)
            << first;
}

TEST(TimeVec, Searches) {
    const TimeVec stamps{Time::dateTime(2012, 3, 2, 10, 0), Time::dateTime(2012, 3, 5, 14, 30)};
    // A plain date finds the element stamped 14:30 on that day, while 14:31 finds nothing. A
    // second argument of 0 keeps element 1 out of the search.
    EXPECT_EQ(stamps.indexOf(Time::date(2012, 3, 5)), 1);
    EXPECT_EQ(stamps.indexOf(Time::dateTime(2012, 3, 5, 14, 31)), -1);
    EXPECT_EQ(stamps.indexOf(Time::date(2012, 3, 5), 0), -1);
    EXPECT_EQ(TimeVec().indexOf(Time::date(2012, 3, 5)), -1);

    EXPECT_EQ(stamps.findNearest(Time::date(2013, 1, 1)).index, 1);
    // The side tells where the element lies as seen from the time asked for: 5 March 2012 comes
    // before 2013.
    EXPECT_EQ(stamps.findNearest(Time::date(2013, 1, 1)).side, TimeVec::Side::Before);
    EXPECT_EQ(stamps.findNearest(Time::date(2011, 1, 1)).side, TimeVec::Side::After);
}

}  // namespace
}  // namespace morvalen::test

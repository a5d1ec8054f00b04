/*
 * Imports report lines as text and checks what lands in the report file of an instrument and what
 * is read back from it. Data goes from world.import to a file under the hashed path; a load then
 * brings it into the report file object of the database, and the session functions or that object
 * give the values. The session keeps a current report that each lookup changes, so the order of
 * calls within a test matters. Other tests build reports in memory, alter the bytes on disk or
 * follow links between codes.
 */
#include "Fixture.h"
#include "database/reports/ReportFormat.h"

namespace morvalen::test {
namespace {

constexpr std::size_t reportsAt = 23;
// The value count of the first report lies 53 bytes into it, so at byte 23 + 53 = 76.
constexpr std::size_t valueCountAt = reportsAt + 53;

class Reports : public MarketTest {
protected:
    std::string path(const char* code = "A") { return hashDirPath(world.database().getFDBAPath(), code); }
    // The result of the load is not checked here; a failed load shows only in the caller's
    // expectations. The reference is to the one object the database holds, so a later load changes
    // what an earlier reference shows.
    JReportFile& loaded(const char* code = "A") {
        world.database().getFund().loadFollowingLinks(code);
        return world.database().getFund();
    }
};

TEST_F(Reports, ALineAndItsContinuationsBecomeOneReport) {
    // The backslash carries the number and value pairs on to the next line, so 211,5 and 11,-7.5
    // belong to the same report. The * leaves 56 without a value, and 211 reads back as none
    // although a 5 is given for it.
    world.import("%FA,1,2010,-1,20101231,2.5,20110315,39,1000,56,*,\\\n211,5,11,-7.5\n%B1A,1,,22");
    EXPECT_EQ(world.read(path()).size(), reportsAt + 85 + 3 * 16 + 9);

    std::int32_t type = 0;
    std::int16_t kind = 0;
    int index = 0;
    float factor = 0;
    ASSERT_TRUE(KessaDBFundLoadReport(session, "A", &type, &kind));
    EXPECT_EQ(std::pair(type, int{kind}), std::pair(1, 22));
    ASSERT_TRUE(KessaDBFundGetReport(session, -1, 2010, &index, &factor));
    EXPECT_EQ(factor, 2.5F);
    const std::pair<int, float> values[] = {{39, 1000}, {11, -7.5F}, {56, none}, {12, none}, {211, none}};
    for (const auto& [number, value] : values)
        EXPECT_EQ(KessaDBFundGetData(session, number), value) << number;
    EXPECT_EQ(loaded().report(1)->publishedDate, day(20110315));

    // Choosing a report by its index makes it the current one, also when there is none of that index.
    int count = 0;
    EXPECT_TRUE(KessaDBFundGetLastReport(session, &count) && count == 1);
    EXPECT_TRUE(KessaDBFundGetReportByIdx(session, 0, &factor));
    EXPECT_EQ(std::pair(factor, KessaDBFundGetData(session, 39)), std::pair(none, none));
    EXPECT_TRUE(KessaDBFundGetReportByIdx(session, 1, &factor));
    EXPECT_EQ(std::pair(factor, KessaDBFundGetData(session, 39)), std::pair(2.5F, 1000.0F));

    // A year without a report fails and also clears the current report, so 39 no longer gives the
    // 1000 of the report chosen before.
    EXPECT_FALSE(KessaDBFundGetReport(session, -1, 2011, &index, &factor));
    EXPECT_EQ(KessaDBFundGetData(session, 39), none);
}

TEST_F(Reports, BadLinesStoreNothingAndTheirContinuationsAreNoPrices) {
    // Each text breaks a report in another way: nothing after the factor, no period date, a code
    // of dots, a number without its value, and a continuation that never comes.
    for (const char* text :
         {"%FA,1,2010,-1,20101231,2.5,", "%FA,1,2010,-1,,1,20110315,39,1",
          "%F..,1,2010,-1,20101231,1,*,39,1\\\n1,2,3,4", "%FA,1,2010,-1,20101231,1,*,39,1\\\n40\\\n1,2,3,4",
          "%FA,1,2010,-1,20101231,1,*,39,1\\"}) {
        EXPECT_EQ(world.import(text), 0);
        EXPECT_FALSE(files::exists(path())) << text;
        // Had the line after a rejected report been read on its own, 1,2,3,4 would have become a
        // price of instrument 1.
        EXPECT_THAT(closes("1"), IsEmpty()) << text;
    }
}

TEST_F(Reports, SavingSortsThemAndFillsInFactorsAndDates) {
    JReportFile& file = world.database().getFund();
    // The years come out of order and without dates. With the ten reports of the 1990s there are
    // 14, and after the save those take places 1 to 10.
    const std::tuple<int, int, float> added[] = {
        {2011, -1, 3}, {2009, -1, 2}, {2010, -1, 0}, {2009, -14, 0.1F}};
    for (const auto& [year, period, factor] : added)
        file.addReport("A", 1, year, period, Time(), factor, Time());
    for (int year = 1990; year < 2000; ++year)
        file.addReport("A", 1, year, -1, Time(), 1, Time());
    ASSERT_TRUE(file.save("A"));

    ASSERT_EQ(loaded().reportCount(), 14);
    // The empty dates are filled in from year and period: period -14 of 2009 gives 30 June and
    // period -1 gives 31 December.
    EXPECT_EQ(file.report(11)->periodDate, day(20090630));
    EXPECT_EQ(file.report(11)->factor, 0.1F);
    EXPECT_EQ(file.report(12)->periodDate, day(20091231));
    // The product runs from the given report to the last one. From 12 it is 2 * 3 = 6, as the zero
    // factor of 2010 is left out, and from 13 and 14 it is 3. Indexes start at 1, so 0 and 15 are
    // outside and give none.
    const std::pair<int, float> factors[] = {{12, 6}, {13, 3}, {14, 3}, {0, none}, {15, none}};
    for (const auto& [index, factor] : factors)
        EXPECT_EQ(file.cumulativeFactor(index), factor) << index;
}

TEST_F(Reports, AZeroFactorComesBackAsZero) {
    world.import("%FA,1,2010,-1,20101231,0,20110315,39,1\n%FA,1,2011,-1,20111231,2,20120315,39,1");
    const std::string saved = world.read(path());
    JReportFile file(world.database().getFDBAPath());
    ASSERT_TRUE(file.load("A"));
    EXPECT_EQ(file.report(1)->factor, 0);
    EXPECT_EQ(file.report(2)->factor, 2);
    EXPECT_EQ(file.cumulativeFactor(1), 2) << "a zero factor is left out of the product";
    // Loading and saving without a change must give back the same bytes, which also shows that the
    // zero factor is not replaced on the way.
    ASSERT_TRUE(file.save("A"));
    EXPECT_EQ(world.read(path()), saved);
}

TEST_F(Reports, LinksLeadToTheOwnersFile) {
    // A has no reports of its own but names B as their owner, while X and Y name each other and so
    // never reach an owner.
    world.import(
        "%FB,1,2010,-1,20101231,1,*,39,5\n%FB,1,2011,-1,20111231,1,*,39,6\n%B1A,1,B,22\n"
        "%B1X,1,Y,22\n%B1Y,1,X,22");
    const std::string link = world.read(path());
    EXPECT_EQ(loaded().value(1, 39), 5);
    EXPECT_FALSE(KessaDBFundLoadReport(session, "X", nullptr, nullptr)) << "a circle";
    // The second attempt makes sure that a failed load leaves nothing behind that would let the
    // next one succeed.
    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_FALSE(KessaDBFundLoadReport(session, "NONE", nullptr, nullptr));

    // Removing the 2010 report through A takes it out of B's file, where 2011 then becomes report
    // 1 with the value 6. The link in A's own file stays as it was.
    world.import("%KX,A,2010,-1");
    EXPECT_EQ(loaded("B").value(1, 39), 6);
    EXPECT_EQ(world.read(path()), link);
}

TEST_F(Reports, ADamagedFileIsReportedAndNeverSavedOver) {
    world.import("%FA,1,2010,-1,20101231,1,*,39,5");
    const std::string sound = world.read(path());
    std::string tooMany = sound;
    tooMany[valueCountAt] = '\xD3';
    // The first text is cut at byte 60, before the value count at 76. The second is complete but
    // has a count of 0xD3, which is 211.
    for (const std::string& damaged : {sound.substr(0, 60), tooMany}) {
        world.write(path(), damaged);
        EXPECT_EQ(world.import("%FA,1,2011,-1,20111231,1,*,39,6"), ZTConvWriteFailed);
        EXPECT_EQ(world.read(path()), damaged);
    }
    // Only the impossible count gives a message; the file that was cut short makes the import fail
    // without one.
    EXPECT_THAT(world.takeMessages(),
                ElementsAre("Error in funddata file:\n" + path() + " (_nValueNum: 211) "));
}

TEST_F(Reports, TheDescriptiveTablesSurviveASave) {
    using namespace std::string_literals;
    ReportFileContents contents;
    // The s suffix keeps the zero bytes inside these texts, which a plain C string would end at.
    contents.leadingTables = "\1\0\7\0\3abc"s + std::string(12, 'h') + "\1\0"s + std::string(32, 't') + "kw";
    contents.noteTable = "\1\0\2no"s + std::string(14, 'n') + "\1x" + std::string(5, 'e');
    world.write(path(), db::encodeReportFile(contents));
    ASSERT_EQ(world.import("%FA,1,2010,-1,20101231,1,*,39,5"), 0);
    const auto saved = db::decodeReportFile(world.read(path())).contents.value();
    EXPECT_EQ(saved.leadingTables, contents.leadingTables);
    EXPECT_EQ(saved.noteTable, contents.noteTable);
    EXPECT_EQ(saved.reports.size(), 1);
}

TEST_F(Reports, AValueIsCollectedByItsName) {
    world.import(
        "%KL,22,1,81,OMS,Turnover,1\n%FA,1,2010,-1,20101231,1,*,81,5\n%FA,1,2012,-1,20121231,2,*,81,6");
    loaded();
    Time dates[3];
    FundVec pairs[3];
    ASSERT_EQ(KessaDBFundGetVec(session, 1, 22, "OMS", 4, -1, 2009, 2013, dates, pairs, 3), 2);
    EXPECT_EQ(dates[1], day(20121231));
    // The 2010 report has a factor of 1 itself. The 2 beside its value is the product with the
    // later report of 2012, 1 * 2.
    EXPECT_EQ(std::pair(pairs[0].value, pairs[0].factor), std::pair(5.0F, 2.0F));
    // No value is defined under 82, which gives -1 and not an empty result of 0.
    EXPECT_EQ(KessaDBFundGetVecByIdx(session, 1, 22, 82, 4, -1, 2009, 2013, dates, pairs, 3), -1);
}

TEST_F(Reports, ShareFiguresJoinReportsAndYearlyPrices) {
    world.import(R"(#20220301
A,12,8,10
#20230301
A,22,18,20
#20230901
A,30,25,28
#20240301
A,42,38,40
%FA,1,2022,-1,20221231,1,*,39,100,56,300
%FA,1,2023,-1,20231231,2,*,39,100,56,400,57,50,81,1000,42,6,41,1930,28,100
%FA,1,2024,-20,20241231,1,*,39,200,56,1000
%B1A,1,,22)");
    float figure = 0, high = 0, low = 0, close = 0;
    TradvisYear years[3];
    TradvisPrices ranges[3];
    const auto get = [&] {
        return TradvisGetData("A", 0, &figure, &high, &low, &close, years, ranges, 3, 0);
    };
    EXPECT_EQ(get(), 0);
    ASSERT_TRUE(TradvisInit());
    ASSERT_EQ(get(), 3);
    EXPECT_THAT((std::array{figure, high, low, close}), ElementsAre(5, 42, 38, 40));
    using testing::FieldsAre;
    EXPECT_THAT(years,
                ElementsAre(FieldsAre(0, 2021, none, none, none, none),
                            FieldsAre(1, 2022, 1.5F, none, none, none), FieldsAre(2, 2023, 2, 3, 5, 20)));
    // High and low are taken over all the prices of a year: 2023 has 22/18 and 30/25, which gives
    // 30 and 18. A year without prices, such as 2021, gets zeros.
    EXPECT_THAT(ranges, ElementsAre(FieldsAre(2021, 0, 0), FieldsAre(2022, 12, 8), FieldsAre(2023, 30, 18)));

    world.import("%B1A,1,,5");
    EXPECT_EQ(get(), 0) << "the Danish accounts have no type 1";
    TradvisExit();
}

}  // namespace
}  // namespace morvalen::test

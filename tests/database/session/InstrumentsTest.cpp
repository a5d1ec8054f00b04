/*
 * Checks how instruments and all that hangs on them are stored, found, changed and deleted:
 * auxiliary codes, options, prices, splits and report values. Most tests write through the
 * database object or the C functions of the session, read back through the C functions, and
 * compare with raw rows where the fields themselves matter. The functions that list things one at
 * a time keep their place in the session, so they take a flag that tells the first call from those
 * that follow.
 */
#include "SessionFixture.h"
#include "foundation/core/Undefined.h"
#include "foundation/core/VString.h"
#include "foundation/core/collections/VOrdCollect.h"

namespace morvalen::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Instruments : public SessionTest {
protected:
    // The code serves as the name as well, so lists of names show the option's code.
    void addOption(const char* code, const char* underlying) {
        ASSERT_TRUE(database().addOption(code, code, {underlying, Time::date(2025, 3, 21), 120, 1}, {}));
    }

    void addClose(const char* code, Time day, float close) {
        ASSERT_TRUE(database().addHistData(code, {day, close, close, close, 10, undefinedFloat, close}));
    }
};

TEST_F(Instruments, AreFoundByCodeAndName) {
    // The quote and the percent sign must be taken as plain characters throughout, in codes as
    // well as in names.
    ASSERT_TRUE(KessaDBSetObjData(session, "O'%S", "O'Hara", 1, 46, 3, 4));
    char text[31];
    EXPECT_TRUE(KessaDBGetObjCode(session, "O'Hara", text, sizeof text));
    EXPECT_STREQ(text, "O'%S");
    // Three bytes hold two characters and the end mark, so the name is cut to O' and the call
    // still succeeds.
    EXPECT_TRUE(KessaDBGetObjName(session, "O'%S", text, 3));
    EXPECT_STREQ(text, "O'");
    EXPECT_EQ(nameOf("x' OR '1' = '1"), "");
    EXPECT_FALSE(KessaDBGetObjCodeFromIdx(session, 2, text, sizeof text));

    std::int16_t type = 0, country = 0, sector = 0, market = 0;
    ASSERT_TRUE(KessaDBGetObjData(session, "O'%S", &type, &country, &sector, &market));
    EXPECT_THAT((std::array{type, country, sector, market}), ElementsAre(1, 46, 3, 4));
    // The call fails for an unknown code but still sets the country to 27.
    EXPECT_FALSE(KessaDBGetCountryCode(session, &country, "NONE"));
    EXPECT_EQ(country, 27);

    // In code mode the code stands in for the name. A name is still given only for codes that
    // exist, while the way from name to code returns the text itself without finding any
    // instrument.
    KessaDBSetFlag(session, QXCodeMode);
    EXPECT_EQ(nameOf("O'%S"), "O'%S");
    EXPECT_EQ(nameOf("NONE"), "");
    EXPECT_TRUE(KessaDBGetObjCode(session, "Unknown", text, sizeof text));
    EXPECT_STREQ(text, "Unknown");
}

TEST_F(Instruments, ChangesTouchOnlyTheirOwnFields) {
    database().addInstrument("A", "First", {1, 2, 3, 4});
    database().storeBranchInfo("A", 9);
    database().addInstrument("B", "Second", {});
    EXPECT_TRUE(database().chgItemName("A", "Renamed"));
    // Renaming a code that does not exist creates it with zeros in its fields, while storing a
    // branch for an unknown code fails and creates nothing.
    EXPECT_TRUE(database().chgItemName("C", "New"));
    EXPECT_FALSE(database().storeBranchInfo("D", 1));
    EXPECT_THAT(otherProgram("SELECT * FROM SECUR2"),
                ElementsAre("1|A|Renamed|1|2|3|4|9", "2|B|Second|0|0|0|0|NULL", "3|C|New|0|0|0|0|NULL"));
}

TEST_F(Instruments, DeletingOneTakesAllItsData) {
    add("A", "Alpha");
    addOption("A5C", "A");
    database().saveAuxCode("A", 1, 2, "a.se", 0);
    database().saveInfoData({"A", Time::date(2024, 1, 2), "News", 1, "", ""}, "Text");
    addClose("A", Time::date(2024, 1, 2), 100);

    ASSERT_TRUE(KessaDBDelObject(session, "A"));
    // The option on A is an instrument of its own and outlives it. Its row moves up from number 2
    // to 1.
    EXPECT_THAT(otherProgram("SELECT RECID, Itemcode FROM SECUR2"), ElementsAre("1|A5C"));
    EXPECT_THAT(otherProgram("SELECT RECID FROM AUXCODE2 UNION SELECT RECID FROM QXINFO"), IsEmpty());
    EXPECT_FALSE(KessaDBGetPriceInfo(session, "A", nullptr, nullptr, nullptr));

    const std::string victim = world.write(directoryPath(DirectoryKind::Data) + "v", "kept");
    // A code that looks like a path must not lead the deletion to a file outside the instrument's
    // own data.
    EXPECT_FALSE(KessaDBDelObject(session, "../../../v"));
    EXPECT_EQ(world.read(victim), "kept");
}

TEST_F(Instruments, AuxiliaryCodesAreWalkedAcrossOtherRows) {
    for (const AuxcodeRec& record :
         {AuxcodeRec{"A", 1, 1, "a1", 5}, {"B", 2, 1, "b2", 0}, {"A", 3, 1, "a3", 0}, {"C", 1, 1, "c1", 0}})
        ASSERT_TRUE(AuxAddCode(session, record));
    // The call succeeds but changes nothing: the walk below still finds a1 with its flag of 5.
    ASSERT_TRUE(AuxAddCode(session, {"A", 1, 0, "ignored", 0}));

    AuxcodeRec record{"A", 0, 0, "", 0};
    Texts seen;
    // Adding a3 as active has made a1 inactive, so the texts are a1 with 0 and 5, and a3 with 1
    // and 0. The row of B lies between the two and is passed over.
    for (int more = AuxGetFirstCode(session, &record); more; more = AuxGetNextCode(session, &record))
        seen.push_back(record.auxCode + std::to_string(record.active) + std::to_string(record.flag));
    // The flag is 1 for the first call only; with 0 the search goes on from the last hit.
    for (int first = 1; AuxGetFromFeed(session, 1, &record, first); first = 0)
        seen.push_back(record.itemCode);
    EXPECT_THAT(seen, ElementsAre("a105", "a310", "A", "C"));

    EXPECT_FALSE(AuxDelCode(session, "A", 2));
    EXPECT_TRUE(AuxDelCode(session, "A", 1));
    char text[31];
    // With 0 for the feed, the code that is left is found, although it belongs to feed 3.
    EXPECT_TRUE(KessaDBGetAuxFromItemCode(session, "A", 0, text, sizeof text));
    EXPECT_STREQ(text, "a3");
    EXPECT_TRUE(KessaDBGetItemCodeFromAux(session, "b2", 2, text, sizeof text));
    EXPECT_STREQ(text, "B");
}

TEST_F(Instruments, OptionsCarryTermsPricesAndTheirUnderlying) {
    addOption("O1", "A");
    EXPECT_TRUE(database().updateOption("O1", {1.5F, 2.5F, 2}));
    EXPECT_FALSE(database().updateOption("O9", {}));
    addOption("O2", "B");
    addOption("O3", "A");
    // An option gets type 8 and country 27 without being given either.
    EXPECT_EQ(database().getItemAttr("O1"), (ItemAttributes{8, 27, 0, 0}));

    char code[QXCodeSize];
    QXOptionDefinition terms{};
    QXOptionPrices prices{};
    ASSERT_TRUE(KessaDBGetOptionDefinition(session, "O1", code, &terms, &prices));
    EXPECT_STREQ(code, "A");
    EXPECT_EQ(terms.expiry, Time::date(2025, 3, 21));
    EXPECT_THAT((std::array{terms.strike, prices.bid, prices.ask, prices.close}),
                ElementsAre(120, 1.5, 2.5, 2));
    // O2 was added with empty prices and never updated, so its bid is 0.
    EXPECT_EQ(database().getOption("O2")->prices.bid, 0);
    // A has options but was never stored as one, so there is no definition, and the status tells
    // why.
    EXPECT_FALSE(KessaDBGetOptionDefinition(session, "A", code, &terms, &prices));
    EXPECT_EQ(KessaDBStatus(session), 103);

    Texts options;
    for (int first = 1; KessaDBEnumOptions(session, "A", code, first); first = 0)
        options.push_back(code);
    EXPECT_THAT(options, ElementsAre("O1", "O3"));
}

TEST_F(Instruments, ListsComeAsTables) {
    QXTable* table = nullptr;
    // Without options the call still succeeds and hands out a table, only with no rows.
    ASSERT_TRUE(KessaDBGetAllOptionCodesAndOptionNames(session, &table));
    EXPECT_THAT(takeColumn(table), IsEmpty());

    add("A", "Alpha");
    addOption("O1", "A");
    ASSERT_TRUE(KessaDBGetAllOptionsFromObject(session, "A", &table));
    EXPECT_EQ(table->row(0)[2].date(), (DB::Date{2025, 3, 21}));
    EXPECT_THAT(takeColumn(table), ElementsAre("O1"));

    VOrdCollect codes;
    // An empty collection of codes fails, unlike a query that finds nothing.
    EXPECT_FALSE(KessaDBGetAllSecurObjectsFromSet(session, &codes, &table));
    VString texts[] = {VString("O1"), VString("NONE"), VString("A"), VString("O1")};
    for (VString& text : texts)
        codes.add(&text);
    // The unknown code is left out and O1, which is asked for twice, comes once.
    ASSERT_TRUE(KessaDBGetAllSecurObjectsFromSet(session, &codes, &table));
    EXPECT_THAT(takeColumn(table, 1), ElementsAre("O1", "Alpha"));
    // Of the same codes only O1 is an option, so A is left out, and the column shows its
    // underlying.
    ASSERT_TRUE(KessaDBGetAllOptionsFromSet(session, &codes, &table));
    EXPECT_THAT(takeColumn(table, 7), ElementsAre("A"));
}

TEST_F(Instruments, AnOldStyleSplitRewritesThePricesOnce) {
    const Time day = Time::date(2024, 1, 2);
    const SplitRec split{day, splitFlags(QXSplitPlain, true), 0.5F, 2, 0, 0, 0};
    // In the second round the code is deleted and added anew. The split must then work again, so
    // the deletion must also remove the mark that it was done.
    for (int life = 0; life < 2; ++life) {
        add("A", "Alpha");
        addClose("A", day, 100);
        EXPECT_TRUE(database().calcSplit("A", split));
        // The second call reports success but must not halve the price again: the close stays at
        // 50 and does not become 25.
        EXPECT_TRUE(database().calcSplit("A", split));
        QXRec record{};
        ASSERT_TRUE(database().getPDBA().getRecord("A", day, record, true));
        EXPECT_EQ(record.close, 50);
        database().delInstrument("A");
    }
}

TEST_F(Instruments, AReportValueIsCollectedYearByYear) {
    const struct {
        int year;
        int period;
    } reports[] = {{2023, -8}, {2022, -14}, {2022, -17}, {2022, -18}, {2022, -1}};
    JReportFile& file = database().getFund();
    for (const auto& [year, period] : reports) {
        const int index = file.addReport("A", 1, year, period, Time::date(year, 1, -period), 1, Time());
        // The period is stored as the value, so the results below name the reports they came from.
        const_cast<FundReport*>(file.report(index))->values[7] = period;
    }
    ASSERT_TRUE(database().addFundTrans(1, 2, "SALES", 7, "Sales", 1));

    std::array<Time, 8> dates;
    std::array<FundVec, 8> pairs{};
    FundQuery query{1, 2, "SALES", 0, FundQuery::Quarterly, 0, 2022, 2023};
    ASSERT_EQ(database().getFundVec(query, dates, pairs), 3);
    // The quarterly query takes -17 and -14 from 2022 and leaves out -18 and -1, the older year
    // coming first.
    EXPECT_THAT((std::array{pairs[0].value, pairs[1].value, pairs[2].value}), ElementsAre(-17, -14, -8));
    EXPECT_EQ(dates[2], Time::date(2023, 1, 8));
    // The shorter of the two spans sets the limit, so only two of the three are given.
    EXPECT_EQ(database().getFundVec(query, dates, std::span(pairs).first(2)), 2);
    query.shortName = "NONE";
    EXPECT_EQ(database().getFundVec(query, dates, pairs), -1);
    // With an empty name the column index decides, and nothing is defined for 8.
    query.shortName = "";
    query.columnIndex = 8;
    EXPECT_EQ(database().getFundVec(query, dates, pairs), -1);
}

}  // namespace
}  // namespace morvalen::test

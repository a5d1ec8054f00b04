// The portfolio files: the three forms of trans.txt, cash.txt, either decimal separator, and loads that stop
// at a bad line without opening anything.
#include <gmock/gmock.h>

#include <limits>

#include "platform/CodePage.h"
#include "platform/File.h"
#include "platform/IniFile.h"
#include "portfolio/program/core/Global.h"
#include "portfolio/program/core/Language.h"
#include "portfolio/program/core/PortfolioFiles.h"
#include "support/World.h"

namespace morvalen::morport {
namespace {

// Each test has its own folder for portfolios and its own settings file. The readers take the
// settings because a currency's divisor can be set there.
class PortfolioFiles : public testing::Test {
protected:
    test::World world{test::Defaults::None};
    TPortfolioPlaces places{world.path("morport/")};
    IniFile settings{world.path("MORPORT.INI")};

    // Writes both files of a portfolio exactly as given, line ends included, so tests can place
    // faulty lines and check the line numbers reported.
    void writePortfolio(std::string_view folder, std::string_view cash, std::string_view trans) const {
        world.write(places.CashFile(folder), cash);
        world.write(places.TransFile(folder), trans);
    }
};

TEST_F(PortfolioFiles, ASixFieldLineIsAPurchaseWithItsCourtageWorkedOut) {
    // The six fields are date, code, kind, number, price and amount. Courtage is what was paid
    // beyond the shares: 2539 - 100 * 25 = 39.
    const std::optional<TTransRec> trans =
        ReadTransLine("2001-03-05\tABC\t1\t100,00\t25,00\t2539,00", ',', settings);
    ASSERT_TRUE(trans);
    EXPECT_EQ(trans->TransType, Purchase);
    EXPECT_FLOAT_EQ(trans->Courtage, 39);
    EXPECT_FLOAT_EQ(trans->CurrencyFactor, 1);
    EXPECT_EQ(trans->CurrencyObject, "");
    EXPECT_EQ(trans->StopKind, NoStop);
    EXPECT_FALSE(trans->UseGoal);
    // A record is written in the full form of fourteen fields, whatever form it was read from. The
    // empty currency object becomes NoObj, and no stop is written as 1.
    EXPECT_EQ(WriteTransLine(*trans, ','),
              "2001-03-05\tABC\t1\t100,00\t25,00\t2539,00\t39,00\t1,0000\tNoObj\t0\t0,00\t1\t0,00\t1");
    // A sale's courtage is what the shares brought in beyond the amount.
    EXPECT_FLOAT_EQ(ReadTransLine("2001-03-05\tABC\t0\t100\t25\t2461", '.', settings)->Courtage, 39);
}

// The separator in the file and the one the reader expects are tried in all four pairs. A file
// written under one regional setting must give the same numbers under the other.
TEST_F(PortfolioFiles, EitherSeparatorReadsRight) {
    const std::string line =
        "2002-01-02\tXY\t1\t12,50\t3,25\t41,63\t1,00\t9,5000\tUSDSEK\t1\t4,75\t3\t2,50\t1";
    for (const char separator : {',', '.'}) {
        std::string written = line;
        // The line has commas only inside numbers, so replacing all of them changes the decimal
        // separator and nothing else.
        if (separator == '.')
            std::replace(written.begin(), written.end(), ',', '.');
        for (const char reader : {',', '.'}) {
            const std::optional<TTransRec> trans = ReadTransLine(written, reader, settings);
            ASSERT_TRUE(trans) << separator << reader;
            EXPECT_FLOAT_EQ(trans->Number, 12.5f);
            EXPECT_FLOAT_EQ(trans->CurrencyFactor, 9.5f);
            EXPECT_FLOAT_EQ(trans->Goal, 4.75f);
            EXPECT_EQ(trans->StopKind, PriceStop);
            // Writing with the file's own separator must restore the text exactly, which also
            // fixes the number of decimals: four for the currency factor and two for the other
            // numbers.
            EXPECT_EQ(WriteTransLine(*trans, separator), written);
            const std::optional<TCashRec> cash = ReadCashLine(
                separator == ',' ? "2002-01-02\t0\t10,50\t1,25000" : "2002-01-02\t0\t10.50\t1.25000", reader);
            ASSERT_TRUE(cash);
            EXPECT_FLOAT_EQ(cash->Amount, 10.5f);
            EXPECT_FLOAT_EQ(cash->Parts, 1.25f);
            EXPECT_EQ(cash->Direction, 0);
        }
    }
}

TEST_F(PortfolioFiles, OlderAndLongerFormsAndTheirOddFields) {
    // Thirteen fields, the form without a divisor. The reader fills it in, here 100 for DKKSEK,
    // and the unknown stop kind 7 is read as no stop instead of refusing the line.
    const std::optional<TTransRec> old =
        ReadTransLine("2001-03-05\tNOVO\t1\t10\t50\t4000\t0\t8\tDKKSEK\t0\t0\t7\t0", '.', settings);
    ASSERT_TRUE(old);
    EXPECT_EQ(old->CurrencyDivisor, "100");
    EXPECT_EQ(old->CurrencyObject, "DKKSEK");
    EXPECT_EQ(old->StopKind, NoStop);
    EXPECT_EQ(WriteTransLine(*old, '.'),
              "2001-03-05\tNOVO\t1\t10.00\t50.00\t4000.00\t0.00\t8.0000\tDKKSEK\t0\t0.00\t1\t0.00\t100");

    // A value in the Currency section decides the divisor when the line has none.
    settings.setString("Currency", "USDSEK", "10");
    EXPECT_EQ(
        ReadTransLine("2001-03-05\tX\t1\t1\t1\t1\t0\t1\tUSDSEK\t0\t0\t1\t0", '.', settings)->CurrencyDivisor,
        "10");
    // The tab at the end makes an empty fourteenth field, which is read as 0 rather than as a
    // missing divisor. The word Undef is accepted as a courtage.
    EXPECT_EQ(ReadTransLine("2001-03-05\tX\t1\t1\t1\t1\tUndef\t1\tNoObj\t0\t0\t1\t0\t", '.', settings)
                  ->CurrencyDivisor,
              "0");
    // The fourteenth field takes the rest of the line, further tabs included, so nothing after it
    // is lost.
    EXPECT_EQ(ReadTransLine("2001-03-05\tX\t1\t1\t1\t1\t0\t1\tNoObj\t0\t0\t1\t0\t1\textra", '.', settings)
                  ->CurrencyDivisor,
              "1\textra");

    // In turn: a number that is none, an unknown kind, five fields, eight fields, an empty date,
    // and a number too large for a float. A line of five or eight fields matches none of the
    // accepted forms.
    for (const char* bad :
         {"2001-03-05\tX\t1\tx\t1\t1", "2001-03-05\tX\t9\t1\t1\t1", "2001-03-05\tX\t1\t1\t1",
          "2001-03-05\tX\t1\t1\t1\t1\t0\t1", "\tX\t1\t1\t1\t1", "2001-03-05\tX\t1\t1e39\t1\t1"})
        EXPECT_FALSE(ReadTransLine(bad, '.', settings)) << bad;
}

// A date that is no day of the calendar from 1900 to 2100, or a number that is not finite or beyond the
// bound of a field, is refused in every field of both files.
TEST_F(PortfolioFiles, DatesAndNumbersBeyondTheirBoundsAreRefused) {
    // Both lines are first shown to be accepted, so each refusal below comes from the one field
    // that was replaced.
    const std::string trans = "2001-03-05\tX\t1\t1\t1\t1\t0\t1\tNoObj\t0\t0\t1\t0\t1";
    const std::string cash = "2001-03-05\t1\t1000\t10";
    ASSERT_TRUE(ReadTransLine(trans, '.', settings));
    ASSERT_TRUE(ReadCashLine(cash, '.'));
    const auto fields = [](const std::string& line) {
        std::vector<std::string> cut;
        // CutField takes nothing off a text without a separator. Without the added tab the last
        // field would stay in rest and the loop would not end.
        std::string rest = line + '\t';
        while (!rest.empty())
            cut.push_back(CutField(rest, '\t'));
        return cut;
    };
    // Gives the line with one field replaced. The first field must have text, since a tab is put
    // in only once something has been joined; at() throws for a field the line lacks.
    const auto with = [&](const std::string& line, std::size_t field, const std::string& value) {
        std::vector<std::string> cut = fields(line);
        cut.at(field) = value;
        std::string joined;
        for (const std::string& each : cut)
            joined += (joined.empty() ? "" : "\t") + each;
        return joined;
    };
    // Beside days outside the calendar or the span of years, the list has two real days in the
    // wrong form: one without leading zeros and one without dashes.
    for (const char* date : {"x", "2024-02-30", "0000-00-00", "9999-12-31", "1899-12-31", "2101-01-01",
                             "2001-3-5", "20010305"}) {
        EXPECT_FALSE(ReadTransLine(with(trans, 0, date), '.', settings)) << date;
        EXPECT_FALSE(ReadCashLine(with(cash, 0, date), '.')) << date;
    }
    // The bound is 1000000000000 either way. One more than that would round back to the bound in a
    // float, where neighbouring values are 65536 apart there, so the check has to see the number
    // before it is narrowed.
    for (const char* number : {"3.4e38", "-3.4e38", "1e13", "1000000000001", "inf", "-inf", "nan"}) {
        // These are the number fields: number, price, amount, courtage, currency factor, goal and
        // stop. In the cash line they are the amount and the parts.
        for (const std::size_t field : {3u, 4u, 5u, 6u, 7u, 10u, 12u})
            EXPECT_FALSE(ReadTransLine(with(trans, field, number), '.', settings)) << number << " " << field;
        for (const std::size_t field : {2u, 3u})
            EXPECT_FALSE(ReadCashLine(with(cash, field, number), '.')) << number << " " << field;
    }
    // The bound itself is still accepted, also with a minus sign, and so is the value just below
    // it in the next line.
    EXPECT_FLOAT_EQ(ReadTransLine(with(trans, 3, "-1000000000000"), '.', settings)->Number, -1e12f);
    EXPECT_FLOAT_EQ(ReadCashLine(with(cash, 2, "999999999999,99"), '.')->Amount, 999999999999.99f);
    EXPECT_TRUE(ReadTransLine(with(trans, 0, "2024-02-29"), '.', settings));

    // A file holding such a line is not opened, and the message names its file and line.
    writePortfolio("p", "Mitt\t2001-01-02\r\n2001-01-02\t1\t1000\t10\r\n",
                   "2001-03-05\tABC\t1\t100\t25\t2539\r\n2024-02-30\tABC\t1\t100\t25\t2539\r\n");
    // The first transaction is good and the second has 30 February. One bad line is enough to
    // withhold the whole portfolio, and lines count from 1.
    TLoadResult loaded = LoadPortfolio(places, "p", '.', settings);
    EXPECT_FALSE(loaded.Portfolio);
    EXPECT_EQ(loaded.Fault.File, places.TransFile("p"));
    EXPECT_EQ(loaded.Fault.Line, 2);
    writePortfolio("p", "Mitt\t0000-00-00\r\n2001-01-02\t1\t1000\t10\r\n", "");
    loaded = LoadPortfolio(places, "p", '.', settings);
    EXPECT_FALSE(loaded.Portfolio);
    EXPECT_EQ(loaded.Fault.File, places.CashFile("p"));
    EXPECT_EQ(loaded.Fault.Line, 1);
    writePortfolio("p", "Mitt\t2001-01-02\r\n2001-01-02\t1\t1000\t10\r\n2001-02-02\t1\tinf\t0\r\n", "");
    loaded = LoadPortfolio(places, "p", '.', settings);
    EXPECT_FALSE(loaded.Portfolio);
    EXPECT_EQ(loaded.Fault.Line, 3);
}

TEST(PortfolioNumbers, AZeroHasNoSignAndWhatIsNotFiniteShowsAsUndefined) {
    // The sign depends on the rounded text, not on the value: -0.04 with one decimal is 0.0, while
    // -0.05 becomes -0.1 and keeps its minus. Large values are written out without an exponent,
    // and infinities and NaN give an empty text.
    const struct {
        double value;
        int decimals;
        const char* text;
    } cases[] = {
        {-0.0, 1, "0.0"},
        {-0.04, 1, "0.0"},
        {-0.004, 2, "0.00"},
        {-0.4, 0, "0"},
        {-0.05, 1, "-0.1"},
        {-12.5, 2, "-12.50"},
        {0.04, 1, "0.0"},
        {1e10, 0, "10000000000"},
        {std::numeric_limits<double>::infinity(), 2, ""},
        {-std::numeric_limits<double>::infinity(), 1, ""},
        {std::numeric_limits<double>::quiet_NaN(), 1, ""},
    };
    for (const auto& [value, decimals, text] : cases)
        EXPECT_EQ(FormatNumber(value, decimals, '.'), text) << value;
    EXPECT_EQ(FormatNumber(-0.001, 2, ','), "0,00");
}

TEST_F(PortfolioFiles, LoadSkipsBlankLinesAndKeepsTheOrder) {
    // The files mix line ends: carriage return with line feed, a lone line feed, and a lone
    // carriage return at the end. Empty lines and lines of blanks are skipped without a fault.
    writePortfolio(
        "p", "Mitt\t2001-01-02\r\nObjektlista\tMitt.qxs\r\n2001-01-02\t1\t1000,00\t10,00000\r\n\r\n",
        "2001-03-05\tABC\t1\t100,00\t25,00\t2539,00\r\n\r\n   \n2001-04-05\tABC\t0\t50\t30\t1461\r");
    const TLoadResult loaded = LoadPortfolio(places, "p", '.', settings);
    ASSERT_TRUE(loaded.Portfolio);
    EXPECT_EQ(loaded.Portfolio->Name, "Mitt");
    EXPECT_EQ(loaded.Portfolio->StartDate, "2001-01-02");
    EXPECT_EQ(loaded.Portfolio->ObjList, "Mitt.qxs");
    ASSERT_EQ(loaded.Portfolio->Cash.size(), 1u);
    ASSERT_EQ(loaded.Portfolio->Trans.size(), 2u);
    EXPECT_EQ(loaded.Portfolio->Trans[1].TransType, Sale);

    std::vector<TTransRec> list = loaded.Portfolio->Trans;
    TTransRec same = list[0];
    same.Code = "NEW";
    // A record with the same date as an existing one goes in after it and before later dates. NEW
    // therefore lands between the purchase of March and the sale of April, and entries of one day
    // keep their order.
    InsertTrans(list, same);
    EXPECT_EQ(list[1].Code, "NEW");
}

TEST_F(PortfolioFiles, ABadLineNamesFileAndLineAndOpensNothing) {
    const std::string cash =
        "Mitt\t2001-01-02\r\nObjektlista\tMitt.qxs\r\n2001-01-02\t1\t1000,00\t10,00000\r\n";
    const std::string trans =
        "2001-03-05\tABC\t1\t100,00\t25,00\t2539,00\r\n\r\n2001-04-05\tABC\t0\tx\t30\t1461\r\n";
    writePortfolio("p", cash, trans);
    const TLoadResult loaded = LoadPortfolio(places, "p", ',', settings);
    EXPECT_FALSE(loaded.Portfolio);
    EXPECT_EQ(loaded.Fault.File, places.TransFile("p"));
    EXPECT_EQ(loaded.Fault.Line, 3);
    // A failed load must leave both files byte for byte as they were.
    EXPECT_EQ(world.read(places.CashFile("p")), cash);
    EXPECT_EQ(world.read(places.TransFile("p")), trans);

    const struct {
        const char* cash;
        int line;
    } badCash[] = {
        {"Mitt\t2001-01-02\r\n2001-01-02\t1\t1000\r\n", 2},
        {"Mitt\r\n2001-01-02\t1\t1000\t10\r\n", 1},
        {"Mitt\t2001-01-02\r\nObjektlista\tM.qxs\r\n2001-01-02\tin\t1000\t10\r\n", 3},
        {"", 1},
    };
    for (const auto& [text, line] : badCash) {
        writePortfolio("q", text, "");
        const TLoadResult result = LoadPortfolio(places, "q", ',', settings);
        EXPECT_FALSE(result.Portfolio) << text;
        EXPECT_EQ(result.Fault.Line, line) << text;
    }
    EXPECT_FALSE(LoadPortfolio(places, "none", ',', settings).Portfolio);
}

TEST_F(PortfolioFiles, CashWithoutAListLineAndAListThatLeadsAway) {
    // The second line may be a cash entry at once. It must then be read as an entry rather than
    // taken for the list line, so both entries are kept and the list name is empty.
    writePortfolio("p", "Mitt\t2001-01-02\r\n2001-01-02\t1\t1000\t10\r\n2001-02-02\t0\t100\t1\r\n", "");
    TLoadResult loaded = LoadPortfolio(places, "p", '.', settings);
    ASSERT_TRUE(loaded.Portfolio);
    EXPECT_EQ(loaded.Portfolio->ObjList, "");
    EXPECT_EQ(loaded.Portfolio->Cash.size(), 2u);

    // A list name that is not a plain file name is dropped, while the portfolio itself still opens
    // with an empty list name.
    writePortfolio("p", "Mitt\t2001-01-02\r\nObjektlista\t../../evil.qxs\r\n2001-01-02\t1\t1000\t10\r\n", "");
    loaded = LoadPortfolio(places, "p", '.', settings);
    ASSERT_TRUE(loaded.Portfolio);
    EXPECT_EQ(loaded.Portfolio->ObjList, "");
    EXPECT_FALSE(IsPlainFileName("a\\b.qxs"));
    EXPECT_TRUE(IsPlainFileName("Minport.qxs"));
}

TEST_F(PortfolioFiles, ANewPortfolioAndItsSavesRoundTrip) {
    // The folder name is made from the plain letters of the portfolio's name, cut to eight
    // characters: the blank and the ö fall out and the rest is lost.
    const std::string folder = CreatePortFolder(places, "Min portfölj 2"_1252);
    EXPECT_EQ(folder, "Minportf");
    ASSERT_TRUE(WriteNewCashFile(places, folder, "Min portfölj 2"_1252, "2003-02-03", 50000, 500,
                                 "Minport.qxs", ','));
    ASSERT_TRUE(WriteEmptyTransFile(places, folder));
    EXPECT_EQ(
        world.read(places.CashFile(folder)),
        "Min portfölj 2\t2003-02-03\r\nObjektlista\tMinport.qxs\r\n2003-02-03\t1\t50000,00\t500,00\r\n"_1252);

    TLoadResult loaded = LoadPortfolio(places, folder, ',', settings);
    ASSERT_TRUE(loaded.Portfolio);
    EXPECT_EQ(loaded.Portfolio->Name, "Min portfölj 2"_1252);
    EXPECT_FLOAT_EQ(loaded.Portfolio->Cash.at(0).Parts, 500);
    // A line of six fields is read, inserted and saved, so the file below shows it in the full
    // form with its courtage of 39.
    InsertTrans(loaded.Portfolio->Trans,
                *ReadTransLine("2003-03-05\tABC\t1\t100,00\t25,00\t2539,00", ',', settings));
    // Saving writes parts with five decimals, where the new file had two. Both forms read as 500,
    // and name, start date and list line are carried over unchanged.
    ASSERT_TRUE(SaveCash(places, *loaded.Portfolio, ','));
    ASSERT_TRUE(SaveTrans(places, *loaded.Portfolio, ','));
    EXPECT_EQ(
        world.read(places.CashFile(folder)),
        "Min portfölj 2\t2003-02-03\r\nObjektlista\tMinport.qxs\r\n2003-02-03\t1\t50000,00\t500,00000\r\n"_1252);
    EXPECT_EQ(world.read(places.TransFile(folder)),
              "2003-03-05\tABC\t1\t100,00\t25,00\t2539,00\t39,00\t1,0000\tNoObj\t0\t0,00\t1\t0,00\t1\r\n");

    EXPECT_EQ(CreatePortFolder(places, "Öl & Vin"_1252), "lVin");
    // With no usable letter left, a numbered name takes over, starting at mp000000.
    EXPECT_EQ(CreatePortFolder(places, "Åäö !"_1252), "mp000000");
    ASSERT_TRUE(WriteEmptyTransFile(places, "mp000000"));
    // The empty transaction file just written makes mp000000 taken. Asking for a name does not
    // reserve it: mp000001 comes back twice because nothing is written there in between.
    EXPECT_EQ(CreatePortFolder(places, "Åäö !"_1252), "mp000001");
    EXPECT_EQ(CreatePortFolder(places, "Min portfölj 3"_1252),
              "mp000001");  // Minportf and mp000000 are taken
}

TEST_F(PortfolioFiles, TheObjectListHoldsEachNamedHoldingByName) {
    const std::string sets = world.path("sets");
    ASSERT_TRUE(files::createFolders(sets));
    // Each pair is a name and a code. The codes are sorted by name without regard to case, so Abc
    // AB and ABC AB are equal and keep their order; a sort by bytes would put ABC2 first. The
    // entry without a name is left out.
    ASSERT_TRUE(
        SaveObjList(sets, "Minport.qxs",
                    {{"trollsmedjan"_1252, "TRO"}, {"", "NONAME"}, {"Abc AB", "ABC"}, {"ABC AB", "ABC2"}}));
    EXPECT_EQ(world.read(sets + "/Minport.qxs"), "+ABC\r\n+ABC2\r\n+TRO\r\n");
    // The name is found in any case and with or without its extension, and the folder with or
    // without a slash at the end. An empty folder name finds nothing.
    EXPECT_TRUE(ObjListExists(sets, "minport"));
    EXPECT_TRUE(ObjListExists(sets + "/", "MINPORT.QXS"));
    EXPECT_FALSE(ObjListExists(sets, "Other"));
    EXPECT_FALSE(ObjListExists("", "Minport"));
    // A name that leads out of the folder or is empty is refused, and the result is false instead
    // of a file somewhere else.
    EXPECT_FALSE(SaveObjList(sets, "../Minport.qxs", {{"Abc AB", "ABC"}}));
    EXPECT_FALSE(SaveObjList(sets, "", {{"Abc AB", "ABC"}}));
}

TEST(PortfolioGlobal, PaddingCuttingAndIssueLabels) {
    // The text is cut or filled to the width and one blank is added, so columns stay apart even
    // when a name is cut: width 5 gives six characters, width 3 gives four.
    EXPECT_EQ(PadText("Trollsmedjan", 5), "Troll ");
    EXPECT_EQ(PadText("AB", 3), "AB  ");
    std::string text = "a\tb\tc";
    EXPECT_EQ(CutField(text, '\t'), "a");
    EXPECT_EQ(text, "b\tc");
    // Without a separator the result is empty and the text is left untouched, so a caller has to
    // handle the last field itself.
    std::string none = "abc";
    EXPECT_EQ(CutField(none, '\t'), "");
    EXPECT_EQ(none, "abc");
    EXPECT_EQ(StripLeadingBlanks("  a b"), "a b");
    EXPECT_FALSE(IsSingleWord("2001 01"));
    // More than one separator makes the text no number. A point is accepted although the comma is
    // asked for, and blanks around the number are ignored.
    EXPECT_FALSE(StrToFloatAny("1,2,3", ','));
    EXPECT_FLOAT_EQ(*StrToFloatAny(" 1.5 ", ','), 1.5f);
    const TLanguage swedish(1);
    EXPECT_EQ(IssueKindAbbrev(0, swedish), "Sp");
    EXPECT_EQ(IssueKindAbbrev(1, swedish), "Fo");
    EXPECT_EQ(IssueKindAbbrev(2, swedish), "Ny");
    EXPECT_EQ(IssueKindAbbrev(3, swedish), "An");
    // The kind is a float. A value between two kinds is not rounded to either and gets the same
    // label as 3.
    EXPECT_EQ(IssueKindAbbrev(1.5f, swedish), "An");
}

}  // namespace
}  // namespace morvalen::morport

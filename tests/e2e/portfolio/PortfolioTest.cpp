// A new user keeps a portfolio from the main application's Modules menu, in Swedish and then in English, and
// charts it once it is exported.
#include <gmock/gmock.h>

#include <algorithm>

#include "database/prices/PriceData.h"
#include "database/session/QXDatabase.h"
#include "platform/CodePage.h"
#include "platform/Environment.h"
#include "platform/File.h"
#include "platform/IniFile.h"
#include "platform/Path.h"
#include "platform/Strings.h"
#include "support/screen/Screen.h"

namespace morvalen {
namespace {

using namespace std::chrono_literals;
using test::comesTrue;

// Drives the real programs by keystrokes and mouse clicks on a display, then checks what reaches
// the screen, the text and INI files and the price database. The fixture builds a world with its
// settings files, and the tests start a process in it and wait for windows by title before they
// type. The long test is one chain: the portfolio it creates is traded in, exported, reopened and
// charted, so the steps cannot be reordered. ASSERT guards the window changes, because later keys
// would otherwise land in the wrong window. The short test starts from files written by hand and
// expects them back unchanged.
const std::string mainWindow = "Morvalen 5.3";
const std::string swedishTitle = "Morvalens portföljprogram 1.65"_1252;
const std::string englishTitle = "Morvalen portfolio program 1.65";
// Both colours are 0xRRGGBB values whose pixels the test counts on the screen.
constexpr std::uint32_t pieRed = 0xFF0000;
constexpr std::uint32_t priceBlue = 0x0000FF;

// Member order matters: the screen is constructed from the world, so the world is declared first,
// and destruction runs the other way, from the launcher back to the world.
class Portfolio : public testing::Test {
protected:
    // Set before any program starts, since the long test ends with a bare alt+F4 and answers no
    // question after it.
    Portfolio() : screen(world) { ini.setInt("Quexal", "ConfirmExit", 0); }

    // The folder is fixed: "Minaakti" is what the tests expect for the portfolio named "Mina
    // aktier". Being static, this can be called from a lambda without captures.
    [[nodiscard]] static std::string portfolioFile(const std::string& name) {
        return directoryPath(DirectoryKind::Data) + "morport/Minaakti/" + name;
    }

    // A file that cannot be read counts as empty text, so a missing file fails the comparison
    // instead of stopping the test. The views point into the local bytes and are therefore copied
    // into strings before returning.
    [[nodiscard]] static std::vector<std::string> linesOf(const std::string& file) {
        const std::string bytes = files::read(file).value_or("");
        const std::vector<std::string_view> lines = splitLines(bytes);
        return {lines.begin(), lines.end()};
    }

    /// The trade dialog's fields by their mnemonics: date, number, price, courtage.
    void fillTrade(const std::string& search, const std::string& mnemonics, const std::string& date,
                   const std::string& number, const std::string& price, const std::string& courtage) const {
        // The dialog must already be open with the focus where the search text belongs; "Tro" ends
        // up as TROLL in the saved trade.
        screen.type(search);
        const std::string values[] = {date, number, price, courtage};
        // Letter and value share an index: "dakc" gives alt+d for the date, alt+a for the number,
        // alt+k for the price and alt+c for the courtage. The string needs at least four letters.
        for (std::size_t field = 0; field < 4; ++field) {
            screen.keys(std::string("alt+") + mnemonics[field]);
            screen.type(values[field]);
        }
        // Nothing is awaited here, because the dialog may close or refuse the trade; the caller
        // checks which.
        screen.keys("Return");
    }

    test::World world{test::Defaults::All};
    const IniFile ini{directoryPath(DirectoryKind::Settings) + "morval40.ini"};
    const IniFile settings{directoryPath(DirectoryKind::Settings) + "MORPORT.INI"};
    test::Screen screen;
    std::unique_ptr<Process> launcher;
};

TEST_F(Portfolio, ANewPortfolioIsKeptExportedAndChartedInBothLanguages) {
    test::importSampleMarket();
    // The columns in reverse, as a user who dragged them all would leave them.
    const std::string reversed = "10,9,8,7,6,5,4,3,2,1,0";
    // Written before the launch so that the program finds it; the exported description and the
    // setting after quitting are both checked against this order.
    settings.setString("Columns", "ColIdxArr", reversed);
    launcher = Process::start({programFolder() + "MorvalenLauncher"});
    ASSERT_TRUE(comesTrue([] { return files::exists("run/morvalen/dde"); }));
    ASSERT_TRUE(screen.isActive(mainWindow));

    // Moduler > Portföljprogram...
    ASSERT_TRUE(screen.opens("alt+m p", swedishTitle));
    ASSERT_TRUE(screen.opens("ctrl+n", "Ny portfölj"_1252));
    // The entries are name, start date, deposit and object list, which cash.txt shows below as
    // "Mina aktier", 2020-01-02, 50000 and Minport.qxs.
    screen.type("Mina aktier");
    screen.keys("Tab");
    screen.type("20200102");
    screen.keys("Tab");
    screen.type("50000");
    screen.keys("Tab");
    screen.type("Minport");
    screen.keys("Return");
    ASSERT_TRUE(screen.isActive(swedishTitle));
    ASSERT_TRUE(comesTrue([] { return files::isFile(portfolioFile("trans.txt")); }));
    EXPECT_THAT(linesOf(portfolioFile("cash.txt")),
                testing::ElementsAre("Mina aktier\t2020-01-02", "Objektlista\tMinport.qxs",
                                     testing::StartsWith("2020-01-02\t1\t50000")));

    // A trade dated before the start is refused; dated again, it goes in.
    ASSERT_TRUE(screen.opens("ctrl+k", "Köp"_1252));
    // 2020-01-01 is one day before the portfolio's start on 2020-01-02, so a message titled
    // "Datum" must appear.
    fillTrade("Tro", "dakc", "20200101", "100", "10", "20");
    ASSERT_TRUE(screen.isActive("Datum"));
    screen.keys("Return");
    ASSERT_TRUE(screen.isActive("Köp"_1252));
    // Only the date is typed again; the other entries stay from the first attempt. Then alt+a
    // moves to the number field before Return accepts the trade.
    screen.keys("Home");
    screen.type("20200103");
    screen.keys("alt+a Return");
    ASSERT_TRUE(screen.isGone("Köp"_1252));
    ASSERT_TRUE(screen.isActive(swedishTitle));
    // The purchase lands in the object list at once, and the pie shows the cash beside it.
    const std::string list = directoryPath(DirectoryKind::Sets) + "Minport.qxs";
    ASSERT_TRUE(comesTrue([&] { return linesOf(list) == std::vector<std::string>{"+TROLL"}; }));
    EXPECT_TRUE(comesTrue([&] { return screen.count(pieRed) > 1000 && screen.count(priceBlue) > 100; }));

    // The opening deposit cannot be removed from the cash account.
    const std::string cashList = "Ändra/Ta bort likvidkonto"_1252;
    // Ctrl+I opens the cash account's menu.
    ASSERT_TRUE(screen.opens("ctrl+i adiaeresis", cashList));
    // The window lookup and the title list take the title in its native spelling, while opens and
    // isGone take it as it stands.
    screen.xdotool("mousemove --window " + screen.windowOf(path::nativeSpelling(cashList)) +
                   " 60 32 click 1");
    screen.keys("Tab Tab space");
    ASSERT_TRUE(
        comesTrue([&] { return std::ranges::count(screen.titles(), path::nativeSpelling(cashList)) == 2; }));
    screen.keys("Return Escape");
    ASSERT_TRUE(screen.isGone(cashList));
    // Still the three lines seen after creation: name, object list and deposit.
    EXPECT_EQ(linesOf(portfolioFile("cash.txt")).size(), 3U);

    ASSERT_TRUE(screen.opens("ctrl+e", "Exportera till Morvalen"));
    screen.keys("Return");
    ASSERT_TRUE(screen.isGone("Exportera till Morvalen"));
    PriceData prices(directoryPath(DirectoryKind::Data) + "PDBA");
    QXRec first;
    // The export is polled for, as its dialog may be gone before the record can be read. On the
    // start day there is only the deposit, expected as volume 50000 at a close of 100; the
    // purchase comes a day later.
    ASSERT_TRUE(comesTrue([&] { return prices.getRecord("MINAAKTI", Time::date(2020, 1, 2), first); }));
    EXPECT_EQ(first.close, 100);
    EXPECT_EQ(first.volume, 50000);
    // Its description shows the holdings in the window's order of columns, in the program's own letters.
    {
        // The inner block destroys the database object before the test goes on driving the
        // program.
        QXDatabase database;
        ASSERT_TRUE(database.infoQuickLocate("MINAAKTI", "1980-01-01", "COMPDESCR"));
        const std::string memo = database.infoGetMemo().value_or("");
        const std::vector<std::string_view> lines = splitLines(memo);
        ASSERT_GE(lines.size(), 4U);
        EXPECT_THAT(std::string(lines[2]), testing::StartsWith(" Stopp "));
        // Column 0 comes last in the reversed order and is 23 characters wide: "Objekt" is 6 plus
        // 17 spaces, "TROLLSMEDJAN" 12 plus 11.
        EXPECT_THAT(std::string(lines[2]), testing::EndsWith(" Objekt" + std::string(17, ' ')));
        EXPECT_THAT(std::string(lines[3]), testing::EndsWith(" TROLLSMEDJAN" + std::string(11, ' ')));
        EXPECT_THAT(memo, testing::HasSubstr(" Marknadsvärde: "_1252));
    }

    // Quitting writes the trade, and the next start opens the same portfolio.
    ASSERT_TRUE(screen.isActive(swedishTitle));
    screen.keys("ctrl+a");
    ASSERT_TRUE(screen.isGone(swedishTitle));
    EXPECT_THAT(linesOf(portfolioFile("trans.txt")),
                testing::ElementsAre(testing::StartsWith("2020-01-03\tTROLL\t1\t")));
    EXPECT_EQ(settings.getString("MorPort", "CurrPort"), "Minaakti");
    EXPECT_EQ(settings.getString("Columns", "ColIdxArr"), reversed);

    // The main application opens the portfolio's object list from its status line.
    ASSERT_TRUE(screen.isActive(mainWindow));
    // The click point follows the window size: a frame 1000 wide and 700 high gives x 700 and y
    // 688, near the bottom edge.
    const test::ScreenArea frame = screen.areaOf(mainWindow);
    screen.xdotool("mousemove --window " + screen.windowOf(mainWindow) + " " +
                   std::to_string(frame.width * 7 / 10) + " " + std::to_string(frame.height - 12) +
                   " click 3");
    ASSERT_TRUE(screen.isActive("Ange objektlista"));
    screen.type("Minport");
    screen.keys("Return");
    ASSERT_TRUE(screen.isActive(mainWindow));
    EXPECT_TRUE(
        comesTrue([&] { return ini.getString("Set", "History1").find("Minport") != std::string::npos; }));

    // The exported portfolio is charted like any instrument.
    ASSERT_TRUE(screen.opens("ctrl+o", "Välj Aktuellt Objekt"_1252));
    screen.type("mina");
    screen.keys("Return");
    EXPECT_TRUE(comesTrue([&] { return screen.count(priceBlue) >= 500; }));
    EXPECT_TRUE(comesTrue([&] { return ini.getString("LastStatus", "CurrentItem") == "MINAAKTI"; }));

    // English, chosen in the settings, from the next start.
    ASSERT_TRUE(screen.isActive(mainWindow));
    ASSERT_TRUE(screen.opens("alt+m p", swedishTitle));
    ASSERT_TRUE(screen.opens("alt+i i", "Inställningar"_1252));
    screen.keys("alt+s Down Return");
    // The title is still Swedish here, and also at the quit below; the new language shows at the
    // next start.
    ASSERT_TRUE(screen.isActive(swedishTitle));
    screen.keys("ctrl+a");
    ASSERT_TRUE(screen.isGone(swedishTitle));
    // The default of 1 makes a missing key fail the check.
    EXPECT_EQ(settings.getInt("MorPort", "Language", 1), 2);
    ASSERT_TRUE(screen.isActive(mainWindow));
    ASSERT_TRUE(screen.opens("alt+m p", englishTitle));
    ASSERT_TRUE(screen.opens("ctrl+s", "Sell"));
    // The English dialog has other mnemonics, "dnpb", for the same four fields. It sells 40 of the
    // 100 bought.
    fillTrade("Tro", "dnpb", "20200106", "40", "12", "0");
    ASSERT_TRUE(screen.isGone("Sell"));
    ASSERT_TRUE(screen.opens("ctrl+e", "Export to Morvalen"));
    screen.keys("Return");
    ASSERT_TRUE(screen.isGone("Export to Morvalen"));
    ASSERT_TRUE(screen.isActive(englishTitle));
    screen.keys("ctrl+a");
    ASSERT_TRUE(screen.isGone(englishTitle));
    // The sale is added after the purchase, with 0 in the third field where the purchase has 1.
    EXPECT_THAT(linesOf(portfolioFile("trans.txt")),
                testing::ElementsAre(testing::StartsWith("2020-01-03\tTROLL\t1\t"),
                                     testing::StartsWith("2020-01-06\tTROLL\t0\t40")));

    ASSERT_TRUE(screen.isActive(mainWindow));
    screen.keys("alt+F4");
    EXPECT_TRUE(launcher->waitFor(90s));
}

TEST_F(Portfolio, AFileWithABadLineOpensNothingAndIsNeverSaved) {
    const std::string folder = directoryPath(DirectoryKind::Data) + "morport/Minaakti/";
    const std::string cash =
        "Mina aktier\t2020-01-02\r\nObjektlista\tMinport.qxs\r\n2020-01-02\t1\t1000,00\t10,00\r\n";
    // The third line has "x" where a trade has 1 or 0; the first line is well formed and the
    // second is empty.
    const std::string trans =
        "2020-01-03\tABC\t1\t100,00\t25,00\t2539,00\r\n\r\n2020-01-06\tABC\tx\t1\t1\t1\r\n";
    ASSERT_TRUE(files::createFolders(folder));
    ASSERT_TRUE(files::save(folder + "cash.txt", cash) && files::save(folder + "trans.txt", trans));
    // Makes the program try this portfolio at start, without any choice in a dialog.
    settings.setString("MorPort", "CurrPort", "Minaakti");

    launcher = Process::start({programFolder() + "morport"});
    // The message names the file and its line, before the window comes up empty.
    ASSERT_TRUE(screen.isActive("Morvalens portföljprogram"_1252));
    screen.keys("Return");
    ASSERT_TRUE(screen.isActive(swedishTitle));
    screen.keys("ctrl+a");
    ASSERT_TRUE(screen.isGone(swedishTitle));
    EXPECT_TRUE(launcher->waitFor(30s));
    // Whole contents are compared, line endings included, so even a rewrite with the same trades
    // in another layout would fail.
    EXPECT_EQ(files::read(folder + "cash.txt"), cash);
    EXPECT_EQ(files::read(folder + "trans.txt"), trans);
    EXPECT_EQ(settings.getString("MorPort", "CurrPort"), "Minaakti");
}

}  // namespace
}  // namespace morvalen

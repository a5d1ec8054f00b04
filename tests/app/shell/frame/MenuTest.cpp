/*
 * Drives the main window's menus through a simulated user and checks which entries are listed,
 * which are grey, what choosing them does and what the status line says meanwhile. A test puts its
 * settings in with ini(), starts the shell with start() or startWithList(), and then reads a menu
 * as text lines through menu() or acts on it through user. Commands are switched on and off by
 * giving commands().handle() a function or nullptr. What the windows and callbacks are asked to do
 * is gathered in the fixture's log, so an expectation on it covers both the calls and their order.
 */
#include "ShellTest.h"
#include "app/dialogs/XGetValueDialog.h"
#include "app/shell/menus/MainMenu.h"
#include "platform/File.h"

namespace morvalen {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using Menus = ShellTest;

TEST_F(Menus, ACommandNeedsAHandlerAndItsConditionAlsoForItsKey) {
    start();
    EXPECT_THAT(menu("Objektlista"), Contains("[Nästa objekt]"_1252));
    openChart("c");
    frame().openObjectList(listPath());
    // No menu has been opened since the chart and the list arrived, so the key has to weigh the
    // condition afresh instead of trusting the grey state that was last shown.
    user.press(Key::Ctrl | 'N');  // the entry was grey when the menu was last open
    EXPECT_EQ(frame().getCurrentItem(), "BETA");

    // List, item and chart all stay as they are here, so the entry can only turn grey for want of
    // a handler. The item must then remain BETA, as a key that still ran would step on from it.
    frame().commands().handle(CommandId::NextItem, nullptr);
    EXPECT_THAT(menu("Objektlista"), Contains("[Nästa objekt]"_1252));
    user.press(Key::Ctrl | 'N');
    EXPECT_EQ(frame().getCurrentItem(), "BETA");
}

TEST_F(Menus, ASubMenuIsGreyWhenNoneOfItsCommandsCanRun) {
    startWithList();
    // Features light these as they land; the test takes their handlers away itself.
    for (const CommandId id :
         {CommandId::SizeFigures, CommandId::ResultFigures, CommandId::MarginFigures,
          CommandId::ReturnFigures, CommandId::PriceFigures, CommandId::FinancialFigures,
          CommandId::BalanceFigures, CommandId::StandardFigures, CommandId::OwnFigures,
          CommandId::BestModelDay, CommandId::BestModelWeek, CommandId::BestModelMonth,
          CommandId::BestModelIntraday, CommandId::BestModelTable, CommandId::CollectionDay,
          CommandId::CollectionWeek, CommandId::CollectionMonth, CommandId::CollectionIntraday,
          CommandId::BestModelInfo})
        frame().commands().handle(id, nullptr);
    EXPECT_THAT(menu("Tabell"), Contains("[Nyckeltalstabell]"));
    EXPECT_THAT(menu("Tabell"), Contains("Optionstabell"));  // not a command of the table

    // One runnable command is enough to light the sub-menu, and an empty function counts as a
    // handler.
    frame().commands().handle(CommandId::OwnFigures, [] {});
    EXPECT_THAT(menu("Tabell"), Contains("Nyckeltalstabell"));
}

TEST_F(Menus, TheOptimisationEntriesRunWithAnObjectListAndAnItem) {
    startWithList();
    EXPECT_THAT(menu("Moduler"), testing::IsSupersetOf({"Parameteroptimering", "Optimala parametrar",
                                                        "Morgondagens signaler", "Bästa modell"_1252}));
    EXPECT_THAT(menu("Moduler/Bästa modell"_1252), testing::IsSupersetOf({"Tabell", "Samlingstabell"}));
    EXPECT_THAT(menu("Moduler/Bästa modell/Samlingstabell"_1252), Contains("Veckodata"));
}

TEST_F(Menus, TheStatusLineShowsTheHighlightedEntryAndReadyOnceTheMenusClose) {
    // This must stay a reference: the line's text changes with each step, and the expectations
    // below read the present text through it.
    const std::string& message = start().statusLine().message();
    user.pointAtMenu("Arkiv");
    EXPECT_EQ(message, "Funktioner för filer och skrivare"_1252);
    user.pointAtMenu("Arkiv/Ny/Objektlista...");
    EXPECT_EQ(message, "Skapa ny objektlista");
    user.pointAtMenu("Arkiv/Redigera");
    EXPECT_EQ(message, "Redigera");  // its help is its label, without the mnemonic mark
    user.pointAtMenu("Arkiv/Öppna..."_1252);
    user.closeMenus();
    EXPECT_EQ(message, "Klar");

    // A sub-menu that closes gives the line back to the entry that opened it.
    user.pointAtMenu("Arkiv/Ny/Objektlista...");
    // closeMenu() closes the innermost menu only, so the help of "Ny" is expected here, whereas
    // closeMenus() above shuts them all and brings back "Klar".
    user.closeMenu();
    EXPECT_EQ(message, "Skapa ny bevakningslinje, objektlista, autopilot eller anteckning");

    // The entry's help must not stay behind under the dialog that it opens, nor after it.
    user.pointAtMenu("Hjälp/Om Morvalen..."_1252);
    EXPECT_EQ(message, "Information om programmet");
    // The callback is set before the entry is chosen, because the dialog has to be examined and
    // answered while it is open.
    user.whenDialog([&](VDialog& dialog) {
        EXPECT_EQ(message, "Klar");
        user.click(dialog, okId);
    });
    user.chooseMenu("Hjälp/Om Morvalen..."_1252);
    EXPECT_EQ(message, "Klar");
}

TEST_F(Menus, AGreyEntryIsHighlightedAndShowsItsHelpButCannotBeChosen) {
    const std::string& message = start().statusLine().message();
    ASSERT_THAT(menu("Arkiv"), Contains("[Skriv ut...]"));  // no window to print
    user.pointAtMenu("Arkiv/Skriv ut...");
    EXPECT_EQ(message, "Skriv ut aktuellt fönster på skrivare"_1252);

    // The keys move onto it as well, and Enter on it neither runs it nor closes the menu.
    user.pointAtMenu("Arkiv/Utskriftsformat...");
    // "Skriv ut..." stands directly above "Utskriftsformat...", so one step up has to land on the
    // grey entry and not skip it.
    user.press(Key::Up);
    EXPECT_EQ(message, "Skriv ut aktuellt fönster på skrivare"_1252);
    int printed = 0;
    // With a handler in place a run would be counted. Without one the count would stay at zero
    // even if Enter did choose the entry.
    frame().commands().handle(CommandId::Print, [&] { ++printed; });
    user.press(Key::Enter);
    EXPECT_EQ(printed, 0);
    EXPECT_EQ(message, "Skriv ut aktuellt fönster på skrivare"_1252);  // the menu is still open
    user.closeMenus();
    EXPECT_EQ(printed, 0);
}

// The menu is read twice with the same expected length, since entries added at one opening must be
// replaced at the next and not pile up. Of the 13 lines, the last four are the separator and the
// three recent lists.
TEST_F(Menus, RecentListsAndTheFavouriteAreRenewedAtEachOpening) {
    ini().setString("Set", "History1", listPath());
    ini().setString("Set", "History3", writeList("A&B.qxs", {"GAMMA"}));
    start().setFavoriteSet(listPath());
    // This slot is written after the start and still has to appear, so the history is read when
    // the menu opens. The label drops the drive: "D:FYRA.qxs" becomes "2 FYRA.qxs". The ampersand
    // in "A&B.qxs" must likewise show as itself and not be taken for a mnemonic mark.
    ini().setString("Set", "History2", "D:FYRA.qxs");  // a drive-relative name from an older setup
    openChart("c");
    for (int opening = 0; opening < 2; ++opening) {
        const auto lines = menu("Objektlista");
        ASSERT_EQ(lines.size(), 13U);
        EXPECT_EQ(lines[5], "Favoritlista: TRE");
        EXPECT_THAT(std::span(lines).last(4), ElementsAre("-", "1 TRE.qxs", "2 FYRA.qxs", "3 A&B.qxs"));
    }
    user.chooseMenu("Objektlista/3 A&B.qxs");
    user.chooseMenu("Objektlista/Favoritlista: TRE");
    // Choosing the favourite again while it is the open list must not notify the chart, which is
    // why the log ends with a single "c: ALFA" after the "c: GAMMA" of the recent list.
    user.chooseMenu("Objektlista/Favoritlista: TRE");
    EXPECT_THAT(log, ElementsAre("c: GAMMA", "c: ALFA"));
}

// An entry shows the text before the first comma of its setting, so "Min: Alfa, serie
// B,ALFA,Min,Egna" gives "Min: Alfa". It also keeps the number of its slot: with History2 absent
// the entries are 1 and 3, not 1 and 2.
TEST_F(Menus, RecentModelsFollowOneSeparatorUnderTheirNames) {
    ini().setString("Model", "History1", "Kursband,ALFA,Kursband,Handelsmodeller");
    ini().setString("Model", "History3", "Min: Alfa, serie B,ALFA,Min,Egna");
    start();
    for (int opening = 0; opening < 2; ++opening) {
        const auto lines = menu("Analysera");
        ASSERT_EQ(lines.size(), 11U);
        EXPECT_THAT(std::span(lines).last(3), ElementsAre("-", "1 Kursband", "3 Min: Alfa"));
    }
}

// A setting with nothing between its commas is still listed, under an empty name. Choosing it has
// to end in a message that gives the slot number.
TEST_F(Menus, ARecentModelOfOnlyCommasSaysThatItNamesNoModel) {
    ini().setString("Model", "History1", ",,,");
    start();
    const auto lines = menu("Analysera");
    EXPECT_THAT(std::span(lines).last(2), ElementsAre("-", "1 "));
    user.chooseMenu("Analysera/1 ");
    EXPECT_THAT(world.takeMessages(),
                ElementsAre("Posten 1 bland de senast använda modellerna anger ingen modell."_1252));
}

// The plain number holds the label and the same number with "a" holds its partner. Link 2 has no
// "2a" and is passed over, while the missing "4" ends the reading, so 5 is not reached. In
// WEBTRADE the very first label is missing, so that sub-menu does not appear at all.
TEST_F(Menus, LinksEndAtTheFirstMissingLabel) {
    for (const char* key : {"1", "1a", "2", "3", "3a", "5", "5a"})
        ini().setString("WEB", key, std::string("link") + key);
    ini().setString("WEBTRADE", "2", "never");
    ini().setString("WEBTRADE", "2a", "reached");
    start();
    EXPECT_THAT(menu("Hjälp/Länkar"_1252), ElementsAre("link1", "link3"));
    EXPECT_THAT(menu("Hjälp"_1252), Not(Contains("Trade on the Web")));
}

TEST_F(Menus, OptionTablesAreListedOpenedAndDeletedInsideTheirFolderOnly) {
    // Replacing the opener makes a choice leave the table's file name in the log.
    start().mainMenu().optionTables().openTable = [&](const ParameterBlock& table) {
        log.push_back(table.textOr("FILE"));
    };
    // The start added the default table, so the first opening offers to delete it.
    EXPECT_THAT(menu("Tabell/Optionstabell"), ElementsAre("Optionstabell", "-", "Ta bort"));

    const std::string& folder = frame().context().folders().matrix;
    const std::string own = world.write(folder + "own.qxt", "");
    const std::string foreign = world.write(folder + "../foreign.txt", "");
    // The names are added as b, then A, and the menu must sort them without regard to case: by
    // character code "b" would come after "Optionstabell".
    for (const auto& [name, file] : {std::pair("b", "own.qxt"), {"A", "../foreign.txt"}}) {
        ParameterBlock& table = frame().context().tablesBlock().addBlock(name);
        table.setFloat("type", 10);
        table.setText("LABEL", name);
        table.setText("FILE", file);
    }
    EXPECT_THAT(menu("Tabell/Optionstabell"), ElementsAre("A", "b", "Optionstabell", "-", "Ta bort"));
    user.chooseMenu("Tabell/Optionstabell/b");
    EXPECT_THAT(log, ElementsAre("own.qxt"));

    user.whenDialog([&](VDialog& dialog) {
        user.choose(dialog, XGetValueDialog::valueId, "A");
        // Ctrl adds b to the selection that A began, so both tables go in one pass.
        user.choose(dialog, XGetValueDialog::valueId, "b", Key::Ctrl);
        user.click(dialog, okId);
    });
    user.chooseMenu("Tabell/Optionstabell/Ta bort");
    // Both chosen entries leave the block and only the default table remains. Of the files, just
    // own.qxt is deleted: the path of A climbs out of the folder with "..", so its file must
    // survive.
    EXPECT_EQ(frame().context().tablesBlock().count(), 1);
    EXPECT_FALSE(files::exists(own));
    EXPECT_TRUE(files::exists(foreign));
}

}  // namespace
}  // namespace morvalen

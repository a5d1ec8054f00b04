// The index program's work without its windows: new indices, the editor, transactions, updates and files.
#include <gmock/gmock.h>

#include "indexprog/core/IndexEditor.h"
#include "indexprog/core/IndexProgram.h"
#include "indexprog/core/IndexTransactions.h"
#include "indexprog/core/TradeEntry.h"
#include "platform/CodePage.h"
#include "platform/File.h"
#include "platform/IniFile.h"
#include "platform/Numbers.h"
#include "support/portfolio/PortfolioWorld.h"

namespace morvalen::indexprog {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The world's clock stands on Friday 2024-06-14.
constexpr TIndexDate startDay{2024, 6, 3, 0};

// A world with three instruments and the program started on it. The world's own handle and the
// program's are separate: each has its own current portfolio, so a test selects an index on the
// one it reads from.
class IndexProgramTest : public testing::Test {
protected:
    IndexProgramTest() {
        world.open();
        world.addInstrument("ALFA", "Alfa Industri");
        world.addInstrument("BETA", "Beta Bank");
        world.addInstrument("GAMMA", "Alfa Industri");  // a name that two instruments share
        // Twelve days from 3 June reach 14 June, the day of the world's clock, weekends included.
        // ALFA rises by 1 a day from 50 to 61, so its price tells which day was used; the other
        // two stay level.
        for (int day = 0; day < 12; ++day) {
            world.price("ALFA", ToTime(startDay).add(TimeUnit::Days, day), 50 + static_cast<float>(day));
            world.price("BETA", ToTime(startDay).add(TimeUnit::Days, day), 250);
            world.price("GAMMA", ToTime(startDay).add(TimeUnit::Days, day), 10);
        }
        program = IndexProgram::start();
    }

    // An empty record makes the editor start a new index, and the program's next number gives it
    // the suggested code, such as FOND1.
    [[nodiscard]] IndexEditor newEditor() const {
        return IndexEditor(program->handle(), FondRec(), program->nextCodeIdx());
    }

    /// A new index with one holding of 100 bought on its start date.
    std::optional<std::size_t> addIndex(const std::string& name, const std::string& code) {
        IndexEditor editor = newEditor();
        editor.setName(name);
        // An empty code keeps the one that the editor suggests.
        if (!code.empty())
            editor.setCode(code);
        // The start date has to be set before the holding is added: the holding has no date of its
        // own and is bought on the start date.
        editor.setDateText(DateToText(startDay));
        if (!editor.checkBeforeAdding().ok || !editor.addHolding({"ALFA", "Alfa Industri", 0, 100, {}}) ||
            !editor.save().ok)
            return std::nullopt;
        // The position of the index in the program's list. Nothing is added to the list unless the
        // check, the holding and the saving all succeeded.
        return program->addNew(editor.GetResult(), nullptr);
    }

    // Opens the file anew on each call, so it sees what the program has written since the last
    // one.
    [[nodiscard]] std::string ini(std::string_view key) const {
        return IniFile(program->iniPath()).getString("QXPORT", key);
    }

    // Declared before the program, so that it is destroyed after it and the program can still use
    // it while closing.
    test::PortfolioWorld world;
    std::unique_ptr<IndexProgram> program;
};

TEST_F(IndexProgramTest, NewIndicesAreSuggestedCodesInTurn) {
    ASSERT_TRUE(program);
    ASSERT_EQ(addIndex("Mitt index", ""), 0U);
    ASSERT_EQ(addIndex("Andra index", ""), 1U);
    EXPECT_EQ(program->indices()[0].Code(), "FOND1");
    EXPECT_EQ(program->indices()[1].Code(), "FOND2");
    EXPECT_EQ(ini("FOND1"), "2024-06-14");  // valued from its start at once
    // Taken before the program is destroyed on the next line, as it can't be asked afterwards.
    const std::string iniPath = program->iniPath();
    program.reset();
    // FOND1 and FOND2 are used, so 3 is the number stored for the next start.
    EXPECT_EQ(IniFile(iniPath).getInt("QXPORT", "NextCodeIdx", 0), 3);
    EXPECT_THAT(world.takeMessages(), ElementsAre());
}

TEST_F(IndexProgramTest, AnIndexNeedsACodeThatNoInstrumentHas) {
    IndexEditor editor = newEditor();
    EXPECT_TRUE(editor.isNew());
    EXPECT_EQ(editor.code(), "FOND1");
    EXPECT_EQ(editor.dateText(), "2007-01-02");
    editor.setName("Mitt index");
    EXPECT_FALSE(editor.setCode("FOND.1"));
    EXPECT_FALSE(editor.canAdd());
    EXPECT_THAT(world.takeMessages(), ElementsAre("Felaktig kod!"));
    // BETA is well formed, so setCode takes it; that an instrument has this code comes out only in
    // the check before adding.
    ASSERT_TRUE(editor.setCode("BETA"));
    EXPECT_FALSE(editor.checkBeforeAdding().ok);
    ASSERT_TRUE(editor.setCode("MITT"));
    editor.setDateText("2021-02-31");
    // Besides failing, the check names the field that has to be corrected.
    EXPECT_EQ(editor.checkBeforeAdding().focus, Field::Date);
    // Taking the messages empties the list, so "Felaktig kod!" from above does not come back here.
    EXPECT_THAT(world.takeMessages(),
                ElementsAre("Ett eget index med denna kod finns redan!", "Felaktigt datum!"));
}

TEST_F(IndexProgramTest, TheCodeOfANewIndexIsLockedOnceItHoldsSomething) {
    IndexEditor editor = newEditor();
    editor.setName("Mitt index");
    editor.setDateText(DateToText(startDay));
    // From here on the holding is stored under FOND1. Another code would part the editor from what
    // it has stored, so setCode refuses and the code stays.
    ASSERT_TRUE(editor.addHolding({"ALFA", "Alfa Industri", 0, 100, {}}));
    EXPECT_TRUE(editor.isCodeLocked());
    EXPECT_FALSE(editor.setCode("ALFA"));
    EXPECT_EQ(editor.code(), "FOND1");
    EXPECT_EQ(world.heldQuantity("ALFA"), 0);  // the world's handle has no current portfolio
    QXPortSetFond(world.handle, "FOND1");
    EXPECT_EQ(world.heldQuantity("ALFA"), 100);
    ASSERT_EQ(editor.lines().size(), 1U);
    EXPECT_THAT(editor.lines().at(0).text, HasSubstr("100,00"));
    // The holding was bought on the start date, so the index has changed from that day on.
    EXPECT_EQ(editor.GetEarliestChange(), startDay);
}

TEST_F(IndexProgramTest, TheEditorValuesAHoldingAtTheLastPriceRatherThanAtItsPurchase) {
    IndexEditor editor = newEditor();
    editor.setName("Mitt index");
    editor.setDateText(DateToText(startDay));  // bought at 50; the last close is 61
    ASSERT_TRUE(editor.addHolding({"ALFA", "Alfa Industri", 0, 100, {}}));
    ASSERT_EQ(editor.lines().size(), 1U);
    // 100 at the last close of 61 is 6100, shown in thousands as 6,10'. At the purchase price of
    // 50 it would be 5,00'.
    EXPECT_TRUE(editor.lines().at(0).text.ends_with(" 6,10'")) << editor.lines().at(0).text;
}

TEST_F(IndexProgramTest, AHoldingThatShowsAsNothingIsNotListedAndLeavesTheIndexEmpty) {
    IndexEditor editor = newEditor();
    editor.setName("Mitt index");
    editor.setDateText(DateToText(startDay));
    // With two decimals 0.001 shows as 0,00, so the holding gets no line.
    EXPECT_EQ(editor.addHolding({"ALFA", "Alfa Industri", 0, 0.001F, {}}), 0U);
    EXPECT_TRUE(editor.lines().empty());
    // Without a line the index counts as empty and can't be saved; the message comes from here and
    // not from adding the holding.
    EXPECT_FALSE(editor.save().ok);
    EXPECT_THAT(world.takeMessages(), ElementsAre("Det egna indexet har inget innehåll!"_1252));
}

TEST_F(IndexProgramTest, AnAmountBeforeTheFirstPriceBuysNothingAndLeavesNoHolding) {
    IndexEditor editor = newEditor();
    editor.setName("Mitt index");
    ASSERT_EQ(editor.dateText(), "2007-01-02");  // the suggested start lies before every price here
    ASSERT_TRUE(editor.checkBeforeAdding().ok);
    // The amount of 10000 is to be turned into a quantity by the unit price, which is 0 on this
    // day.
    TradeEntry entry{EntryMode::Amount, "", "10000",
                     UnitPrice(program->handle(), "ALFA", 0, {2007, 1, 2, 0})};
    EXPECT_EQ(entry.unitPrice, 0);
    // The entry gives a quantity of 0, not a missing one or a division by zero. This has to hold
    // before the quantity is dereferenced below.
    ASSERT_EQ(entry.quantityOf(), 0.0F);
    EXPECT_FALSE(editor.addHolding({"ALFA", "Alfa Industri", 0, *entry.quantityOf(), {}}));
    EXPECT_THAT(world.takeMessages(), ElementsAre("Kunde inte lägga in transaktion!"_1252));
    // The refused transaction may not leave its instrument behind in the portfolio as a holding of
    // nothing.
    EXPECT_EQ(QXPortShareExists(program->handle(), "ALFA"), 0);
    EXPECT_TRUE(editor.lines().empty());
    // A quantity needs no price: the holding is taken and valued at the last close.
    ASSERT_TRUE(editor.addHolding({"ALFA", "Alfa Industri", 0, 100, {}}));
    EXPECT_THAT(editor.lines().at(0).text, HasSubstr("100,00"));
}

TEST_F(IndexProgramTest, SavingANewIndexChecksItsNameAgain) {
    IndexEditor editor = newEditor();
    editor.setName("Mitt index");
    editor.setDateText(DateToText(startDay));
    ASSERT_TRUE(editor.addHolding({"ALFA", "Alfa Industri", 0, 100, {}}));
    // The name can still be changed after the holding is in, so the check made before adding does
    // not cover it. This one belongs to an instrument.
    editor.setName("Beta Bank");
    EXPECT_EQ(editor.save().focus, Field::Name);
    editor.setName("M");
    EXPECT_EQ(editor.save().focus, Field::Name);
    editor.setName("Mitt index");
    // The two refusals left the editor and its holding usable, so correcting the name is enough.
    EXPECT_TRUE(editor.save().ok);
    EXPECT_THAT(world.takeMessages(),
                ElementsAre("Ett eget index med detta namn finns redan!", "Felaktigt namn!"));
}

TEST_F(IndexProgramTest, CancellingANewIndexTakesAwayOnlyWhatItAdded) {
    ASSERT_EQ(addIndex("Mitt index", ""), 0U);
    IndexEditor editor = newEditor();
    editor.setName("Andra index");
    editor.setDateText(DateToText(startDay));
    ASSERT_TRUE(editor.addHolding({"BETA", "Beta Bank", 0, 40, {}}));
    ASSERT_TRUE(editor.addHolding({"GAMMA", "Alfa Industri", 0, 10, {}}));
    // Two holdings were stored while editing, and both have to go again with their transactions.
    editor.cancel();
    QXPortSetFond(world.handle, "FOND2");
    EXPECT_TRUE(world.transactions().empty());
    QXPortShare share{};
    // An index without holdings has no first share. Transactions and shares are checked
    // separately, since either could stay behind without the other.
    EXPECT_EQ(QXPortGetFirstShare(world.handle, &share), 0);
    QXPortSetFond(world.handle, "FOND1");
    // The index saved earlier keeps its one purchase.
    EXPECT_EQ(world.transactions().size(), 1U);
    EXPECT_EQ(world.heldQuantity("ALFA"), 100);
}

TEST_F(IndexProgramTest, AHoldingIsRemovedByItsOwnCode) {
    ASSERT_EQ(addIndex("Mitt index", ""), 0U);
    program->makeCurrent(0);
    IndexEditor editor(program->handle(), program->indices()[0], program->nextCodeIdx());
    // GAMMA has the same name as ALFA, so removing by name could take the wrong holding. It is
    // bought a week after the index starts.
    ASSERT_TRUE(editor.addHolding({"GAMMA", "Alfa Industri", 0, 5, {2024, 6, 10, 0}}));
    ASSERT_EQ(editor.lines().size(), 2U);
    // Two lines with one name have no order to rely on, so the line is found by its code.
    const std::size_t gamma = editor.lines().at(0).code == "GAMMA" ? 0 : 1;
    // The answer has to be ready before the question is asked, which happens inside removeLine.
    world.answer(Answer::Yes);
    ASSERT_TRUE(editor.removeLine(gamma));
    QXPortSetFond(world.handle, "FOND1");
    EXPECT_EQ(world.heldQuantity("ALFA"), 100);
    EXPECT_EQ(world.transactions().size(), 1U);
    // Only days from the purchase of GAMMA on are affected, so the change counts from 10 June and
    // not from the start of the index.
    EXPECT_EQ(editor.GetEarliestChange(), (TIndexDate{2024, 6, 10, 0}));
}

// The "&" in the name has to reach the question as a single plain character.
TEST_F(IndexProgramTest, TheQuestionBeforeRemovingAHoldingNamesItAsListed) {
    world.addInstrument("DELTA", "Dahl & Son");
    world.price("DELTA", ToTime(startDay), 20);
    ASSERT_EQ(addIndex("Mitt index", ""), 0U);
    program->makeCurrent(0);
    IndexEditor editor(program->handle(), program->indices()[0], program->nextCodeIdx());
    ASSERT_TRUE(editor.addHolding({"DELTA", "Dahl & Son", 0, 5, startDay}));
    const std::size_t delta = editor.lines().at(0).code == "DELTA" ? 0 : 1;
    world.answer(Answer::No);
    // Answering no makes the call return false, although nothing went wrong.
    EXPECT_FALSE(editor.removeLine(delta));
    EXPECT_THAT(world.takeMessages(), ElementsAre("Vill du ta bort \"Dahl & Son\"?"));
}

TEST_F(IndexProgramTest, TransactionsAreListedSavedAndDeleted) {
    ASSERT_EQ(addIndex("My Index 1", ""), 0U);
    program->makeCurrent(0);
    IndexTransactions transactions(program->handle(), "My Index 1", true);
    // The last value makes this a sale: the quantity is given as 50 and listed as -50,00.
    ASSERT_TRUE(transactions.add({"ALFA", {2024, 6, 5, 0}, 50, true}));
    ASSERT_EQ(transactions.lines().size(), 2U);
    EXPECT_THAT(transactions.lines().at(1).text, HasSubstr("-50,00"));
    EXPECT_EQ(transactions.GetEarliestChange(), (TIndexDate{2024, 6, 5, 0}));
    ASSERT_TRUE(transactions.saveToFile());
    // Values are at the price of the day: 100 at 50 is 5,00', and 50 sold at 52, two days later,
    // is -2,60'.
    EXPECT_EQ(world.read("MyIndtr.txt"),
              "Datum\tObjekt\tAntal\tV\xE4rde\r\n\r\n"
              "2024-06-03\tAlfa Industri\t100,00\t5,00'\r\n"
              "2024-06-05\tAlfa Industri\t-50,00\t-2,60'\r\n");
    EXPECT_FALSE(transactions.add({"BETA", {2024, 6, 5, 0}, 5, false}));  // not held
    // The lines move up after each removal, so the first is taken both times. That removes the
    // purchase before the sale.
    for (int left = 2; left > 0; --left) {
        world.answer(Answer::Yes);
        ASSERT_TRUE(transactions.remove(0));
    }
    QXPortShare share{};
    EXPECT_EQ(QXPortGetFirstShare(program->handle(), &share), 0);  // the last one took its holding along
    EXPECT_THAT(world.takeMessages(),
                ElementsAre("Misslyckades med att l\xE4gga till transaktion!",
                            "Vill du ta bort transaktionen ?", "Vill du ta bort transaktionen ?"));
}

TEST_F(IndexProgramTest, TheValueTableEndsWithTheDateAndTheTotal) {
    ASSERT_EQ(addIndex("Tech Index", ""), 0U);
    program->makeCurrent(0);
    const ValueTable table = BuildValueTable(program->handle());
    ASSERT_EQ(table.rows.size(), 1U);
    // Quantity, last close, currency and value: 100 at 61 is 6100, shown as 6,10'.
    EXPECT_THAT(table.rows[0], ElementsAre("Alfa Industri", "100,00", "61,00", "SEK", "6,10'"));
    EXPECT_EQ(table.dateLine, "Indexv\xE4rde, 2024-06-14 :");
    ASSERT_TRUE(program->runPrint());
    const std::string text = world.read("TechIn.txt");
    EXPECT_TRUE(text.starts_with("Objekt\tAntal\tKurs\tValuta\tV\xE4rde\r\n\r\nAlfa Industri\t")) << text;
    // The closing line carries the total in the last column, which equals the one holding here.
    EXPECT_TRUE(text.ends_with("\r\n\r\nIndexv\xE4rde, 2024-06-14\t\t\t\t6,10'\r\n")) << text;
    EXPECT_TRUE(files::isFile(world.path("TechItr.txt")));
}

// In these cases the transactions file takes the first six characters of the name and the value
// table the first seven, both without the space. "Index 10" thus gives "Index" and "Index1", and
// the latter is taken by "Index 1", so it becomes "Index1_2".
TEST(PrintFiles, AreNumberedWhereAnEarlierIndexTookTheName) {
    const struct {
        std::vector<std::string> names;
        std::vector<std::pair<std::string, std::string>> files;
    } cases[] = {
        {{"My Index 1", "Tech Index"}, {{"MyIndtr.txt", "MyInde.txt"}, {"TechItr.txt", "TechIn.txt"}}},
        {{"Index 1", "Index 9", "Index 10", "Index 11"},
         {{"Indextr.txt", "Index1.txt"},
          {"Indextr_2.txt", "Index9.txt"},
          {"Indextr_3.txt", "Index1_2.txt"},
          {"Indextr_4.txt", "Index1_3.txt"}}},
        // A number never takes a later index's own name, and names differing in case alone are one file.
        {{"Abc x", "ABC X", "Abcx_2"},
         {{"Abcxtr.txt", "Abcx.txt"}, {"ABCXtr_2.txt", "ABCX_3.txt"}, {"Abcx_2tr.txt", "Abcx_2.txt"}}},
    };
    for (const auto& [names, expected] : cases) {
        std::vector<std::pair<std::string, std::string>> files;
        for (const PrintFiles& file : PrintFileNames(names))
            files.emplace_back(file.transactions, file.valueTable);
        EXPECT_EQ(files, expected) << names.front();
    }
}

TEST_F(IndexProgramTest, PrintWritesTwoFilesForEachIndex) {
    for (int index = 1; index <= 12; ++index)
        world.addFond(formatText("F%03d", index), formatText("Index %d", index), ToTime(startDay));
    // These indices went into the world behind the running program's back; it lists them on a new
    // start.
    program = IndexProgram::start();
    ASSERT_TRUE(program->runPrint());
    EXPECT_EQ(files::list(world.root(), "*.txt").size(), 24U);
    // The first seven characters of Index 1, 10, 11 and 12 agree, so the fourth of them, Index 12,
    // gets this file.
    EXPECT_TRUE(world.read("Index1_4.txt").starts_with("Objekt\t"));

    // A file that cannot be written is told with its index, and the others are still written.
    ASSERT_TRUE(files::remove(world.path("Indextr_3.txt")));
    // A folder of that name stands in the way of the file, which had to be removed first to make
    // room for it.
    ASSERT_TRUE(files::createFolders(world.path("Indextr_3.txt")));
    EXPECT_FALSE(program->runPrint());
    EXPECT_THAT(world.takeMessages(), ElementsAre("Kunde inte skriva filen Indextr_3.txt (Index 3)"));
}

TEST_F(IndexProgramTest, AValueThatIsNotFiniteShowsUndefinedAndFailsThePrint) {
    ASSERT_EQ(addIndex("Tech Index", ""), 0U);
    // Two purchases of the largest quantity that the library takes hold more than a float holds.
    QXPortSetFond(world.handle, "FOND1");
    // Each purchase of 3e38 fits a float, whose limit is about 3.4e38, but together they overflow
    // to infinity.
    for (int purchase = 0; purchase < 2; ++purchase)
        ASSERT_EQ(world.trade("ALFA", ToTime(startDay).add(TimeUnit::Days, 2), 3e38F), 1);
    program->makeCurrent(0);
    const ValueTable table = BuildValueTable(program->handle());
    ASSERT_EQ(table.rows.size(), 1U);
    EXPECT_FALSE(table.defined) << testing::PrintToString(table.rows[0]);
    // The quantity and the value show a star in place of a number, while the price is still a
    // finite one.
    EXPECT_THAT(table.rows[0], ElementsAre("Alfa Industri", "*", "61,00", "SEK", "*'"));
    EXPECT_FALSE(program->runPrint());
    EXPECT_THAT(world.read("TechIn.txt"), testing::Not(HasSubstr("inf")));
    EXPECT_THAT(world.takeMessages(), ElementsAre(HasSubstr("Tech Index")));
}

TEST_F(IndexProgramTest, UpdatesRunFromTheLastDayWritten) {
    ASSERT_EQ(addIndex("Mitt index", ""), 0U);
    ASSERT_EQ(addIndex("Andra index", ""), 1U);
    IniFile(program->iniPath()).removeKey("QXPORT", "FOND2");
    // Without an entry the dialogue's date falls back to today, which is still 14 June.
    EXPECT_EQ(UpdateFromText(program->iniPath(), "FOND2"), "2024-06-14");
    world.setTime({2024, 6, 20, 12, 0, 0});
    EXPECT_TRUE(program->runAuto(nullptr));
    EXPECT_EQ(ini("FOND1"), "2024-06-20");
    EXPECT_EQ(ini("FOND2"), "2024-06-20");
    // One record a day from 3 to 20 June, though the instruments have no price after the 14th.
    EXPECT_EQ(world.records("FOND1").size(), 18U);
    // The 12 records up to 14 June and the one of the 20th; the days between stay empty.
    EXPECT_EQ(world.records("FOND2").size(), 13U);  // without an entry it gets today only

    // A day that the calendar lacks is refused, as the library would do nothing with it.
    for (const char* day : {"2021-02-31", "2021-02-30", "2021-13-01"}) {
        const UpdateChoice badDay{.all = false, .recalcAll = false, .fromText = day};
        EXPECT_EQ(
            UpdateIndices(program->handle(), program->indices()[0], program->iniPath(), badDay, nullptr),
            UpdateOutcome::BadDate);
        EXPECT_THAT(world.takeMessages(), ElementsAre("Felaktigt datum!")) << day;
    }
}

TEST_F(IndexProgramTest, AnUnreadableLastDayLeavesThatIndexAndUpdatesTheOthers) {
    ASSERT_EQ(addIndex("Mitt index", ""), 0U);
    ASSERT_EQ(addIndex("Andra index", ""), 1U);
    // Text that is no date is not the same as a missing entry, which would have updated today.
    IniFile(program->iniPath()).setString("QXPORT", "FOND1", "14 juni");
    world.setTime({2024, 6, 20, 12, 0, 0});
    EXPECT_FALSE(program->runAuto(nullptr));
    EXPECT_THAT(world.takeMessages(), ElementsAre("Felaktigt datum! (Mitt index)"));
    EXPECT_EQ(world.records("FOND1").size(), 12U);  // neither today alone nor anything else
    // The entry stays as it was, so the next run does not take the index for an updated one.
    EXPECT_EQ(ini("FOND1"), "14 juni");
    EXPECT_EQ(world.records("FOND2").size(), 18U);
}

TEST_F(IndexProgramTest, AFailedRecalculationIsToldAndTheWalkGoesOn) {
    ASSERT_EQ(addIndex("Mitt index", ""), 0U);
    ASSERT_EQ(addIndex("Andra index", ""), 1U);
    std::string path;
    std::int64_t size = 0;
    Time changed;
    ASSERT_TRUE(world.prices.fileInfo("FOND1", path, size, changed));
    // The price file of the first index can be read but not written, so its update fails and the
    // second comes after a failure.
    ASSERT_TRUE(files::setReadOnly(path, true));
    world.setTime({2024, 6, 20, 12, 0, 0});
    EXPECT_FALSE(program->runAuto(nullptr));
    EXPECT_THAT(world.takeMessages(), ElementsAre("Fel vid kursuppdatering!"));
    EXPECT_EQ(world.records("FOND2").size(), 18U);
}

TEST_F(IndexProgramTest, AStartListsNinetyNineIndicesAndLeavesRoomForOneMore) {
    for (int index = 1; index <= 150; ++index)
        world.addFond(formatText("F%03d", index), formatText("Index %d", index), ToTime(startDay));
    program = IndexProgram::start();
    // The world holds 150 indices, but the program lists the first 99.
    EXPECT_EQ(program->indices().size(), 99U);
    EXPECT_EQ(program->indices().back().Code(), "F099");
    // The new index takes position 99, counted from 0, and fills the list at 100. The refusal that
    // follows comes with its own message.
    ASSERT_EQ(addIndex("Det hundrade", ""), 99U);
    EXPECT_FALSE(program->canAddNew());
    EXPECT_THAT(world.takeMessages(), ElementsAre("Max antal fonder \xE4r redan inlagda!"));
}

TEST_F(IndexProgramTest, DeletingAnIndexForgetsItsLastDay) {
    ASSERT_EQ(addIndex("Mitt & ditt", ""), 0U);
    world.answer(Answer::No);
    // Declining keeps the index, so the same position can be removed below.
    EXPECT_FALSE(program->remove(0));
    world.answer(Answer::Yes);
    ASSERT_TRUE(program->remove(0));
    // The question names the index as the list shows it.
    EXPECT_THAT(world.takeMessages(),
                ElementsAre("Vill du ta bort \"Mitt & ditt\"?", "Vill du ta bort \"Mitt & ditt\"?"));
    EXPECT_TRUE(program->indices().empty());
    EXPECT_EQ(ini("FOND1"), "");
    // The list and the last day forget the index, but its price history stays.
    EXPECT_TRUE(world.hasPriceFile("FOND1"));
}

}  // namespace
}  // namespace morvalen::indexprog

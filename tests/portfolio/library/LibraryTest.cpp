// Portfolios, currencies, holdings, transactions and the transaction counter.
#include <gmock/gmock.h>

#include "platform/Bytes.h"
#include "platform/File.h"
#include "support/portfolio/PortfolioWorld.h"

namespace morvalen::test {
namespace {

using testing::ElementsAre;

// Each test gets a fresh fixture, so its own database with two instruments and the portfolio
// FOND1. Adding a portfolio also makes it the current one, which is why tests can trade at once
// without calling QXPortSetFond.
class Library : public testing::Test {
protected:
    Library() {
        world.open();
        world.addInstrument("ALFA", "Alfa Industri");
        world.addInstrument("BETA", "Beta Bank");
        world.addFond("FOND1", "My Index 1", Time::date(2007, 1, 2));
    }

    [[nodiscard]] std::string counterPath() const {
        return path::join(portfolioDataFolder(), "transact.bin");
    }

    // Covers the current portfolio, in the date order world.transactions() gives, so the expected
    // numbers follow the dates of the trades rather than the order they were entered.
    [[nodiscard]] std::vector<std::int32_t> numbers() const {
        std::vector<std::int32_t> found;
        for (const QXPortTrans& transaction : world.transactions())
            found.push_back(transaction.TransactionNumber);
        return found;
    }

    PortfolioWorld world;
};

// Walks the library's first/next cursor until it returns 0. The one buffer is overwritten by each
// call, so the name is copied into the vector before the next step.
std::vector<std::string> currencyNames(QXPortHandle handle) {
    std::vector<std::string> names;
    char name[32];
    for (int found = QXPortGetFirstCurrency(handle, name, sizeof name); found != 0;
         found = QXPortGetNextCurrency(handle, name, sizeof name))
        names.emplace_back(name);
    return names;
}

TEST_F(Library, AFreshDatabaseGetsItsTablesAndSeventeenCurrenciesOnce) {
    for (const char* table : {"FOND", "FONDSEC", "FONDCURR", "FONDTRAN"})
        EXPECT_TRUE(RecTable::tableExists(table)) << table;
    // The second pass reads the list after a reopen: had opening inserted the currencies again,
    // the size would be 34 instead of 17. The last reopen leaves a valid handle for the checks
    // below.
    for (int open = 0; open < 2; ++open) {
        const std::vector<std::string> names = currencyNames(world.handle);
        ASSERT_EQ(names.size(), 17U);
        EXPECT_EQ(names.front(), "SEK");
        EXPECT_EQ(names.back(), "SEK/NOK");
        world.open();
    }
    // Currency indexes count from 0, so 16 is the last of the seventeen and 17 is refused. The
    // refused call also empties the buffer, which still held SEK/GBP.
    char name[32];
    EXPECT_EQ(QXPortGetCurrency(world.handle, 4, name, sizeof name), 1);
    EXPECT_STREQ(name, "SEK/GBP");
    EXPECT_EQ(QXPortGetCurrency(world.handle, 17, name, sizeof name), 0);
    EXPECT_STREQ(name, "");
}

// Uses a plain TEST because the fixture's constructor would already have opened a good database.
// The file of 4096 x characters is there before open() and is no database.
TEST(LibraryStart, TablesThatCannotBeOpenedGiveNoHandle) {
    PortfolioWorld world;
    world.write(RecTable::databasePath(), std::string(4096, 'x'));
    EXPECT_EQ(world.open(), nullptr);
}

TEST_F(Library, APortfolioNeedsACodeANameAndACalendarDate) {
    // Each record breaks one rule and is otherwise valid: no code, no name, or 30 February. The
    // listing afterwards still shows FOND1 alone, so a refused record leaves no row behind.
    const QXPortFond refused[] = {fondRecord("", "Namn", Time::date(2021, 1, 4)),
                                  fondRecord("FOND2", "", Time::date(2021, 1, 4)),
                                  fondRecord("FOND2", "Namn", Time::date(2021, 2, 30))};
    for (const QXPortFond& fond : refused)
        EXPECT_EQ(QXPortAddFond(world.handle, &fond), 0) << fond.Code << '/' << fond.Name;
    QXPortFond fond{};
    ASSERT_EQ(QXPortGetFirstFond(world.handle, &fond), 1);
    EXPECT_STREQ(fond.Code, "FOND1");
    EXPECT_EQ(QXPortGetNextFond(world.handle, &fond), 0);
}

// Storing under an existing code replaces name and start date instead of adding a row. FOND0 is
// entered last, has the later name and the later start date, yet is listed first, so the listing
// goes by code.
TEST_F(Library, StoringAPortfolioAgainRenamesItAndItsInstrument) {
    world.addFond("FOND0", "Zeta", Time::date(2010, 5, 3));
    world.addFond("FOND1", "Renamed", Time::date(2008, 1, 2));
    char text[32];
    // The lookup from name to code must follow the rename: the new name finds FOND1 and the old
    // one finds nothing.
    ASSERT_EQ(QXPortGetCode(world.handle, "Renamed", text, sizeof text), 1);
    EXPECT_STREQ(text, "FOND1");
    EXPECT_EQ(QXPortGetCode(world.handle, "My Index 1", text, sizeof text), 0);
    EXPECT_EQ(QXPortSetFond(world.handle, "FOND1"), 1);
    QXPortFond fond{};
    std::vector<std::string> listed;
    for (int found = QXPortGetFirstFond(world.handle, &fond); found != 0;
         found = QXPortGetNextFond(world.handle, &fond))
        listed.push_back(std::string(fond.Code) + " " + fond.Name + " " +
                         std::to_string(fond.StartDate.Year));
    EXPECT_THAT(listed, ElementsAre("FOND0 Zeta 2010", "FOND1 Renamed 2008"));
}

// QXPortSetFond returns 0 for an unknown code but still switches to it. The trade of 10 therefore
// lands under NEW, and FOND1 shows 0 once it is current again.
TEST_F(Library, AnUnknownCodeStaysCurrentWithoutAName) {
    EXPECT_EQ(QXPortSetFond(world.handle, "NEW"), 0);
    EXPECT_EQ(world.trade("ALFA", Time::date(2007, 1, 2), 10), 1);
    EXPECT_EQ(world.heldQuantity("ALFA"), 10);
    EXPECT_EQ(QXPortSetFond(world.handle, "FOND1"), 1);
    EXPECT_EQ(world.heldQuantity("ALFA"), 0);
}

TEST_F(Library, DeletingAPortfolioDeletesItsRowsAndKeepsItsPriceFile) {
    ASSERT_EQ(world.trade("ALFA", Time::date(2007, 1, 2), 10), 1);
    world.price("FOND1", Time::date(2007, 1, 2), 100);
    const QXPortFond fond = fondRecord("FOND1", "My Index 1", Time::date(2007, 1, 2));
    // The first delete removes the holding, the transactions and the name, while the price file
    // stays on disk. The second finds no such portfolio and returns 0.
    EXPECT_EQ(QXPortDelFond(world.handle, &fond), 1);
    EXPECT_TRUE(world.transactions().empty());
    EXPECT_EQ(world.heldQuantity("ALFA"), 0);
    char name[32];
    EXPECT_EQ(QXPortGetName(world.handle, "FOND1", name, sizeof name), 0);
    EXPECT_TRUE(world.hasPriceFile("FOND1"));
    EXPECT_EQ(QXPortDelFond(world.handle, &fond), 0);
}

TEST_F(Library, InstrumentNamesArePagedInNameOrder) {
    EXPECT_EQ(QXPortGetSize(world.handle), 3);  // the portfolio is an instrument too
    int row = 0;
    // Rows count from 1 in name order: Alfa Industri, Beta Bank, My Index 1. The search ignores
    // case here, so "be" stops at row 2, and a search without a match sets the row to 0.
    ASSERT_EQ(QXPortSearch(world.handle, "be", &row), 1);
    EXPECT_EQ(row, 2);
    char name[32];
    ASSERT_EQ(QXPortGotoPos(world.handle, 3), 1);
    ASSERT_EQ(QXPortGetCurrentName(world.handle, name, sizeof name), 1);
    EXPECT_STREQ(name, "My Index 1");
    EXPECT_EQ(QXPortGotoPos(world.handle, 4), 0);
    EXPECT_EQ(QXPortSearch(world.handle, "x", &row), 0);
    EXPECT_EQ(row, 0);
}

// FOND1 holds ALFA, so putting FOND1 into ALFA would close a circle. A code paired with itself
// counts as a circle too. With 5 as the last argument FOND23 and FOND24 pass for the same code, as
// both begin with the five characters FOND2.
TEST_F(Library, APortfolioThatHoldsAnotherCannotBeHeldByIt) {
    ASSERT_EQ(world.trade("ALFA", Time::date(2007, 1, 2), 10), 1);
    EXPECT_EQ(QXPortWouldCreateEndlessRecursion(world.handle, "ALFA", "FOND1", 11), 1);
    EXPECT_EQ(QXPortWouldCreateEndlessRecursion(world.handle, "ALFA", "FOND2", 11), 0);
    EXPECT_EQ(QXPortWouldCreateEndlessRecursion(world.handle, "FOND2", "FOND2", 11), 1);
    EXPECT_EQ(QXPortWouldCreateEndlessRecursion(world.handle, "FOND23", "FOND24", 5), 1);
}

TEST_F(Library, TransactionsChangeTheirHoldingAndComeInDateOrder) {
    ASSERT_EQ(world.trade("BETA", Time::date(2007, 1, 3), 5), 1);
    ASSERT_EQ(world.trade("ALFA", Time::date(2007, 1, 3), 100), 1);
    ASSERT_EQ(world.trade("ALFA", Time::date(2007, 1, 2), 100), 1);
    // A quantity of 0 is refused and must leave the holding alone: 100 + 100 - 30 gives the 170
    // checked below.
    EXPECT_EQ(world.trade("ALFA", Time::date(2007, 1, 5), 0), 0);
    ASSERT_EQ(world.trade("ALFA", Time::date(2007, 1, 8), -30), 1);
    EXPECT_EQ(world.heldQuantity("ALFA"), 170);
    std::vector<std::string> listed;
    for (const QXPortTrans& transaction : world.transactions())
        listed.push_back(std::to_string(transaction.Date.Day) + " " + transaction.Name);
    // BETA was entered first on the 3rd but is listed after ALFA, so the order within a day is not
    // the order of entry.
    EXPECT_THAT(listed, ElementsAre("2 Alfa Industri", "3 Alfa Industri", "3 Beta Bank", "8 Alfa Industri"));

    // The last transaction is the sale of 30, so deleting it gives the shares back: 170 + 30 =
    // 200.
    EXPECT_EQ(QXPortDelTrans(world.handle, world.transactions().back().TransactionNumber), 1);
    EXPECT_EQ(world.heldQuantity("ALFA"), 200);
    QXPortTrans first{};
    ASSERT_EQ(QXPortGetFirstTrans(world.handle, "BETA", &first), 1);
    EXPECT_EQ(first.Quantity, 5);
}

TEST_F(Library, ATransactionNeedsAHolding) {
    // The record goes straight to QXPortAddTransaction instead of through world.trade, while the
    // portfolio holds nothing. The library must refuse it rather than create the holding itself.
    QXPortTrans transaction{};
    std::strcpy(transaction.Code, "ALFA");
    transaction.Date = portDate(Time::date(2007, 1, 2));
    transaction.Quantity = 10;
    EXPECT_EQ(QXPortAddTransaction(world.handle, &transaction), 0);
    EXPECT_TRUE(world.transactions().empty());
}

TEST_F(Library, BulkDeletesKeepToTheirPortfolio) {
    ASSERT_EQ(world.trade("ALFA", Time::date(2007, 1, 2), 10), 1);
    world.addFond("FOND2", "Other", Time::date(2007, 1, 2));
    ASSERT_EQ(world.trade("ALFA", Time::date(2007, 1, 2), 20), 1);
    // Read before the deletes empty the list, since front() needs at least one element.
    const std::int32_t otherNumber = world.transactions().front().TransactionNumber;
    // A null argument means all rows of the current portfolio, here FOND2. The holding of 10 and
    // the one transaction in FOND1 must survive both calls.
    EXPECT_EQ(QXPortDelShares(world.handle, nullptr), 1);
    EXPECT_EQ(QXPortDelTransactions(world.handle, nullptr), 1);
    EXPECT_TRUE(world.transactions().empty());
    ASSERT_EQ(QXPortSetFond(world.handle, "FOND1"), 1);
    EXPECT_EQ(world.heldQuantity("ALFA"), 10);
    EXPECT_EQ(world.transactions().size(), 1U);
    EXPECT_EQ(QXPortDelTrans(world.handle, otherNumber), 0);  // not one of this portfolio's
}

TEST_F(Library, TheCounterContinuesAboveEveryStoredNumber) {
    ASSERT_FALSE(files::exists(counterPath()));
    ASSERT_EQ(world.trade("ALFA", Time::date(2007, 1, 2), 10), 1);
    EXPECT_THAT(numbers(), ElementsAre(1));
    // The counter file is a four-byte little-endian integer. The length is given because a string
    // built from the literal alone would end at the first zero byte.
    EXPECT_EQ(world.read(counterPath()), std::string("\1\0\0\0", 4));

    ByteWriter counter;
    // The file now says 41 while the highest stored number is 1, so the next transaction gets 42:
    // the file wins when it is ahead.
    counter.write<std::int32_t>(41);
    world.write(counterPath(), counter.data());
    ASSERT_EQ(world.trade("ALFA", Time::date(2007, 1, 3), 10), 1);
    EXPECT_THAT(numbers(), ElementsAre(1, 42));

    RecTable table("FONDTRAN");
    ASSERT_TRUE(table.open());
    // Field 5 of the table is the transaction number. Raising 42 to 57 and removing the counter
    // file leaves the rows as the one source, so the next number is 57 + 1 = 58.
    ASSERT_TRUE(table.find({{5, 42}}));
    ASSERT_TRUE(table.update({{5, 57}}));
    files::remove(counterPath());
    ASSERT_EQ(world.trade("ALFA", Time::date(2007, 1, 4), 10), 1);
    EXPECT_THAT(numbers(), ElementsAre(1, 57, 58));
}

TEST_F(Library, ACounterThatCannotBeWrittenRefusesTheTransaction) {
    // A folder standing where the counter file belongs makes writing it fail. The trade must then
    // leave neither a transaction nor a changed holding.
    ASSERT_TRUE(files::createFolders(counterPath()));
    EXPECT_EQ(world.trade("ALFA", Time::date(2007, 1, 2), 10), 0);
    EXPECT_TRUE(world.transactions().empty());
    EXPECT_EQ(world.heldQuantity("ALFA"), 0);
}

}  // namespace
}  // namespace morvalen::test

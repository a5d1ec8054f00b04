/*
 * Drives the price grid from loading through editing to saving, and compares what the grid shows
 * with what the library then reads back. A load turns stored records, splits and findings into
 * rows with texts and a status; edits change only the rows, and writeChanges stores them.
 * Questions are answered beforehand through the test world, which also collects the boxes shown. A
 * folder watch proves that a save replaces the price file once, and read-only or locked files
 * prove that a failed save keeps both the file and the pending edits. Moving a stored split is
 * held to the same rule.
 */
#include "dbmanager/core/prices/PriceEditor.h"

#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <unistd.h>

#include <bit>
#include <functional>

#include "database/prices/QXRec.h"
#include "database/texts/LibraryTexts.h"
#include "database/texts/TextCalls.h"
#include "dbmanager/core/checks/ErrList.h"
#include "dbmanager/core/prices/TradingDay.h"
#include "dbmanager/core/splits/StoreSplit.h"
#include "foundation/core/Undefined.h"
#include "platform/File.h"
#include "support/market/MarketWorld.h"

namespace morvalen::kasdb {
namespace {

// Stands for a value that is not given. The save test compares tuples that hold it, which works
// only because the value equals itself.
constexpr float none = undefinedFloat;

// The members are destroyed in reverse order, so raw goes before the database it was built on, and
// the database before the world. SetUp registers ALFA without prices; each test adds the days it
// needs.
struct EditorWorld : ::testing::Test {
    test::MarketWorld world;
    std::unique_ptr<tools::TKessaDB> db;
    std::unique_ptr<tools::TRawData> raw;
    Settings settings;

    void SetUp() override {
        db::setLibraryLanguage(QXSwedish);
        db = std::make_unique<tools::TKessaDB>();
        bool failed = false;
        raw = std::make_unique<tools::TRawData>(*db, 4000, 100, failed);
        // The constructor reports failure through its last argument, so the flag has to be looked
        // at before raw is used.
        ASSERT_FALSE(failed);
        ASSERT_TRUE(db->SetObjData("ALFA", "ALFA INDUSTRI", 1, 46, 1, 1));
    }

    /// A day of high, low, open and close.
    void add(int day, float high, float low, float open, float close, float volume = 1000) {
        // The record wants the close before the volume and the open last, unlike the parameters
        // above, so the values change places here.
        ASSERT_TRUE(db->AddRec("ALFA", {Time::date(2024, 6, day), high, low, close, volume, none, open}));
    }

    [[nodiscard]] std::optional<QXRec> stored(int day) const {
        QXRec record{};
        record.date = Time::date(2024, 6, day);
        // The lookup alone does not prove that the day is stored, hence the comparison of the
        // date: day 3 must give 20240603. A closed day gives nullopt as well, because the tests
        // expect no value after closing one.
        if (!db->GetRec("ALFA", record, true) || record.date.toYyyymmdd() != 20240600 + day)
            return std::nullopt;
        return record;
    }

    // Gives eight texts: the date, the six values and last the status. In the status, O is a
    // trading day, C a closed one, D a deleted one, S a split line and E a finding; an N after it
    // marks a row that was entered or changed.
    [[nodiscard]] std::vector<std::string> row(const PriceEditor& editor, int index) const {
        std::vector<std::string> texts;
        for (int column = 0; column < priceColumns; ++column)
            texts.push_back(editor.rows().text(index, column));
        texts.push_back(editor.rows().status(index));
        return texts;
    }

    [[nodiscard]] int rowOf(const PriceEditor& editor, std::string_view date) const {
        for (int index = 1; index <= editor.rows().lastRow(); ++index)
            if (editor.rows().dateText(index) == date && editor.rows().row(index).editable())
                return index;
        return 0;
    }
};

// The values stand in the order of the grid: high, low, open, close, volume and EVolym. The false
// says that the day is not closed.
DayEntry dayOf(std::string date, std::array<std::string, 6> values) {
    return {std::move(date), false, std::move(values)};
}

// High against low is judged first: with 10, 12 and a close of 11 the close is also above the
// high, yet the result is HighBelowLowOrder. An empty text or "*" takes no part, so an open of 8,5
// under a low of 9 is found without high and close. Equal prices are in order.
TEST(TradingDay, ChecksThePriceOrder) {
    const struct {
        const char *high, *low, *open, *close;
        int result;
    } cases[] = {
        {"10", "12", "", "11", HighBelowLowOrder},  {"10", "9", "", "11", CloseAboveHighOrder},
        {"10", "9", "", "8", CloseBelowLowOrder},   {"10", "9", "11", "9,5", OpenAboveHighOrder},
        {"10", "9", "8", "9,5", OpenBelowLowOrder}, {"10", "9", "*", "10", PricesInOrder},
        {"", "9", "8,5", "*", OpenBelowLowOrder},   {"10", "9", "9", "9", PricesInOrder},
    };
    for (const auto& each : cases)
        EXPECT_EQ(CheckPrices(each.high, each.low, each.open, each.close, ',', false), each.result)
            << each.high << " " << each.low << " " << each.open << " " << each.close;
}

TEST_F(EditorWorld, AnObjectWithoutPricesGetsItsFirstDayWrittenBySaving) {
    PriceEditor editor(*raw, settings);
    // A load without prices returns false but still leaves one blank row in the grid, so false
    // does not mean that the editor cannot be used.
    EXPECT_FALSE(editor.load("ALFA", true, nullptr));
    ASSERT_EQ(editor.rows().lastRow(), 1);
    EXPECT_EQ(row(editor, 1), std::vector<std::string>(8, " "));

    const std::optional<int> placed =
        InsertDay(editor.rows(), false, dayOf("2024-06-03", {"12,5", "11", "", "12", "1000", ""}), false, "");
    ASSERT_EQ(placed, 1);
    // InsertDay is handed the rows and not the editor, which therefore has to be told that a day
    // was entered.
    editor.dayWritten();
    EXPECT_EQ(row(editor, 1),
              (std::vector<std::string>{"2024-06-03", "12,50", "11,00", "*", "12,00", "1000", "*", "ON"}));
    EXPECT_FALSE(editor.saved());
    EXPECT_TRUE(editor.writeChanges());
    const std::optional<QXRec> day = stored(3);
    ASSERT_TRUE(day);
    EXPECT_EQ(day->high, 12.5F);
    EXPECT_EQ(day->close, 12.0F);
    // The open was left empty, shown as "*", and is stored as undefined, not as zero.
    EXPECT_TRUE(isUndefined(day->open));
}

TEST_F(EditorWorld, PlacesDaysByDateAndAsksBeforeReplacingAStoredOne) {
    add(4, 12, 10, 11, 11);
    add(6, 12, 10, 11, 11);
    // After the date come the switch, the type, the price factor, the volume factor, the amount,
    // the old term and the new term: an active split of 1 into 2 that halves earlier prices.
    ASSERT_TRUE(db->AddSplit("ALFA", {2024, 6, 5, 1, 0, 0.5F, 2, 0, 1, 2}));
    PriceEditor editor(*raw, settings);
    ASSERT_TRUE(editor.load("ALFA", false, nullptr));
    ASSERT_EQ(editor.rows().status(2), "S");

    // Before every row, and before a split line of its own date.
    EXPECT_EQ(InsertDay(editor.rows(), true, dayOf("2024-06-03", {"1", "1", "1", "1", "", ""}), false, ""),
              1);
    EXPECT_EQ(editor.rows().dateText(2), "2024-06-04");
    // The rows are now 3, 4, split, 6. The new 5th goes in at 3 and pushes the split line of its
    // date to 4 and the 6th to 5.
    EXPECT_EQ(InsertDay(editor.rows(), true, dayOf("2024-06-05", {"1", "1", "1", "1", "", ""}), false, ""),
              3);
    EXPECT_EQ(editor.rows().status(4), "S");

    world.answer(Answer::No);
    EXPECT_EQ(InsertDay(editor.rows(), true, dayOf("2024-06-06", {"1", "1", "1", "1", "", ""}), false,
                        "Ny börsdag"),
              std::nullopt);
    EXPECT_EQ(
        world.takeMessages(),
        std::vector<std::string>{"Det finns redan en dag med detta datum ! Vill du ersätta den ?"_1252});
    world.answer(Answer::Yes);
    EXPECT_EQ(InsertDay(editor.rows(), true, dayOf("2024-06-06", {"2", "1", "1", "1", "", ""}), false, ""),
              5);
    EXPECT_EQ(editor.rows().status(5), "ON");
    // A closed day replaces the row of its date without asking once it is no stored trading day.
    world.answer(Answer::Yes);
    EXPECT_EQ(InsertDay(editor.rows(), true, {"2024-06-06", true, {}}, false, ""), 5);
    EXPECT_EQ(row(editor, 5),
              (std::vector<std::string>{"2024-06-06", "Stängd"_1252, "*", "*", "*", "*", "*", "CN"}));
    // The grid holds the 3rd, 4th, 5th, the split and the 6th, so a later date lands in row 6. No
    // stored day is in its way, and no question is asked.
    EXPECT_EQ(InsertDay(editor.rows(), true, dayOf("2024-06-10", {"", "", "", "1", "", ""}), false, ""), 6);
    EXPECT_EQ(world.takeMessages().size(), 2U);  // the closed day, too, replaces a row that begins with "O"
}

TEST_F(EditorWorld, RefusesWhatCannotBeStoredAndLeavesNoRowInDisorder) {
    add(3, 12, 10, 11, 11);
    PriceEditor editor(*raw, settings);
    ASSERT_TRUE(editor.load("ALFA", true, nullptr));
    // The last argument is the text the cell had before. Text that is no number, or has two
    // decimal signs, is refused with a box and leaves the editor without changes to save.
    EXPECT_EQ(editor.CommitValue(1, HighColumn, "Stängd"_1252, "12,00"), PriceEditor::Commit::Invalid);
    EXPECT_EQ(editor.CommitValue(1, HighColumn, "1,2,3", "12,00"), PriceEditor::Commit::Invalid);
    EXPECT_EQ(world.takeMessages(), std::vector<std::string>(2, "Felaktigt värde !"_1252));
    EXPECT_TRUE(editor.saved());
    // An unchanged stored day is never checked.
    EXPECT_EQ(editor.checkRow(1), std::nullopt);

    // A low of 12,5 above the high of 12 is accepted in the cell, since prices are judged against
    // each other for the whole row. That is done by checkRow, which returns the column to go to,
    // or nothing when the row is in order.
    EXPECT_EQ(editor.CommitValue(1, LowColumn, "12,5", "10,00"), PriceEditor::Commit::Done);
    EXPECT_EQ(editor.rows().text(1, LowColumn), "12,50");
    EXPECT_EQ(editor.checkRow(1), HighColumn);
    // Puts the low right first; otherwise checkRow would stop at the order of high and low and not
    // reach the close.
    EXPECT_EQ(editor.CommitValue(1, LowColumn, "9", "12,50"), PriceEditor::Commit::Done);
    EXPECT_EQ(editor.CommitValue(1, CloseColumn, "*", "11,00"), PriceEditor::Commit::Done);
    EXPECT_EQ(editor.checkRow(1), CloseColumn);
    EXPECT_EQ(world.takeMessages(),
              (std::vector<std::string>{"Värdet på Högsta är mindre än Lägsta !"_1252,
                                        "Sista måste ha ett värde om börsdagen skall vara öppen !"_1252}));
    EXPECT_FALSE(editor.saved());
}

TEST_F(EditorWorld, SavingWritesOnlyWhatWasEdited) {
    add(3, 12.345F, 10, 11, 11, 500);
    add(4, 12, 10, 11, 11);
    add(5, 12, 10, 11, 11);
    PriceEditor editor(*raw, settings);
    ASSERT_TRUE(editor.load("ALFA", true, nullptr));
    // The grid rounds to two decimals. A save that read the shown text back would store 12.35,
    // which is why the untouched high is compared bit by bit further down.
    ASSERT_EQ(editor.rows().text(1, HighColumn), "12,35");
    editor.CommitValue(1, VolumeColumn, "700", "500");
    // "*" over a stored price clears it: the stored value does not come back.
    editor.CommitValue(2, OpenColumn, "*", "11,00");
    world.answer(Answer::Yes);
    ASSERT_TRUE(editor.deleteDay(3));
    // A deleted day keeps its row and its date, so the numbers of the other rows stay valid until
    // the next load.
    EXPECT_EQ(row(editor, 3), (std::vector<std::string>{"2024-06-05", "Borttagen", "**********", "**********",
                                                        "**********", "**********", "**********", "DN"}));
    ASSERT_TRUE(editor.writeChanges());
    EXPECT_TRUE(editor.saved());
    EXPECT_EQ(std::bit_cast<std::uint32_t>(stored(3)->high), std::bit_cast<std::uint32_t>(12.345F));
    EXPECT_EQ(stored(3)->volume, 700);
    EXPECT_TRUE(isUndefined(stored(4)->open));
    EXPECT_EQ(stored(4)->close, 11);
    EXPECT_FALSE(stored(5));
    // The statuses stay, so a second save writes the same again, and the deleted day is no failure.
    world.takeMessages();
    EXPECT_TRUE(editor.writeChanges());
    EXPECT_TRUE(world.takeMessages().empty());
}

TEST_F(EditorWorld, ConvertsByTheSplitsAndViewItWasLoadedWith) {
    add(3, 100, 90, 95, 100);
    add(10, 60, 50, 55, 60);
    ASSERT_TRUE(db->AddSplit("ALFA", {2024, 6, 5, 1, 0, 0.5F, 2, 0, 1, 2}));
    PriceEditor editor(*raw, settings);
    ASSERT_TRUE(editor.load("ALFA", true, nullptr));
    // The 3rd lies before the split and is shown at half its stored price, 100 * 0.5. The edited
    // 49 has to be divided by the same 0.5 on saving, which gives 98. With the splits as they
    // stand at the time of the save, 49 would be stored.
    ASSERT_EQ(editor.rows().text(1, CloseColumn), "50,00");
    editor.CommitValue(1, CloseColumn, "49", "50,00");
    // The split is switched off before the save, as the split list of the editor may do.
    ASSERT_TRUE(db->AddSplit("ALFA", {2024, 6, 5, 0, 0, 0.5F, 2, 0, 1, 2}));
    ASSERT_TRUE(editor.writeChanges());
    EXPECT_EQ(stored(3)->close, 98);
    // Switched off, the split has no row of its own in the unadjusted view.
    PriceEditor off(*raw, settings);
    ASSERT_TRUE(off.load("ALFA", false, nullptr));
    EXPECT_EQ(off.rows().lastRow(), 2);
    EXPECT_EQ(off.rows().status(2), "O");

    PriceEditor unadjusted(*raw, settings);
    ASSERT_TRUE(db->AddSplit("ALFA", {2024, 6, 5, 1, 0, 0.5F, 2, 0, 1, 2}));
    ASSERT_TRUE(unadjusted.load("ALFA", false, nullptr));
    EXPECT_EQ(row(unadjusted, 2)[1], "Split");
    // In the unadjusted view the typed price is stored as it stands, although the split is active
    // again.
    unadjusted.CommitValue(1, CloseColumn, "97", "98,00");
    ASSERT_TRUE(unadjusted.writeChanges());
    EXPECT_EQ(stored(3)->close, 97);
}

TEST_F(EditorWorld, ClosesReopensAndReplacesZerosOnSaving) {
    add(3, 12, 10, 11, 11);
    add(4, 12, 9, 11, 11);
    add(5, 12, 10, 11, 11);
    PriceEditor editor(*raw, settings);
    ASSERT_TRUE(editor.load("ALFA", true, nullptr));
    ASSERT_TRUE(editor.closeDay(1));
    world.answer(Answer::No);
    // The answer No leaves the day closed, yet the commit reports Done and not Invalid: nothing
    // was wrong with the value.
    EXPECT_EQ(editor.CommitValue(1, CloseColumn, "12", "*"), PriceEditor::Commit::Done);
    EXPECT_EQ(editor.rows().status(1), "CN");
    world.answer(Answer::Yes);
    // Reopening does not bring the old prices back. The row starts with "*" in every value, even
    // when "*" is what was typed.
    EXPECT_EQ(editor.CommitValue(1, HighColumn, "*", "Stängd"_1252), PriceEditor::Commit::Done);
    EXPECT_EQ(row(editor, 1), (std::vector<std::string>{"2024-06-03", "*", "*", "*", "*", "*", "*", "ON"}));
    ASSERT_TRUE(editor.closeDay(1));
    // The library reads no stored zero, so the grid is given one as an older file may hold it.
    editor.rows().row(2).values[LowColumn - 1] = 0;
    // With this on, the zero is saved as a value not given. The stored low was 9 and reads as 11
    // afterwards, which shows that the row was written again although no cell was committed.
    editor.setZeroToStar(true);
    ASSERT_TRUE(editor.writeChanges());
    EXPECT_FALSE(stored(3));
    EXPECT_EQ(stored(4)->low, 11);  // a low that is not stored reads as the close
    EXPECT_EQ(stored(4)->high, 12);

    PriceEditor again(*raw, settings);
    ASSERT_TRUE(again.load("ALFA", true, nullptr));
    EXPECT_EQ(again.rows().text(1, HighColumn), "Stängd"_1252);
    EXPECT_EQ(again.rows().status(3), "O");
    // Typing over a closed day asks first.
    world.answer(Answer::Yes);
    again.CommitValue(1, HighColumn, "12", "Stängd"_1252);
    EXPECT_EQ(row(again, 1),
              (std::vector<std::string>{"2024-06-03", "12,00", "*", "*", "*", "*", "*", "ON"}));
    EXPECT_EQ(world.takeMessages().back(), "Vill du öppna denna dag ?"_1252);
}

/// Counts how often the price file was replaced, created or written where it lies while `body` runs.
struct FileChanges {
    // Counts a rename onto the name as well as a creation under it.
    int replaced = 0;
    // Equal events in a row may be merged by the system, so this can be lower than the number of
    // writes; zero still means that there were none.
    int writtenInPlace = 0;
};

FileChanges changesOf(const std::string& path, const std::function<void()>& body) {
    // Without IN_NONBLOCK the last read would wait for ever. With it, read returns -1 once the
    // queue is empty, and that ends the loop.
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    const std::string folder = path.substr(0, path.find_last_of('/'));
    const std::string name = path.substr(path.find_last_of('/') + 1);
    // The folder is watched, not the file: a watch on the file follows the old file and would not
    // see another one take its name. It must be in place before body runs.
    inotify_add_watch(watch, folder.c_str(), IN_MOVED_TO | IN_CREATE | IN_MODIFY);
    body();
    FileChanges changes;
    alignas(inotify_event) char buffer[1 << 16];
    for (ssize_t length; (length = read(watch, buffer, sizeof buffer)) > 0;) {
        for (char* at = buffer; at < buffer + length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(at);
            // The events of other files in the folder are passed over, so a temporary file written
            // before the rename does not count.
            if (event->len > 0 && name == event->name) {
                if ((event->mask & (IN_MOVED_TO | IN_CREATE)) != 0)
                    ++changes.replaced;
                if ((event->mask & IN_MODIFY) != 0)
                    ++changes.writtenInPlace;
            }
            // Events differ in length: a fixed header is followed by len bytes of name and
            // padding, and only their sum leads to the next event.
            at += sizeof(inotify_event) + event->len;
        }
    }
    close(watch);
    return changes;
}

TEST_F(EditorWorld, SavesEveryChangedDayInOneChangeOfTheFileOrNone) {
    // The 4th has two records; the 5th is closed.
    add(3, 12, 10, 11, 11);
    add(6, 12, 10, 11, 11);
    const Time fourth = Time::date(2024, 6, 4);
    const Time fifth = Time::date(2024, 6, 5, QXKindEvent);
    // Replaces the days in the first list by the records in the second, which may hold a date
    // twice. That gives five rows: the 3rd, the 4th twice, the closed 5th and the 6th.
    ASSERT_TRUE(db->ReplaceDays("ALFA", {fourth},
                                {{fourth, 14, 12, 13, 100, none, 13}, {fourth, 24, 22, 23, 200, none, 23}}));
    ASSERT_TRUE(db->ReplaceDays("ALFA", {fifth}, {undefinedRecord(fifth)}));
    PriceEditor editor(*raw, settings);
    ASSERT_TRUE(editor.load("ALFA", true, nullptr));
    ASSERT_EQ(editor.rows().lastRow(), 5);
    ASSERT_EQ(editor.rows().status(4), "C");

    world.answer(Answer::Yes);
    editor.CommitValue(1, OpenColumn, "*", "11,00");  // a cleared value
    ASSERT_TRUE(editor.deleteDay(2));                 // the first of the two records of the 4th
    editor.CommitValue(4, CloseColumn, "15", "*");    // the closed day opened again
    ASSERT_TRUE(editor.closeDay(5));                  // a trading day closed
    world.takeMessages();

    // Date, kind, close and open of each record after the save. The 4th keeps its second record,
    // with 23, because only the first one, with 13, was deleted.
    const auto expected =
        std::vector<std::tuple<int, int, float, float>>{{20240603, QXKindDay, 11, none},
                                                        {20240604, QXKindDay, 23, 23},
                                                        {20240605, QXKindDay, 15, none},
                                                        {20240606, QXKindEvent, none, none}};
    const auto storedDays = [&] {
        std::vector<QXRec> records;
        EXPECT_TRUE(db->LoadDays("ALFA", Time::date(2024, 6, 1), Time::date(2024, 6, 30), records));
        std::vector<std::tuple<int, int, float, float>> found;
        for (const QXRec& record : records)
            found.emplace_back(record.date.toYyyymmdd(), record.date.getTag(), record.close, record.open);
        return found;
    };

    // A file that cannot be written keeps every day as it was, and the changes stay for the next save.
    const std::string path = world.priceFile("ALFA");
    const std::string before = world.read(path);
    ASSERT_TRUE(files::setReadOnly(path, true));
    EXPECT_FALSE(editor.writeChanges());
    EXPECT_FALSE(editor.saved());
    EXPECT_EQ(world.read(path), before);
    const std::vector<std::string> messages = world.takeMessages();
    // One box for the whole save, not one for each day. It counts four days, the 3rd to the 6th,
    // each changed in its own way.
    ASSERT_EQ(messages.size(), 1U);
    EXPECT_EQ(
        messages[0].substr(0, messages[0].find('\n')),
        "Kursdata för ALFA INDUSTRI kunde inte sparas. Dagar som inte lagrades: 4. Ändringarna finns kvar."_1252);
    EXPECT_NE(messages[0].find("\nFil: " + path + "\nOrsak: "), std::string::npos) << messages[0];

    ASSERT_TRUE(files::setReadOnly(path, false));
    // Nothing is entered again: the edits kept from the failed save are stored. One replacement
    // for four days, and no writing in place, means that a reader finds either the old file or the
    // new one.
    FileChanges changes = changesOf(path, [&] { EXPECT_TRUE(editor.writeChanges()); });
    EXPECT_EQ(changes.replaced, 1);
    EXPECT_EQ(changes.writtenInPlace, 0);
    EXPECT_EQ(storedDays(), expected);
    EXPECT_TRUE(world.takeMessages().empty());

    // Saving again stores what the grid still shows, the same again.
    changes = changesOf(path, [&] { EXPECT_TRUE(editor.writeChanges()); });
    // A second save may replace the file once more or leave it alone; both are accepted as long as
    // the days stay the same.
    EXPECT_LE(changes.replaced, 1);
    EXPECT_EQ(storedDays(), expected);
    PriceEditor again(*raw, settings);
    ASSERT_TRUE(again.load("ALFA", true, nullptr));
    // After a fresh load the deleted record has no row any more, and row 2 is the other record of
    // the 4th.
    EXPECT_EQ(row(again, 2),
              (std::vector<std::string>{"2024-06-04", "24,00", "22,00", "23,00", "23,00", "200", "*", "O"}));
}

TEST_F(EditorWorld, AFileThatAnotherProgramHoldsTooLongIsNamedAsInUse) {
    add(3, 12, 10, 11, 11);
    PriceEditor editor(*raw, settings);
    ASSERT_TRUE(editor.load("ALFA", true, nullptr));
    editor.CommitValue(1, CloseColumn, "11,5", "11,00");
    File other(world.priceFile("ALFA"), File::Mode::Update);
    ASSERT_TRUE(other.tryLock());
    // The waiter is asked while the file is locked, and waiting ends when it returns false. It is
    // shared by the whole program, so the former one is put back before the checks that could
    // leave the test early.
    const files::LockWaiter before =
        files::setLockWaiter([](std::string_view, int waited) { return waited < 100; });
    EXPECT_FALSE(editor.writeChanges());
    files::setLockWaiter(before);
    const std::vector<std::string> messages = world.takeMessages();
    ASSERT_EQ(messages.size(), 1U);
    EXPECT_TRUE(messages[0].ends_with("\nOrsak: ett annat program använder filen"_1252)) << messages[0];
    // Closing gives up the lock, and the kept edit is then saved without being typed again.
    other.close();
    EXPECT_TRUE(editor.writeChanges());
    EXPECT_EQ(stored(3)->close, 11.5F);
}

TEST_F(EditorWorld, AnEditedSplitMovesInOneChangeOrNotAtAll) {
    add(3, 12, 10, 11, 11);
    ASSERT_TRUE(db->AddSplit("ALFA", {2024, 6, 3, 1, 0, 0.5F, 2, 0, 1, 2}));
    // Packs the day and the switch into one number: an active split on the 4th gives 41.
    const auto splitDays = [&] {
        std::vector<int> found;
        for (const SplitEntry& split : db->LoadSplits("ALFA"))
            found.push_back(split.day * 10 + split.done);
        return found;
    };
    // The switch is given as -1 and reads back as 1, the state of the split that was moved.
    const SplitEntry moved{2024, 6, 4, -1, 0, 0.5F, 2, 0, 1, 2};
    const std::string path = world.priceFile("ALFA");
    const FileChanges changes = changesOf(path, [&] {
        // The last argument says where the split lies now. Taking it away there and adding it on
        // the 4th must be a single replacement, or a failure between the two could lose it or
        // leave it twice.
        EXPECT_TRUE(storeSplit(*raw, "ALFA", moved, SplitPlace{2024, 6, 3, 0}));
    });
    EXPECT_EQ(changes.replaced, 1);
    EXPECT_EQ(splitDays(), std::vector<int>{41});

    // A file that cannot be written, and a split that is no longer where it was, change nothing and say so.
    ASSERT_TRUE(files::setReadOnly(path, true));
    EXPECT_FALSE(storeSplit(*raw, "ALFA", {2024, 6, 5, -1, 0, 0.5F, 2, 0, 1, 2}, SplitPlace{2024, 6, 4, 0}));
    ASSERT_TRUE(files::setReadOnly(path, false));
    // The file can be written again, so this attempt fails only because the split has left the
    // 3rd. The box then has no lines for file and reason.
    EXPECT_FALSE(storeSplit(*raw, "ALFA", moved, SplitPlace{2024, 6, 3, 0}));
    EXPECT_EQ(splitDays(), std::vector<int>{41});
    const std::vector<std::string> messages = world.takeMessages();
    ASSERT_EQ(messages.size(), 2U);
    EXPECT_EQ(messages[0].substr(0, messages[0].find('\n')), "Splitten kunde inte sparas !");
    EXPECT_NE(messages[0].find("\nFil: " + path + "\nOrsak: "), std::string::npos) << messages[0];
    EXPECT_EQ(messages[1], "Splitten kunde inte sparas !");
}

TEST_F(EditorWorld, PutsTheFindingsBeforeTheirDays) {
    add(5, 12, 10, 11, 11);  // a Wednesday
    add(10, 12, 10, 13, 11);
    TErrList errors;
    // Three days are lacking from the 6th on. The grid shows the finding and then a row for each:
    // Thursday the 6th, Friday the 7th and Monday the 10th, with the weekend left out.
    errors.Add(Time::date(2024, 6, 6), VoidDaysFinding, 3);
    errors.Add(Time::date(2024, 6, 10), WrongRelationFinding, 0);
    PriceEditor editor(*raw, settings);
    ASSERT_TRUE(editor.load("ALFA", true, &errors));
    std::vector<std::string> shown;
    for (int index = 1; index <= editor.rows().lastRow(); ++index)
        shown.push_back(editor.rows().dateText(index) + " " + editor.rows().text(index, HighColumn) + " " +
                        editor.rows().text(index, LowColumn) + " " + editor.rows().status(index));
    EXPECT_EQ(shown, (std::vector<std::string>{"2024-06-05 12,00 10,00 O", "2024-06-06 3 dagar saknas E",
                                               "2024-06-06 * * O", "2024-06-07 * * O", "2024-06-10 * * O",
                                               "2024-06-10 Felaktigt förhållande E"_1252,
                                               "2024-06-10 12,00 10,00 O"}));
    // The steps between findings land on the day row after the finding line, 3 and not 2, because
    // that is where a value can be typed.
    EXPECT_EQ(editor.FirstErrorRow(), 3);
    EXPECT_EQ(editor.NextErrorRow(3), 7);
    // The open of 13 lies above the high of 12, so the open is the column to correct.
    EXPECT_EQ(editor.ErrorColumn(7), OpenColumn);
    EXPECT_EQ(editor.PrevErrorRow(7), 3);
    EXPECT_TRUE(editor.AtFirstError(3));
    EXPECT_FALSE(editor.AtFirstError(7));
    EXPECT_FALSE(editor.AtLastError(3));
    EXPECT_TRUE(editor.AtLastError(7));
    // With six rows in view, 2 to 7 is the part that ends with row 7: 7 - 6 + 1 = 2.
    EXPECT_EQ(editor.ScrollTop(7, 6), 2);

    // A placeholder that is filled in becomes a new day.
    editor.CommitValue(4, CloseColumn, "11", "*");
    ASSERT_TRUE(editor.writeChanges());
    EXPECT_EQ(stored(7)->close, 11);
}

}  // namespace
}  // namespace morvalen::kasdb

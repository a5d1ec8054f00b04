/*
 * Checks the dated items and their memos that a session keeps per object code. Items are stored
 * through the C functions or the database object, and most reading goes through one cursor in the
 * session: locating, storing or updating an item places it, and title() and memo() read what it
 * stands on. Raw queries from a second program confirm what is really in the table.
 */
#include "SessionFixture.h"
#include "platform/Strings.h"

namespace morvalen::test {
namespace {

using testing::ElementsAre;

class Lines : public IReadTextFile {
public:
    explicit Lines(Texts lines) : lines_(std::move(lines)) {}

    // Lines come back whole, as the size limit is not looked at. A caller that reads past the last
    // line gets false and its string unchanged.
    bool readLine(std::string& line, std::size_t) override {
        if (next_ == lines_.size())
            return false;
        line = lines_[next_++];
        return true;
    }

private:
    Texts lines_;
    std::size_t next_ = 0;
};

class Info : public SessionTest {
protected:
    static InfoDataRec item(const char* code, const char* date, const char* title, int tag = QXTagNote) {
        InfoDataRec record{};
        copyText(code, record.objectCode);
        copyText(date, record.date);
        copyText(title, record.title);
        record.tag = tag;
        return record;
    }

    void store(const InfoDataRec& record, const char* memo = nullptr) const {
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(infoAdd(session, &record, memo));
    }

    std::string title() const {
        InfoDataRec record{};
        return infoGet(session, &record) ? record.title : "<none>";
    }

    std::string memo() const {
        // A negative size means no memo. The text is filled with question marks first, so that a
        // read that comes up short would show.
        const int size = infoGetMemoSize(session);
        if (size < 0)
            return "<none>";
        std::string text(static_cast<std::size_t>(size), '?');
        EXPECT_EQ(infoGetMemo(session, text.data(), size), size);
        return text;
    }
};

TEST_F(Info, ItemsAreWalkedInKeyOrder) {
    store(item("B", "2024-02-01", "late"));
    store(item("C", "2024-01-01", "other"));
    store(item("B", "2024-01-01", "it's early"));
    store(item("A", "2024-01-01", "before"));
    Texts titles;
    // Items are ordered by code, date and title, whatever the order they were stored in, and the
    // walk ends where the code changes from B to C.
    for (int more = infoLocate(session, "B"); more; more = infoLocateNext(session))
        titles.push_back(title());
    EXPECT_THAT(titles, ElementsAre("it's early", "late"));

    ASSERT_TRUE(infoQuickLocate(session, "B", "240101", "it's early"));
    EXPECT_TRUE(infoPrev(session, 0));
    // There is nothing before the first item. The step fails and the cursor stays on it.
    EXPECT_FALSE(infoPrev(session, 0));
    EXPECT_EQ(title(), "before");
    EXPECT_EQ(infoCount(session), 4);
}

TEST_F(Info, TheLastItemOfAnObjectIsFoundInOneStep) {
    // The last item of B is settled by date first and by title second: a and b share the latest
    // date, so b wins over a, and z is older. BB must not count as B although it begins with it.
    store(item("B", "2024-02-01", "b"));
    store(item("B", "2024-02-01", "a"));
    store(item("C", "2023-01-01", "other"));
    store(item("B", "2024-01-15", "z"));
    store(item("BB", "2025-01-01", "longer code"));
    ASSERT_TRUE(infoLocateLast(session, "B"));
    EXPECT_EQ(title(), "b");
    // The cursor stands there, as at the end of a walk.
    EXPECT_TRUE(infoNext(session));
    EXPECT_EQ(title(), "longer code");
    ASSERT_TRUE(infoLocateLast(session, "B"));
    EXPECT_TRUE(infoPrev(session, 0));
    EXPECT_EQ(title(), "a");

    // An object without items fails and leaves the cursor on a.
    EXPECT_FALSE(infoLocateLast(session, "A"));
    EXPECT_EQ(title(), "a");
}

TEST_F(Info, AMemoBelongsToItsOwnItemOnly) {
    const std::string large(70'000, 'm');
    const InfoDataRec first = item("A", "2024-01-01", "first");
    store(first, large.c_str());
    EXPECT_EQ(memo(), large);

    // This item differs from the first in its title only, which makes it a new item. It must not
    // show the memo of the other.
    const InfoDataRec second = item("A", "2024-01-01", "second");
    ASSERT_TRUE(infoUpdate(session, &second));
    EXPECT_EQ(memo(), "<none>");
    ASSERT_TRUE(infoUpdateMemo(session, "short"));
    EXPECT_EQ(memo(), "short");
    // An update without a memo keeps the one that is stored and moves the cursor to the item.
    ASSERT_TRUE(infoUpdate(session, &first));
    EXPECT_EQ(memo(), large);

    const InfoDataRec undated = item("A", "never", "first");
    EXPECT_FALSE(infoUpdate(session, &undated));
}

TEST_F(Info, SavingAgainKeepsWhatTheRecordLeavesOpen) {
    const Time day = Time::date(2024, 1, 2);
    database().saveInfoData({"A", day, "News", 5, "A long author", "09:00"}, "Text");
    // The unknown tag, the empty author and the absent memo leave the stored values alone; only
    // the clock is replaced.
    database().saveInfoData({"A", day, "News", QXTagUnknown, "", "10:00"}, std::nullopt);
    EXPECT_THAT(otherProgram("SELECT Dat, Tag, Author, Clock, length(Text) FROM QXINFO"),
                ElementsAre("2024-01-02|5|A long author|10:00|5"));
}

TEST_F(Info, ReadsAMemoFromTheFollowingLines) {
    // The backslash after the clock says that memo lines follow, and it is not stored with the
    // clock.
    const InfoRecord record{"A", Time::date(2024, 1, 2), "News", 5, "", "09:00\\"};
    Lines lines({"one\\", toCodePage850("två"_1252), "next record"});
    int count = 0;
    ASSERT_TRUE(database().storeInfoData(record, &lines, count));
    // Reading stops after the second line, which has no backslash at its end, so the next record
    // stays unread for the caller.
    EXPECT_EQ(count, 2);
    EXPECT_EQ(memo(), "one\r\ntvå"_1252);
    EXPECT_THAT(otherProgram("SELECT Clock FROM QXINFO"), ElementsAre("09:00"));

    Lines endless(Texts(400, std::string(198, 'x') + '\\'));
    ASSERT_TRUE(database().storeInfoData(record, &endless, count, "head\\"));
    // The count goes on from 2, so all 400 lines were read, although the memo did not take them
    // all. Otherwise the rest would be taken for records.
    EXPECT_EQ(count, 402);
    EXPECT_EQ(memo().size(), 6U + 317 * 200);
}

TEST_F(Info, DeletingOldItemsSparesNewerAndUndatedOnes) {
    store(item("A", "1999-12-31", "old"));
    // The items of 1980 and 1981 are older than the limit too, yet they are kept.
    for (const char* date : {"2000-01-01", "1980-01-01", "1981-01-01"})
        store(item("B", date, "kept"));
    EXPECT_TRUE(infoDeleteBeforeDate(session, 2000, 1, 1));
    EXPECT_FALSE(infoDeleteBeforeDate(session, 2000, 1, 1));
    // The removed row was number 1, and the numbers of the others have closed up to 1, 2 and 3.
    EXPECT_THAT(otherProgram("SELECT RECID, Title FROM QXINFO ORDER BY 1"),
                ElementsAre("1|kept", "2|kept", "3|kept"));

    // A date of seven digits is refused, while 000101 is read as 1 January 2000.
    EXPECT_FALSE(removeNote(session, "kept", "B", "2000011"));
    EXPECT_TRUE(removeNote(session, "kept", "B", "000101"));
    EXPECT_FALSE(removeNote(session, "kept", "B", "20000101"));
    infoFirst(session);
    EXPECT_TRUE(infoDelete(session));
    EXPECT_THAT(otherProgram("SELECT Dat FROM QXINFO"), ElementsAre("1981-01-01"));
}

TEST_F(Info, AllItemsComeAsATable) {
    add("A", "Alpha");
    store(item("A", "2024-01-01", "news", 5));
    // An item with another tag is no note, and without notes there is no table at all.
    EXPECT_EQ(infoGetAllNotes(session), nullptr);
    store(item("A", "2024-01-02", "note"));
    EXPECT_THAT(takeColumn(infoGetAllNotes(session), 2), ElementsAre("2024-01-02"));

    // The caller owns the table and has to delete it.
    const std::unique_ptr<InfoDataTable> all(infoGetAll(session));
    InfoDataRec record{};
    EXPECT_EQ(all->Count(), 2);
    // After a Fill that finds nothing, FillNext has nothing to go on from either.
    EXPECT_FALSE(all->Fill(record, "B", 5) || all->FillNext(record));
    ASSERT_TRUE(all->Fill(record, "A", 5) && all->FillNext(record));
    EXPECT_STREQ(record.date, "2024-01-02");
    EXPECT_FALSE(all->FillNext(record));
}

}  // namespace
}  // namespace morvalen::test

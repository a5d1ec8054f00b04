/*
 * Drives a paged list box through simulated keys, clicks and direct calls, then checks its page
 * position, current item and marks. The box gets its item names from callbacks into an in-memory
 * owner, which keeps a list and a one-based cursor. Paging moves that cursor and reads a run of
 * names from it, while a search moves it to the match. Every test starts by calling make, since
 * the box does not exist before that, and reaches the keyboard handling through the search edit.
 */
#include "tools/common/widgets/TSmartListBox.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "platform/TextCase.h"
#include "support/ui/WidgetsApplication.h"

namespace morvalen::tools {
namespace {

/// The owner's side: a list of names and a cursor over it.
struct Owner {
    std::vector<std::string> names;
    int cursor = 1;
    int pageLoads = 0;
    std::vector<int> selected;

    void connect(TSmartListBox& box) {
        // Positions are one-based throughout, so each access to names subtracts 1. The cursor is
        // set without a range check here; names.at throws if an item is then read outside the
        // list.
        box.OnGoto = [this](int index) { cursor = index; };
        box.OnGetItem = [this](std::string& item) { item = names.at(static_cast<std::size_t>(cursor - 1)); };
        box.OnGetNames = [this](std::vector<std::string>& page, int count) {
            ++pageLoads;
            page.clear();
            // Reads forward from the cursor without moving it, and stops at the end of the list.
            // With 3 names, cursor 1 and count 10, the page gets 3 entries, not 10.
            for (int index = cursor; index < cursor + count && index <= static_cast<int>(names.size());
                 ++index)
                page.push_back(names[static_cast<std::size_t>(index - 1)]);
        };
        // The first match in list order wins, ignoring case. On a miss, found and the cursor keep
        // their old values and only the status tells the caller.
        box.OnSearch = [this](const std::string& text, int& found, TSmartListBoxStatus& status) {
            status = TSmartListBoxStatus::slbNotFound;
            for (std::size_t index = 0; index < names.size(); ++index)
                if (startsWithNoCase(names[index], text)) {
                    found = cursor = static_cast<int>(index) + 1;
                    status = TSmartListBoxStatus::slbOk;
                    return;
                }
        };
        box.OnSelect = [this](bool on, int index, int) { selected.push_back(on ? index : -index); };
    }
};

// Each name carries its position: item 20 reads "N1020". A text check therefore also proves which
// item was reached.
std::vector<std::string> numbered(int count) {
    std::vector<std::string> names;
    for (int index = 1; index <= count; ++index)
        names.push_back("N" + std::to_string(1000 + index));
    return names;
}

struct SmartList : ::testing::Test {
    // Declared before the box so that it is destroyed after it: the box's callbacks hold a pointer
    // to this object.
    Owner owner;
    std::unique_ptr<TSmartListBox> box;

    void make(std::vector<std::string> names, int rows, bool multiSelect = true) {
        // The application object has to exist before any QWidget is constructed.
        test::widgetsApplication();
        owner.names = std::move(names);
        box = std::make_unique<TSmartListBox>();
        box->setVisibleRows(rows);
        box->setMultiSelect(multiSelect);
        // Connected before the count is set and the box is shown, so the callbacks are in place
        // whenever the box asks for names.
        owner.connect(*box);
        box->SetCount(static_cast<int>(owner.names.size()));
        box->SetRedraw(true);
        box->show();
    }

    void key(int code, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // Keys go to the search edit, not the list. keyClick delivers the event synchronously, so
        // a test can check the result on its next line.
        QTest::keyClick(&box->searchEdit(), static_cast<Qt::Key>(code), modifiers);
    }
};

TEST_F(SmartList, AShortListPagesToItsEnd) {
    make(numbered(3), 10);
    EXPECT_EQ(box->PageTexts().size(), 3u);
    key(Qt::Key_PageDown);
    EXPECT_EQ(box->CurrentIndex(), 3);
    key(Qt::Key_Home);
    EXPECT_EQ(box->CurrentIndex(), 1);
    key(Qt::Key_End);
    // All 3 items fit in the 10 rows, so going to the end must not scroll.
    EXPECT_EQ(box->Top(), 1);
    EXPECT_EQ(box->CurrentText(), "N1003");
}

TEST_F(SmartList, PagesAndLinesThroughALongList) {
    make(numbered(100), 10);
    key(Qt::Key_PageDown);
    // A page step is one row less than the page: 1 + 9 = 10, so the old last row becomes the new
    // first.
    EXPECT_EQ(box->Top(), 10);
    EXPECT_EQ(box->CurrentIndex(), 10);
    for (int step = 0; step < 9; ++step)
        key(Qt::Key_Down);
    // Rows 10 to 19 are visible, so nine steps reach the last row without scrolling; the tenth
    // moves the top by one.
    EXPECT_EQ(box->CurrentIndex(), 19);
    EXPECT_EQ(box->PageTexts().back(), "N1019");
    key(Qt::Key_Down);
    EXPECT_EQ(box->Top(), 11);
    EXPECT_EQ(box->CurrentText(), "N1020");
    key(Qt::Key_End);
    // The last full page starts at 100 - 10 + 1 = 91. PageUp then goes back 9, to 82.
    EXPECT_EQ(box->Top(), 91);
    EXPECT_EQ(box->CurrentIndex(), 100);
    key(Qt::Key_Down);
    EXPECT_EQ(box->CurrentIndex(), 100);
    key(Qt::Key_PageUp);
    EXPECT_EQ(box->Top(), 82);
}

TEST_F(SmartList, TypingCentresTheFirstMatchOnce) {
    std::vector<std::string> names = numbered(100);
    names[49] = "PEPPAR";
    names[50] = "PERSIKA";
    make(names, 10);
    QTest::keyClicks(&box->searchEdit(), "pe");
    EXPECT_EQ(box->CurrentText(), "PEPPAR");
    // The match is item 50 (index 49), placed half a page below the top: 50 - 10 / 2 = 45.
    EXPECT_EQ(box->Top(), 45);
    // Taken after the typing, so that the comparison covers only the repeated search, which must
    // return false and load no page.
    const int loads = owner.pageLoads;
    EXPECT_FALSE(box->Search("pe"));
    EXPECT_EQ(owner.pageLoads, loads);
    EXPECT_FALSE(box->Search("zz"));
    EXPECT_EQ(box->CurrentText(), "PEPPAR");
}

TEST_F(SmartList, ASearchSelectsTheFoundItemAmongNamesakes) {
    std::vector<std::string> names = numbered(30);
    names[10] = names[11] = names[12] = "SAMMA";
    make(names, 10);
    ASSERT_TRUE(box->Search("sa"));
    EXPECT_EQ(box->Top(), 6);
    EXPECT_EQ(box->CurrentIndex(), 11);  // the owner's cursor, not the last row of that name
    // The search left the cursor on 11, but loading the page needs it on the top row, 11 - 5 = 6.
    // The current item therefore can't be read back from the cursor afterwards.
    EXPECT_EQ(owner.cursor, 6);
}

TEST_F(SmartList, InsertMarksAndStepsDown) {
    make(numbered(20), 5);
    key(Qt::Key_Insert);
    key(Qt::Key_Insert);
    EXPECT_TRUE(box->IsMarked(1));
    EXPECT_TRUE(box->IsMarked(2));
    EXPECT_EQ(box->CurrentIndex(), 3);
    EXPECT_EQ(box->MarkCount(), 2);
    // Pressed on item 3, which is unmarked, yet it clears the marks on 1 and 2.
    key(Qt::Key_Delete);
    EXPECT_EQ(box->MarkCount(), 0);
    EXPECT_FALSE(box->IsMarked(1));
}

TEST_F(SmartList, TheCurrentRowShowsItsMark) {
    make(numbered(10), 5);
    key(Qt::Key_Insert);  // marks 1, steps to 2
    key(Qt::Key_Up);
    key(Qt::Key_Down);  // 2 is current and not marked
    QListWidget& list = box->listWidget();
    const auto colourOf = [&list](int row) {
        // Grabs the viewport because visualItemRect uses viewport coordinates. The sample is taken
        // near the right edge to keep clear of the short names. Rows count from 0, so row 0 is
        // item 1 while the top is 1.
        const QImage picture = list.viewport()->grab().toImage();
        const QRect rect = list.visualItemRect(list.item(row));
        return picture.pixelColor(rect.right() - 8, rect.center().y());
    };
    EXPECT_EQ(colourOf(0), QColor(128, 128, 0));
    EXPECT_EQ(colourOf(1), list.palette().color(QPalette::Highlight));
    key(Qt::Key_Up);  // the marked item is current
    EXPECT_EQ(colourOf(0), QColor(128, 128, 0));
}

TEST_F(SmartList, ShiftMarksPagesAndRanges) {
    make(numbered(30), 5);
    key(Qt::Key_PageDown, Qt::ShiftModifier);
    // The marks cover the whole page that was left, items 1 to 5, and stop short of 6.
    EXPECT_EQ(box->MarkCount(), 5);
    EXPECT_TRUE(box->IsMarked(5));
    EXPECT_FALSE(box->IsMarked(6));
    // Clears the marks but not the position: the current item is still 5, so the next Down reaches
    // 6.
    box->ClearMarks();
    key(Qt::Key_Down);
    key(Qt::Key_Insert);  // marks 6, steps to 7
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    key(Qt::Key_Insert, Qt::ShiftModifier);  // from 9 back to the marked 6
    for (int index = 6; index <= 9; ++index)
        EXPECT_TRUE(box->IsMarked(index)) << index;
    EXPECT_FALSE(box->IsMarked(10));
}

TEST_F(SmartList, ShiftClickWithoutAnAnchorMarksFromTheCurrentItem) {
    make(numbered(10), 10);
    key(Qt::Key_Down);  // item 2
    QListWidget& list = box->listWidget();
    // Row 4 of a page that starts at item 1 is item 5. Nothing was marked before, so the range
    // runs from the current item 2 to 5, four marks with both ends included.
    const QRect row = list.visualItemRect(list.item(4));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::ShiftModifier, row.center());
    EXPECT_EQ(box->CurrentIndex(), 5);
    for (int index = 2; index <= 5; ++index)
        EXPECT_TRUE(box->IsMarked(index)) << index;
    EXPECT_EQ(box->MarkCount(), 4);
    // A plain click drops the whole range, even though it lands on a marked item.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
    EXPECT_EQ(box->MarkCount(), 0);
}

TEST_F(SmartList, WithoutMultiSelectNothingIsMarked) {
    make(numbered(10), 5, false);
    key(Qt::Key_Insert);
    QListWidget& list = box->listWidget();
    // Tries the mouse route as well as Insert; both must leave the marks empty.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::ControlModifier,
                      list.visualItemRect(list.item(2)).center());
    EXPECT_EQ(box->MarkCount(), 0);
    EXPECT_FALSE(box->IsMarked(1));
}

TEST_F(SmartList, GoesToItemsAndKeepsItsCount) {
    make(numbered(100), 10);
    box->GotoItem(50);
    EXPECT_EQ(box->Top(), 45);
    EXPECT_EQ(box->CurrentIndex(), 50);
    box->GotoItem(1);
    // Half a page above item 1 would lie before the list, so the top stops at 1.
    EXPECT_EQ(box->Top(), 1);
    EXPECT_EQ(box->CurrentText(), "N1001");
    box->SetCount(0);
    // A count of 0 is ignored and does not empty the box.
    EXPECT_EQ(box->ItemCount(), 100);
    box->setDefaultItem("");
    box->setDefaultItem("N1077");
    EXPECT_EQ(box->CurrentText(), "N1077");
}

TEST_F(SmartList, DeletingTheLastItemKeepsTopAndMarkCountSound) {
    make(numbered(3), 10);
    // The owner removes its own entry and returns true; the box then lowers its count itself, with
    // no SetCount call from the test.
    box->OnDeleteItem = [this](int index) {
        owner.names.erase(owner.names.begin() + index - 1);
        return true;
    };
    key(Qt::Key_Insert);  // marks 1
    key(Qt::Key_End);
    EXPECT_TRUE(box->DeleteCurrent());
    EXPECT_EQ(box->ItemCount(), 2);
    EXPECT_EQ(box->MarkCount(), 1);  // the deleted item was not marked
    EXPECT_EQ(box->Top(), 1);
    // Item 3 is gone, so the current item falls back to the new last one, item 2.
    EXPECT_EQ(box->CurrentText(), "N1002");
    key(Qt::Key_Home);
    EXPECT_TRUE(box->DeleteCurrent());
    // This time the deleted item carried the mark, so the count drops with it. "N1002" moves up to
    // position 1 and must not inherit the mark.
    EXPECT_EQ(box->MarkCount(), 0);
    EXPECT_EQ(box->CurrentText(), "N1002");
}

}  // namespace
}  // namespace morvalen::tools

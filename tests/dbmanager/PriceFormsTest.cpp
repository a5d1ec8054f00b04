/*
 * Runs the price editor, the new-day and close-day dialogs and the split dialogs as a user would,
 * and checks grid, messages and stored data. Each test puts days in the database, gives the form
 * its database and object list, and then acts inside runModal while the form is open. A button
 * that opens another modal dialog blocks until that one closes, so the steps for the inner dialog
 * are scheduled with a zero timer before the click. Answers are likewise queued before the step
 * that asks.
 */
#include <gtest/gtest.h>

#include <QLayout>
#include <QScreen>
#include <QTest>

#include "FormWorld.h"
#include "dbmanager/prices/PrintForms.h"
#include "dbmanager/prices/TFrmCloseDay.h"
#include "dbmanager/prices/TFrmEditData.h"
#include "dbmanager/prices/TFrmNewData.h"
#include "dbmanager/splits/SplitForms.h"
#include "foundation/core/Undefined.h"
#include "platform/File.h"
#include "tools/common/Forms.h"

namespace morvalen::kasdb {
namespace {

// The buffer uses both the database and the flag, so the flag is declared before it. The editors
// and split lists of a test share this one buffer.
struct PriceForms : ::testing::Test, FormWorld {
    Settings settings;
    bool failed = false;
    tools::TRawData raw{*db, 4000, 100, failed};

    /// Opens the editor on a list in browse mode, as the manager's menu does.
    void browse(TFrmEditData& editor, tools::TMemObject& list) {
        editor.SetDBObj(db.get());
        editor.SetObjList(&list);
        editor.SetBrowseMode(true);
    }

    /// Gives the split list the database, its object list and the price buffer, as the manager's menu does.
    void showSplits(TFrmShowSplits& list, tools::TMemObject& objects) {
        list.SetDBObj(db.get());
        list.SetObjList(&objects);
        list.SetRawData(&raw);
    }

    // Stores open trading days in June 2024, given as day of the month and price. The price fields
    // share that one value and the volume is 100, which later checks rely on to recognise an
    // untouched day. ASSERT_TRUE needs a function returning void, and a failure leaves just this
    // helper.
    void days(std::string_view code, const std::vector<std::pair<int, float>>& closes) {
        for (const auto& [day, close] : closes)
            ASSERT_TRUE(db->AddRec(
                code, {Time::date(2024, 6, day), close, close, close, 100, undefinedFloat, close}));
    }
};

TEST_F(PriceForms, AnObjectWithoutPricesOffersOnlyANewDayTheSplitsAndClosing) {
    tools::TMemObject one(*db, true);
    one.Add("ALFA");
    TFrmEditData editor(nullptr, raw, settings);
    browse(editor, one);
    runModal(editor, [&] {
        QApplication::processEvents();
        for (QWidget* off :
             std::initializer_list<QWidget*>{editor.StringGrid, editor.EditDataBox, editor.BtnSave,
                                             editor.BtnDel, editor.BtnPrint, editor.AdjustDataBox})
            EXPECT_FALSE(off->isEnabled());
        for (QWidget* on : std::initializer_list<QWidget*>{editor.BtnNew, editor.BtnSplit, editor.BtnClose})
            EXPECT_TRUE(on->isEnabled());
        // Even without prices the grid has a row 1, which the new day then fills.
        EXPECT_EQ(editor.editor().rows().lastRow(), 1);
        // Has to be scheduled before the click on BtnNew, which does not return until the day
        // dialog has closed.
        QTimer::singleShot(0, editor.FrmNewData, [&] {
            QTest::keyClicks(editor.FrmNewData->DateEdit, "2024-06-03");
            QTest::keyClicks(editor.FrmNewData->ValueEdits[0], "12,5");
            QTest::keyClicks(editor.FrmNewData->ValueEdits[3], "12");
            editor.FrmNewData->BtnOK->click();
        });
        editor.BtnNew->click();
        EXPECT_TRUE(editor.StringGrid->isEnabled());
        // Prices are shown with two decimals and a decimal comma, so the typed 12,5 reads 12,50. A
        // value that was left out is shown as a star.
        EXPECT_EQ(editor.editor().rows().text(1, HighColumn), "12,50");
        EXPECT_EQ(editor.editor().rows().text(1, VolumeColumn), "*");
        // A changed day whose high is below its low cannot be left, nor saved.
        editor.SelectCell(1, LowColumn);
        editor.EditDataBox->setText(QStringLiteral("13"));
        // Left commits the low of 13 against a high of 12,50 but stays in the row, so no warning
        // comes yet. The messages below show this: the question comes first and the refusal after
        // it, from the save, which also selects the high.
        QTest::keyClick(editor.EditDataBox, Qt::Key_Left);
        world.answer(Answer::Yes);
        editor.BtnSave->click();
        EXPECT_EQ(world.takeMessages(),
                  (std::vector<std::string>{"Vill du spara ändringarna permanent ?"_1252,
                                            "Värdet på Högsta är mindre än Lägsta !"_1252}));
        EXPECT_FALSE(editor.editor().saved());
        EXPECT_EQ(editor.currentColumn(), HighColumn);
        editor.SelectCell(1, LowColumn);
        editor.EditDataBox->setText(QStringLiteral("12"));
        QTest::keyClick(editor.EditDataBox, Qt::Key_Left);
        world.answer(Answer::Yes);
        editor.BtnSave->click();
        EXPECT_TRUE(editor.editor().saved());
    });
    QXRec stored{};
    // The date is the key of the lookup; the remaining fields are filled from the database.
    stored.date = Time::date(2024, 6, 3);
    ASSERT_TRUE(db->GetRec("ALFA", stored, true));
    EXPECT_EQ(stored.high, 12.5F);
    EXPECT_EQ(stored.low, 12.0F);
}

TEST_F(PriceForms, TheLoadingNoticeThePrintRangeAndTheDayDialogsOpenAtTheirFormsSizes) {
    TFrmLoad notice(nullptr);
    TFrmDataPrint range(nullptr);
    TFrmNewData day(nullptr, ',');
    TFrmCloseDay closing(nullptr);
    expectFormSizes({{&notice, {228, 62}}, {&range, {265, 185}}, {&day, {293, 280}}, {&closing, {300, 142}}});
}

TEST_F(PriceForms, TheSplitListAndTheSplitDialogOpenAtTheirFormsSizes) {
    TFrmShowSplits list(nullptr, settings);
    // The split dialog belongs to the list, so it is measured through the list's pointer rather
    // than built here.
    expectFormSizes({{&list, {369, 211}}, {list.FrmSplitInfo, {291, 310}}});
}

TEST_F(PriceForms, TheSplitListAndTheSplitDialogShowALongNameWhole) {
    // The literal is in code page 1252 and the import gets code page 850. The Ä has a different
    // byte in each, so without the conversion the name would come out wrong.
    world.import(toCodePage850("+LANG,PEPPARKAKSHUS BOSTÄDER I NORR\n"_1252));
    tools::TMemObject two(*db, true);
    two.Add("ALFA");
    two.Add("LANG");
    TFrmShowSplits list(nullptr, settings);
    showSplits(list, two);
    TFrmSplitInfo& split = *list.FrmSplitInfo;
    runModal(list, [&] {
        QApplication::processEvents();
        // The list opens wide enough for the long name further on, and keeps its size when it gets there.
        const int width = list.width();
        EXPECT_GT(width, 369);
        // ALFA is shown first and LANG second, so the width noted above can have come only from
        // looking ahead through the list.
        list.BtnNext->click();
        QApplication::processEvents();
        // A label at least as wide as its size hint shows its text uncut.
        EXPECT_GE(list.ObjLabel->width(), list.ObjLabel->sizeHint().width());
        EXPECT_EQ(list.width(), width);
        QTimer::singleShot(0, &split, [&] {
            QApplication::processEvents();
            EXPECT_GE(split.ObjLabel->width(), split.ObjLabel->sizeHint().width());
            // Called through QDialog, where done is public and virtual, so an override in the
            // dialog would still run.
            static_cast<QDialog&>(split).done(QDialog::Rejected);
        });
        list.BtnNew->click();
    });
    // Opened again on names that fit, it has its form's size again.
    tools::TMemObject one(*db, true);
    one.Add("ALFA");
    list.SetObjList(&one);
    // Depending on the fonts, the texts may need more than the form's 369 pixels, so the larger of
    // the two is expected.
    runModal(list, [&] { EXPECT_EQ(list.width(), std::max(369, list.layout()->minimumSize().width())); });
}

TEST_F(PriceForms, TheEditorOpensAtItsFormsSizeWithSixDaysInView) {
    // Nine days, more than the six rows that fit, so the grid has to scroll instead of growing.
    days("ALFA", {{3, 10}, {4, 11}, {5, 12}, {6, 13}, {7, 14}, {10, 15}, {11, 16}, {12, 17}, {13, 18}});
    tools::TMemObject one(*db, true);
    one.Add("ALFA");
    TFrmEditData editor(nullptr, raw, settings);
    browse(editor, one);
    runModal(editor, [&] {
        QApplication::processEvents();
        // The grid is widened for its texts, and no higher than the form.
        EXPECT_EQ(editor.height(), 280);
        EXPECT_EQ(editor.width(), std::max(483, editor.layout()->minimumSize().width()));
        const int rowHeight = editor.StringGrid->rowHeight(0);
        // The integer division drops a partly visible row, so this counts whole rows.
        EXPECT_EQ(editor.StringGrid->viewport()->height() / rowHeight, 6);
    });
}

TEST_F(PriceForms, TheEditorOpensInTheMiddleOfTheScreenAndTheOtherDialogsOnTheirOwner) {
    tools::keepDialogsCentred();
    QWidget owner;
    // The owner's centre lies at about 500, 350, away from the middle of the screen.
    owner.setGeometry(300, 200, 400, 300);
    owner.show();
    const QPoint screenMiddle = owner.screen()->availableGeometry().center();
    // Guards the test itself: if the owner stood near the middle of the screen, both ways of
    // centring would pass and nothing would be told apart.
    ASSERT_GT((owner.geometry().center() - screenMiddle).manhattanLength(), 100);
    TFrmEditData editor(&owner, raw, settings);
    editor.SetDBObj(db.get());
    tools::TMemObject none(*db, true);
    editor.SetObjList(&none);
    editor.SetBrowseMode(true);
    runModal(editor, [&] {
        QApplication::processEvents();
        EXPECT_LE((editor.geometry().center() - screenMiddle).manhattanLength(), 2);
    });
    TFrmCloseDay closing(&owner);
    // This dialog has the same owner as the editor but is centred on it, not on the screen.
    runModal(closing, [&] {
        QApplication::processEvents();
        EXPECT_LE((closing.geometry().center() - owner.geometry().center()).manhattanLength(), 2);
    });
}

TEST_F(PriceForms, TheValueBoxRefusesClosedOnAnOpenDayAndTheDateBoxABadDate) {
    days("ALFA", {{3, 10}, {4, 11}});
    tools::TMemObject one(*db, true);
    one.Add("ALFA");
    TFrmEditData editor(nullptr, raw, settings);
    editor.SetDBObj(db.get());
    editor.SetObjList(&one);
    runModal(editor, [&] {
        QApplication::processEvents();
        // The editor opens on the latest day, here the second of two.
        EXPECT_EQ(editor.currentRow(), 2);
        // The word for a closed day is refused because this day has prices. The selection stays,
        // and since nothing was committed there is nothing to save.
        editor.EditDataBox->setText(shown("Stängd"_1252));
        QTest::keyClick(editor.EditDataBox, Qt::Key_Up);
        EXPECT_EQ(editor.currentRow(), 2);
        EXPECT_EQ(world.takeMessages(), std::vector<std::string>{"Felaktigt värde !"_1252});
        EXPECT_TRUE(editor.editor().saved());

        QTimer::singleShot(0, editor.FrmNewData, [&] {
            QTest::keyClicks(editor.FrmNewData->DateEdit, "2025-02-30");
            // The thirtieth of February does not exist, so Return must give a message and leave
            // the dialog open.
            QTest::keyClick(editor.FrmNewData->DateEdit, Qt::Key_Return);
            EXPECT_TRUE(editor.FrmNewData->isVisible());
            editor.FrmNewData->DateEdit->setText(QStringLiteral("2024-06-04"));
            QTest::keyClicks(editor.FrmNewData->ValueEdits[3], "11");
            // The fourth is already in the grid, so OK asks whether to replace it. No must lead
            // back to the open dialog, not close it.
            world.answer(Answer::No);
            editor.FrmNewData->BtnOK->click();
            EXPECT_TRUE(editor.FrmNewData->isVisible());
            static_cast<QDialog*>(editor.FrmNewData)->done(QDialog::Rejected);
        });
        editor.BtnNew->click();
        const std::vector<std::string> told = world.takeMessages();
        ASSERT_EQ(told.size(), 2U);
        EXPECT_EQ(
            told[0],
            "Felaktigt datum !\rDatumet skall vara på formatet YYYY-MM-DD och ligga mellan 1900-01-01 och "
            "2100-12-31."_1252);
        EXPECT_EQ(told[1], "Det finns redan en dag med detta datum ! Vill du ersätta den ?"_1252);
    });
}

TEST_F(PriceForms, EveryKeyThatMovesCommitsAndARowThatCannotBeLeftWarnsOnce) {
    days("ALFA", {{3, 10}, {4, 11}, {5, 12}, {6, 13}});
    tools::TMemObject one(*db, true);
    one.Add("ALFA");
    TFrmEditData editor(nullptr, raw, settings);
    editor.SetDBObj(db.get());
    editor.SetObjList(&one);
    runModal(editor, [&] {
        QApplication::processEvents();
        const PriceRows& rows = editor.editor().rows();
        // Four days fill rows 1 to 4, and each of these keys runs to the first or last row. The
        // moves start once from every row, so each row receives its own volume, such as 3000 in
        // row 3, before the selection leaves it.
        const struct {
            int row;
            Qt::Key key;
            int to;
        } moves[] = {
            {3, Qt::Key_PageUp, 1}, {2, Qt::Key_End, 4}, {4, Qt::Key_Home, 1}, {1, Qt::Key_PageDown, 4}};
        for (const auto& [row, key, to] : moves) {
            editor.SelectCell(row, VolumeColumn);
            editor.EditDataBox->setText(QString::number(row * 1000));
            QTest::keyClick(editor.EditDataBox, key);
            EXPECT_EQ(rows.text(row, VolumeColumn), std::to_string(row * 1000)) << key;
            EXPECT_EQ(editor.currentRow(), to) << key;
        }
        EXPECT_FALSE(editor.editor().saved());
        // An open day without a close keeps the selection, after one warning.
        editor.SelectCell(2, CloseColumn);
        // A star clears the value. An open day needs a close, so Down must not leave row 2 until a
        // number is typed.
        editor.EditDataBox->setText(QStringLiteral("*"));
        QTest::keyClick(editor.EditDataBox, Qt::Key_Down);
        EXPECT_EQ(world.takeMessages(),
                  std::vector<std::string>{"Sista måste ha ett värde om börsdagen skall vara öppen !"_1252});
        EXPECT_EQ(editor.currentRow(), 2);
        EXPECT_EQ(editor.currentColumn(), CloseColumn);
        editor.EditDataBox->setText(QStringLiteral("11"));
        QTest::keyClick(editor.EditDataBox, Qt::Key_Down);
        EXPECT_EQ(editor.currentRow(), 3);
        // A press on a date selects its day for the trading-day dialog, after what was typed.
        editor.SelectCell(3, VolumeColumn);
        editor.EditDataBox->setText(QStringLiteral("7000"));
        // Waits for the dialog that the mouse press opens, and closes it so that mousePress can
        // return.
        QTimer::singleShot(0, editor.FrmNewData, [&] {
            EXPECT_EQ(editor.FrmNewData->DateEdit->text().toStdString(), "2024-06-06");
            static_cast<QDialog*>(editor.FrmNewData)->done(QDialog::Rejected);
        });
        // The model counts rows from 0 and the editor from 1, so model row 3 is the editor's row
        // 4, the day 2024-06-06. The 7000 typed in the editor's row 3 must be committed before the
        // selection moves there.
        const QRect date = editor.StringGrid->visualRect(editor.StringGrid->model()->index(3, DateColumn));
        QTest::mousePress(editor.StringGrid->viewport(), Qt::LeftButton, {}, date.center());
        EXPECT_EQ(rows.text(3, VolumeColumn), "7000");
        EXPECT_EQ(editor.currentRow(), 4);
        // Closing asks about the changes; No leaves them unsaved.
        world.answer(Answer::No);
        editor.BtnClose->click();
        EXPECT_FALSE(editor.isVisible());
        EXPECT_EQ(world.takeMessages(),
                  std::vector<std::string>{"Vill du spara ändringarna permanent ?"_1252});
    });
    // Read from the database, not the grid: after No, none of the typed volumes was stored.
    EXPECT_EQ(world.load("ALFA").volume, (std::vector<float>{100, 100, 100, 100}));
}

TEST_F(PriceForms, NextAsksAboutTheChangesOfTheObjectItLeaves) {
    days("ALFA", {{3, 10}, {4, 11}});
    days("BETA", {{3, 20}});
    tools::TMemObject both(*db, true);
    both.Add("ALFA");
    both.Add("BETA");
    TFrmEditData editor(nullptr, raw, settings);
    editor.SetDBObj(db.get());
    editor.SetObjList(&both);
    runModal(editor, [&] {
        QApplication::processEvents();
        EXPECT_TRUE(editor.BtnNext->isEnabled());
        EXPECT_FALSE(editor.BtnPrev->isEnabled());
        editor.SelectCell(2, VolumeColumn);
        // No key commits this text, so the click on Next has to take it in before it can ask about
        // changes.
        editor.EditDataBox->setText(QStringLiteral("5000"));
        // Cancel stays on the object with its change; No leaves it without saving.
        world.answer(Answer::Cancel);
        editor.BtnNext->click();
        EXPECT_EQ(editor.editor().code(), "ALFA");
        EXPECT_EQ(editor.editor().rows().text(2, VolumeColumn), "5000");
        world.answer(Answer::No);
        editor.BtnNext->click();
        EXPECT_EQ(editor.editor().code(), "BETA");
        EXPECT_FALSE(editor.BtnNext->isEnabled());
        EXPECT_TRUE(editor.BtnPrev->isEnabled());
        // One question for Cancel and one for No.
        EXPECT_EQ(world.takeMessages(),
                  std::vector<std::string>(2, "Vill du spara ändringarna permanent ?"_1252));
        // Without changes, nothing is asked.
        editor.BtnPrev->click();
        EXPECT_EQ(editor.editor().code(), "ALFA");
        // The object was loaded again, so the volume dropped with No is back at 100.
        EXPECT_EQ(editor.editor().rows().text(2, VolumeColumn), "100");
        EXPECT_TRUE(world.takeMessages().empty());
    });
}

TEST_F(PriceForms, ChangesThatCannotBeSavedBeforeTheSplitsReloadStayInTheGrid) {
    days("ALFA", {{3, 10}, {4, 11}});
    // The later failure message uses this name, not the code.
    ASSERT_TRUE(db->SetObjData("ALFA", "ALFA INDUSTRI", 1, 46, 1, 1));
    tools::TMemObject one(*db, true);
    one.Add("ALFA");
    TFrmEditData editor(nullptr, raw, settings);
    editor.SetDBObj(db.get());
    editor.SetObjList(&one);
    runModal(editor, [&] {
        QApplication::processEvents();
        editor.SelectCell(1, VolumeColumn);
        editor.EditDataBox->setText(QStringLiteral("5000"));
        QTest::keyClick(editor.EditDataBox, Qt::Key_Right);
        TFrmShowSplits& list = *editor.FrmShowSplits;
        // Three modal loops lie inside each other: the editor, its split list and the split
        // dialog. Each timer is set before the click that opens its dialog, and the innermost has
        // to finish first.
        QTimer::singleShot(0, &list, [&] {
            TFrmSplitInfo& split = *list.FrmSplitInfo;
            QTimer::singleShot(0, &split, [&] {
                split.DateEdit->setText(QStringLiteral("2024-06-03"));
                // Two new shares for one old, a split whose factors would change the typed volume
                // if it were applied to it.
                QTest::keyClicks(split.NewCondEdit, "2");
                QTest::keyClicks(split.OldCondEdit, "1");
                split.BtnOK->click();
            });
            list.BtnNew->click();
            EXPECT_TRUE(list.SplitsChanged());
            // The price file turns read-only before the editor saves.
            EXPECT_TRUE(files::setReadOnly(world.priceFile("ALFA"), true));
            list.BtnClose->click();
        });
        world.answer(Answer::Yes);
        editor.BtnSplit->click();
        const std::vector<std::string> messages = world.takeMessages();
        ASSERT_EQ(messages.size(), 2U);
        EXPECT_EQ(messages[0], "Kursdata måste laddas in igen ! Vill du spara gamla ändringar först ?"_1252);
        // One changed day could not be written, hence the count of 1. The editor must then skip
        // the reload, which would replace the typed 5000.
        EXPECT_TRUE(messages[1].starts_with(
            "Kursdata för ALFA INDUSTRI kunde inte sparas. Dagar som inte lagrades: 1."_1252))
            << messages[1];
        EXPECT_EQ(editor.editor().rows().text(1, VolumeColumn), "5000");
        EXPECT_FALSE(editor.editor().saved());
        EXPECT_TRUE(files::setReadOnly(world.priceFile("ALFA"), false));
        // The file can be written again, so the question at closing is answered Yes and the same
        // change is saved after all.
        world.answer(Answer::Yes);
        editor.BtnClose->click();
        EXPECT_FALSE(editor.isVisible());
    });
    // Saved at last, the typed volume is not converted by the split that the grid was loaded without.
    EXPECT_EQ(world.load("ALFA", QXKindDay, true).volume.at(0), 5000);
}

TEST_F(PriceForms, ClosingADayAsksAboutTheObjectAndRefusesABadDate) {
    days("ALFA", {{3, 10}, {10, 11}});
    ASSERT_TRUE(db->SetObjData("ALFA", "ALFA INDUSTRI", 1, 46, 1, 1));
    tools::TMemObject one(*db, true);
    one.Add("ALFA");
    TFrmCloseDay dialog(nullptr);
    dialog.SetDBObj(db.get());
    dialog.SetObjList(&one);
    runModal(dialog, [&] {
        QTest::keyClicks(dialog.DateEdit, "2025-02-30");
        QTest::keyClick(dialog.DateEdit, Qt::Key_Return);
        EXPECT_TRUE(dialog.isVisible());
        // The box of that message takes the focus from the field, which is not the field being left.
        QFocusEvent toTheBox(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(dialog.DateEdit, &toTheBox);
        dialog.DateEdit->setText(QStringLiteral("2024-06-07"));
        world.answer(Answer::Yes);
        dialog.BtnCloseDay->click();
        EXPECT_FALSE(dialog.isVisible());
    });
    const std::vector<std::string> told = world.takeMessages();
    ASSERT_EQ(told.size(), 2U);
    EXPECT_TRUE(told[0].starts_with("Felaktigt datum !\r"));
    EXPECT_EQ(told[1], "Vill du stänga börsdagen 2024-06-07 för objektet ALFA INDUSTRI ?"_1252);
    // The closed day lies between the two priced days and is stored as an event, not as a price
    // record.
    const test::Series series = world.load("ALFA");
    EXPECT_EQ(series.events, std::vector<Time>{Time::date(2024, 6, 7, QXKindEvent)});
}

TEST_F(PriceForms, EnterClosesTheDayOnTheFirstShowingAfterTheDateCheckHasRefused) {
    days("ALFA", {{3, 10}, {10, 11}});
    /// Each message is a box that takes the window from the dialog and, as the desktop does, gives it back
    /// a moment after it closes; a question is answered Yes.
    struct Boxes : MessageSink {
        std::vector<std::string> texts;
        Answer show(const UserMessage& message) override {
            texts.push_back(message.text);
            // The window active before the box opens is the one to give the activation back to;
            // there may be none. As the timer's context object it also cancels the call if it is
            // destroyed first.
            QWidget* const owner = QApplication::activeWindow();
            QDialog box(owner);
            QTimer::singleShot(20, &box, &QDialog::accept);
            box.exec();
            if (owner)
                QTimer::singleShot(20, owner, [owner] { owner->activateWindow(); });
            return message.style.buttons == MessageButtons::Ok ? Answer::Ok : Answer::Yes;
        }
    } boxes;
    tools::TMemObject one(*db, true);
    one.Add("ALFA");
    TFrmCloseDay dialog(nullptr);
    dialog.SetDBObj(db.get());
    dialog.SetObjList(&one);
    // The previous sink is kept and put back after the run, because boxes lives only in this test.
    MessageSink* const before = setMessageSink(&boxes);
    runModal(dialog, [&] {
        // Keyboard focus needs an active window, so typing waits until the dialog is one.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        QTest::keyClicks(dialog.DateEdit, "2025-02-30");
        // Tab leaves the field and so starts the check. Exactly one text may follow, although the
        // box takes the focus away and returns it later.
        QTest::keyClick(dialog.DateEdit, Qt::Key_Tab);
        ASSERT_EQ(boxes.texts.size(), 1U);
        EXPECT_TRUE(boxes.texts[0].starts_with("Felaktigt datum !\r"));
        // The activation comes back 20 ms after the box has closed, so the state is waited for
        // rather than read at once.
        ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.isActiveWindow() && dialog.DateEdit->hasFocus(); }));
        EXPECT_TRUE(dialog.BtnCloseDay->isDefault());
        dialog.DateEdit->selectAll();
        QTest::keyClicks(dialog.DateEdit, "2024-06-07");
        QTest::keyClick(dialog.DateEdit, Qt::Key_Return);
        // The second text is the question whether to close the day, so Return pressed the default
        // button at the first try.
        EXPECT_EQ(boxes.texts.size(), 2U);
        EXPECT_FALSE(dialog.isVisible());
    });
    setMessageSink(before);
    EXPECT_EQ(world.load("ALFA").events, std::vector<Time>{Time::date(2024, 6, 7, QXKindEvent)});
}

TEST_F(PriceForms, ClosingADayForAllAsksBeforeTheHourglassAndTheDisabledControls) {
    days("ALFA", {{3, 10}, {10, 11}});
    /// Answers Yes, and notes what the user sees while asked.
    struct Watching : MessageSink {
        TFrmCloseDay* dialog = nullptr;
        std::vector<std::pair<bool, bool>> seen;  // an override cursor, the button enabled
        Answer show(const UserMessage&) override {
            // Recorded before answering, so each pair shows the state at the moment the message
            // appears.
            seen.emplace_back(QApplication::overrideCursor() != nullptr, dialog->BtnCloseDay->isEnabled());
            return Answer::Yes;
        }
    } watching;
    TFrmCloseDay dialog(nullptr);
    watching.dialog = &dialog;
    dialog.SetDBObj(db.get());
    // With no list given, the dialog starts on closing the day for all objects.
    dialog.SetObjList(nullptr);
    ASSERT_TRUE(db->SetObjData("BETA", "BETA", 1, 46, 1, 1));
    days("BETA", {{3, 10}});
    // The report of what failed, too, comes once the work is done.
    ASSERT_TRUE(files::setReadOnly(world.priceFile("BETA"), true));
    MessageSink* const before = setMessageSink(&watching);
    runModal(dialog, [&] {
        EXPECT_TRUE(dialog.AllBtn->isChecked());
        EXPECT_EQ(typed(dialog.ListBtn->text()), "&Objekt/Objektlista");
        dialog.DateEdit->setText(QStringLiteral("2024-06-07"));
        dialog.BtnCloseDay->click();
        EXPECT_FALSE(dialog.isVisible());
    });
    setMessageSink(before);
    // Both the question and the report found no hourglass and an enabled button. The failure of
    // BETA did not keep ALFA from being closed.
    EXPECT_EQ(watching.seen, (std::vector<std::pair<bool, bool>>{{false, true}, {false, true}}));
    EXPECT_EQ(world.load("ALFA").events, std::vector<Time>{Time::date(2024, 6, 7, QXKindEvent)});
}

TEST_F(PriceForms, TheSplitDialogRefusesWhatTheLibraryCannotStore) {
    days("ALFA", {{3, 100}, {4, 100}});
    ASSERT_TRUE(db->AddSplit("ALFA", {2024, 6, 3, 1, 0, 0.5F, 2, 0, 1, 0}));
    tools::TMemObject one(*db, true);
    one.Add("ALFA");
    TFrmShowSplits list(nullptr, settings);
    showSplits(list, one);
    TFrmSplitInfo& split = *list.FrmSplitInfo;
    runModal(list, [&] {
        ASSERT_EQ(list.InfoBox->count(), 1);
        EXPECT_EQ(typed(list.InfoBox->item(0)->text()), "Split : 2024-06-03, På"_1252);
        // Editing the split into a dividend as large as its old price is refused, and the split stays.
        list.InfoBox->setCurrentRow(0);
        QTimer::singleShot(0, &split, [&] {
            split.DateEdit->setText(QStringLiteral("2024-06-04"));
            split.TypeBtns[3]->setChecked(true);
            // The old price is filled in from the stored prices. A dividend of 100 leaves (100 -
            // 100) / 100 = 0 as factor, which is refused.
            EXPECT_EQ(split.OldValEdit->text().toStdString(), "100,00");
            QTest::keyClicks(split.NewValEdit, "100");
            EXPECT_EQ(split.FactEdit->text().toStdString(), "0,0000000");
            split.BtnOK->click();
            EXPECT_TRUE(split.isVisible());
            EXPECT_EQ(world.takeMessages(), std::vector<std::string>{"Felaktigt värde !"_1252});
            // A ratio term of 0 is refused as it is typed.
            split.TypeBtns[0]->setChecked(true);
            QTest::keyClicks(split.NewCondEdit, "0");
            // The message is there before OK is pressed, so the check runs on the key stroke.
            EXPECT_EQ(world.takeMessages(), std::vector<std::string>{"Felaktigt värde !"_1252});
            static_cast<QDialog&>(split).done(QDialog::Rejected);
        });
        list.BtnEdit->click();
        EXPECT_FALSE(list.SplitsChanged());
    });
    // The stored split still has its old date, so the refused edit did not delete it first.
    ASSERT_EQ(db->LoadSplits("ALFA").size(), 1U);
    EXPECT_EQ(db->LoadSplits("ALFA").front().day, 3);
}

TEST_F(PriceForms, AnEditedSplitMovesToItsNewDateAfterAskingAndTheLastOneCanBeDeleted) {
    days("ALFA", {{3, 100}, {4, 100}, {5, 100}});
    ASSERT_TRUE(db->AddSplit("ALFA", {2024, 6, 3, 1, 0, 0.5F, 2, 0, 1, 0}));
    ASSERT_TRUE(db->AddSplit("ALFA", {2024, 6, 5, 1, 0, 0.5F, 2, 0, 1, 0}));
    settings.EditFactors = true;  // "Redigera faktorer"
    tools::TMemObject one(*db, true);
    one.Add("ALFA");
    TFrmShowSplits list(nullptr, settings);
    showSplits(list, one);
    TFrmSplitInfo& split = *list.FrmSplitInfo;
    runModal(list, [&] {
        ASSERT_EQ(list.InfoBox->count(), 2);
        // OK without a change writes nothing.
        list.InfoBox->setCurrentRow(0);
        QTimer::singleShot(0, &split, [&] { split.BtnOK->click(); });
        list.BtnEdit->click();
        EXPECT_FALSE(list.SplitsChanged());

        // Moved onto the date of the other split, with a typed price factor, it asks first.
        list.InfoBox->setCurrentRow(0);
        QTimer::singleShot(0, &split, [&] {
            split.DateEdit->setText(QStringLiteral("2024-06-05"));
            split.FactEdit->clear();
            QTest::keyClicks(split.FactEdit, "0,25");
            // The volume factor follows as the inverse of the typed price factor: 1 / 0,25 = 4.
            EXPECT_EQ(split.VolFactEdit->text().toStdString(), "4,000000");
            // No keeps the dialog open with its input, so the same OK can be pressed again and
            // asks anew. That is why the question is expected twice below.
            world.answer(Answer::No);
            split.BtnOK->click();
            EXPECT_TRUE(split.isVisible());
            world.answer(Answer::Yes);
            split.BtnOK->click();
            EXPECT_FALSE(split.isVisible());
        });
        list.BtnEdit->click();
        EXPECT_TRUE(list.SplitsChanged());
        const std::string replace = "Det finns redan en split med detta datum ! Vill du ersätta den ?"_1252;
        EXPECT_EQ(world.takeMessages(), (std::vector<std::string>{replace, replace}));
        const std::vector<SplitEntry> stored = db->LoadSplits("ALFA");
        // Two splits become one: the edited split replaces the one on the fifth, and its old entry
        // on the third is gone.
        ASSERT_EQ(stored.size(), 1U);
        EXPECT_EQ(stored[0].day, 5);
        // 0.25 and 4 are exact in binary, so the floats can be compared without a tolerance.
        EXPECT_EQ(stored[0].priceRatio, 0.25F);
        EXPECT_EQ(stored[0].quantityRatio, 4.0F);

        // Deleting the only split leaves an empty list with nothing to edit.
        list.InfoBox->setCurrentRow(0);
        // Deleting asks first, so the answer is queued before the click.
        world.answer(Answer::Yes);
        list.BtnDel->click();
        EXPECT_EQ(world.takeMessages(), std::vector<std::string>{"Vill du ta bort split ?"});
        EXPECT_EQ(list.InfoBox->count(), 0);
        EXPECT_FALSE(list.BtnEdit->isEnabled());
        EXPECT_FALSE(list.BtnDel->isEnabled());
    });
    EXPECT_TRUE(db->LoadSplits("ALFA").empty());
}

}  // namespace
}  // namespace morvalen::kasdb

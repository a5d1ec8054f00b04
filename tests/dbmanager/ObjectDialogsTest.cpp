/*
 * Tests the object editor and the dialogs that list objects by name and code or remove nameless
 * ones. The fixtures fill a database, hand a dialog an object list by pointer, and run it modally
 * with a callback that plays the user. Results are read from the widgets, the collected messages,
 * the database or the list itself. Answers to questions have to be queued before the click that
 * raises them.
 */
#include "dbmanager/objects/ObjectDialogs.h"

#include <gtest/gtest.h>

#include <QLayout>
#include <algorithm>

#include "FormWorld.h"

namespace morvalen::kasdb {
namespace {

struct ObjectEditor : ::testing::Test, FormWorld {
    TFrmEditObj editor{nullptr, *db};

    // Opens the editor afresh for each attempt. Taking the messages also empties the collection,
    // so one attempt's messages do not show up in the next.
    std::vector<std::string> messagesOfSaving(const char* name, const char* code) {
        runModal(editor, [&] {
            editor.NameEdit->setText(name);
            editor.CodeEdit->setText(code);
            editor.SaveObject();
        });
        return world.takeMessages();
    }
};

TEST_F(ObjectEditor, RefusesBadCodesAndTakenNamesOrCodes) {
    editor.SetEditMode(false);
    using Messages = std::vector<std::string>;
    EXPECT_EQ(messagesOfSaving("NYTT", "A,B"), Messages({"Felaktig kod!"}));
    EXPECT_EQ(messagesOfSaving("ABB LTD", "NYTT"), Messages({"Ett objekt med namnet ABB LTD finns redan !"}));
    EXPECT_EQ(messagesOfSaving("NYTT", "ABB"), Messages({"Ett objekt med koden ABB finns redan !"}));
    EXPECT_EQ(messagesOfSaving("", "NYTT"), Messages({"Namn saknas!"}));
    // Leading blanks are cut from the name. This save also shows that the refused attempts stored
    // nothing, since a code or name NYTT left by them would now be reported as taken.
    EXPECT_EQ(messagesOfSaving("  NYTT", "NYTT"), Messages());
    std::string name;
    EXPECT_TRUE(db->GetObjName("NYTT", name));
    EXPECT_EQ(name, "NYTT");
}

TEST_F(ObjectEditor, CountriesStartWithAllAndOther) {
    QComboBox& countries = *editor.Combos[0];
    ASSERT_GT(countries.count(), 3);
    EXPECT_EQ(countries.itemText(0).toStdString(), "Alla länder");
    EXPECT_EQ(countries.itemText(1).toStdString(), "Andra länder");
    // After the two fixed entries the countries follow in the order of the locale, not of their
    // codes.
    EXPECT_LT(countries.itemText(2).localeAwareCompare(countries.itemText(3)), 0);
    EXPECT_EQ(editor.Combos[1]->itemText(0).toStdString(), "Alla branscher");
}

TEST_F(ObjectEditor, RenamesTheObjectsOfTheList) {
    // The order of adding matters: the editor starts at KUGGE, and Next leads to ABB, the last
    // one, where it goes grey.
    tools::TMemObject list(*db, true);
    list.Add("KUGGE");
    list.Add("ABB");
    editor.SetEditMode(true);
    editor.SetObjList(&list);
    runModal(editor, [&] {
        EXPECT_EQ(editor.NameEdit->text().toStdString(), "KUGGE & SKRUVLÖS");
        EXPECT_FALSE(editor.CodeEdit->isEnabled());
        EXPECT_TRUE(editor.BtnNext->isEnabled());
        editor.NameEdit->setText("KUGGE OCH SKRUV");
        world.answer(Answer::Yes);
        editor.BtnNext->click();
        EXPECT_EQ(editor.NameEdit->text().toStdString(), "ABB LTD");
        EXPECT_FALSE(editor.BtnNext->isEnabled());
    });
    EXPECT_EQ(world.takeMessages(), std::vector<std::string>({"Spara ändringar ?"_1252}));
    std::string name;
    db->GetObjName("KUGGE", name);
    EXPECT_EQ(name, "KUGGE OCH SKRUV");
}

TEST_F(ObjectEditor, KeepsAnAttributeThatHasNoItem) {
    // None of these four values has an item in its combo box. Saving a new name must write them
    // back unchanged rather than the value of whichever item is shown.
    ASSERT_TRUE(db->SetObjData("UDDA", "UDDA", 99, 98, 97, 96));
    tools::TMemObject list(*db, true);
    list.Add("UDDA");
    editor.SetObjList(&list);
    runModal(editor, [&] {
        editor.NameEdit->setText(QString::fromUtf8("UDDA TVÅ"));
        editor.BtnSaveOK->click();
    });
    std::int16_t type = 0, country = 0, sector = 0, market = 0;
    ASSERT_TRUE(db->GetObjData("UDDA", type, country, sector, market));
    EXPECT_EQ(std::vector<int>({type, country, sector, market}), std::vector<int>({99, 98, 97, 96}));
}

TEST_F(ObjectEditor, TheDialogsOpenAtTheirFormsSizesWidenedOnlyForTheirTexts) {
    TFrmNameToCode names(nullptr, *db);
    TFrmCodeToName code(nullptr, *db);
    TFrmErrObj nameless(nullptr, *db);
    expectFormSizes(
        {{&editor, {452, 259}}, {&names, {385, 264}}, {&code, {343, 126}}, {&nameless, {315, 202}}});
    // The editor's form has room for everything; the long caption of the nameless list widens its window.
    EXPECT_EQ(editor.width(), 452);
    EXPECT_GT(nameless.width(), 315);
}

TEST(NameToCode, PadsTheNameToThirtyAndSixBlanks) {
    // The name is filled to 30 characters and six blanks follow: for ABCDE that is 25 + 6 = 31
    // blanks before the code.
    EXPECT_EQ(TFrmNameToCode::line("ABCDE", "X"), "ABCDE" + std::string(31, ' ') + "X");
}

// With two codes under one name, a line's code cannot be found again from its name.
struct NamedTwice : ::testing::Test, FormWorld {
    NamedTwice() {
        db->SetObjData("TVA1", "SAMMA NAMN", 0, 0, 0, 0);
        db->SetObjData("TVA2", "SAMMA NAMN", 0, 0, 0, 0);
    }
};

TEST_F(NamedTwice, TheNamesAndCodesKeepEachLinesCode) {
    tools::TMemObject list(*db, true);
    // Added against the alphabetical order, so a sorted window would fail the checks below.
    list.Add("TVA2");
    list.Add("TVA1");
    TFrmNameToCode window(nullptr, *db);
    window.SetObjList(&list);
    runModal(window, [&] {
        ASSERT_EQ(window.InfoBox->count(), 2);
        EXPECT_TRUE(window.InfoBox->item(0)->text().endsWith("TVA2"));
        EXPECT_TRUE(window.InfoBox->item(1)->text().endsWith("TVA1"));
    });
}

TEST_F(NamedTwice, NamelessObjectsAreRemovedFromTheList) {
    db->SetObjData("TOM", "", 0, 0, 0, 0);
    tools::TMemObject list(*db, true);
    list.Add("ABB");
    list.Add("TOM");
    TFrmErrObj window(nullptr, *db);
    window.SetObjList(&list);
    // The dialog edits the caller's list in place, and runModal returns its result code, here
    // Accepted after everything nameless was removed.
    EXPECT_EQ(runModal(window,
                       [&] {
                           ASSERT_EQ(window.CodeBox->count(), 1);
                           EXPECT_FALSE(window.BtnDel->isEnabled());
                           window.BtnDelAll->click();
                       }),
              QDialog::Accepted);
    EXPECT_EQ(list.Items(), std::vector<std::string>({"ABB"}));
}

}  // namespace
}  // namespace morvalen::kasdb

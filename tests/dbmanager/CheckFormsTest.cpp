#include "dbmanager/checks/CheckForms.h"

#include <gtest/gtest.h>

#include <QLayout>
#include <QTest>

#include "FormWorld.h"
#include "dbmanager/checks/StatForms.h"
#include "dbmanager/core/checks/CheckData.h"
#include "foundation/core/Undefined.h"
#include "platform/File.h"
#include "platform/IniFile.h"
#include "tools/common/Forms.h"
#include "tools/common/QXPathsDLL.h"

namespace morvalen::kasdb {
namespace {

// The bases are built before the members, so the application and db exist when raw and check bind
// to them. Settings and failed are passed on as well and must stay declared above their users.
struct CheckForms : ::testing::Test, FormWorld {
    Settings settings;
    bool failed = false;
    tools::TRawData raw{*db, 4000, 100, failed};
    TFrmCheck check{nullptr, *db, raw, settings};
    // Paths that the save dialog will return, taken from the front; when none is left, the dialog
    // counts as cancelled.
    std::vector<std::string> answers;
    /// The file names that the save dialog opened with.
    std::vector<std::string> offered;

    CheckForms() {
        check.chooseFile = [this](const std::string&, const std::string& file) -> std::optional<std::string> {
            offered.push_back(file);
            if (answers.empty())
                return std::nullopt;
            std::string path = answers.front();
            answers.erase(answers.begin());
            return path;
        };
    }

    // Adds an object and one record a day from 10 June 2024, so {100, 120} gives 100 on the 10th
    // and 120 on the 11th. A failing ASSERT leaves only this helper, not the test that called it.
    void add(std::string_view code, std::string_view name, std::vector<float> closes) {
        ASSERT_TRUE(db->SetObjData(code, name, 1, 46, 1, 1));
        Time day = Time::date(2024, 6, 10);
        for (const float close : closes) {
            ASSERT_TRUE(db->AddRec(code, {day, close, close, close, 100, undefinedFloat, close}));
            day = day.add(TimeUnit::Days, 1);
        }
    }

    /// Lets the run that the dialog starts once it shows go to its end.
    static void finishRun() { QApplication::processEvents(); }
};

TEST_F(CheckForms, RunsAPriceCheckAndActsOnItsLines) {
    // With a threshold of 15, the first step of LIKA1 (20 percent) and of LIKA3 (30 percent) are
    // findings, while LIKA2 stays flat and gives no line. The shared name makes the two lines read
    // the same.
    add("LIKA1", "LIKA", {100, 120, 120, 120, 120});
    add("LIKA2", "LIKA", {100, 100, 100, 100, 100});
    add("LIKA3", "LIKA", {100, 130, 130, 130, 130});
    TCheckData data(settings);
    data.SetDBObj(db.get());
    data.SetRawData(&raw);
    data.SetOptions(true, false, true, false, "15", true);
    check.SetCheckData(&data);
    check.SetDataChecks(false, true);
    check.SetObjMode(false);
    runModal(check, [&] {
        // The run starts from the event loop after the window shows, so the lines and the button's
        // new text can be read only once those events are processed.
        finishRun();
        EXPECT_EQ(check.lines(), (std::vector<std::string>{"1: LIKA", "1: LIKA"}));
        EXPECT_EQ(check.BtnCancel->text().toStdString(), "Stäng");
        EXPECT_EQ(check.Label2->text().toStdString(), "1: Kursförändring\n2: Fel förhållande");
        EXPECT_TRUE(check.isVisible());

        // Of two objects named alike, the second line deletes its own.
        check.ObjListBox->item(1)->setSelected(true);
        EXPECT_TRUE(check.BtnDel->isEnabled());
        // The answer must be in place before the click, because the question comes up and is
        // answered inside it.
        world.answer(Answer::Yes);
        check.BtnDel->click();
        EXPECT_EQ(check.lines(), std::vector<std::string>{"1: LIKA"});
        std::string name;
        // Only the codes can tell which object went, since the texts of both lines were equal.
        EXPECT_TRUE(db->GetObjName("LIKA1", name));
        EXPECT_FALSE(db->GetObjName("LIKA3", name));
        // Deleting also leaves a reload mark in the VPR section of the setup file.
        EXPECT_EQ(tools::OpenIniFile("QXSETUP.INI").getString("VPR", "Reload", ""), "1");

        // The save dialog opens again for another extension; both cases of .qxs write, and only a list that
        // was written goes into the File menu's history, spelled as chosen: here a lower-cased path can name
        // another file.
        std::vector<std::string> saved;
        check.onSaved = [&](const std::string& path) { saved.push_back(path); };
        const std::string sets = tools::GetDirPath(DirectoryKind::Sets);
        check.ObjListBox->item(0)->setSelected(true);
        // The first path is refused for its extension and the dialog asks again, taking the
        // second. The refused name must leave neither a file nor a history entry.
        answers = {sets + "fel.txt", sets + "STORA.QXS"};
        check.BtnSave->click();
        EXPECT_EQ(files::read(sets + "STORA.QXS").value_or(""), "+LIKA1\r\n");
        EXPECT_FALSE(files::exists(sets + "fel.txt"));
        EXPECT_EQ(saved, std::vector<std::string>{sets + "STORA.QXS"});
        // Cancel on replacing an existing file opens the dialog again with its name.
        offered.clear();
        answers = {sets + "STORA.QXS"};
        world.answer(Answer::Cancel);
        check.BtnSave->click();
        // The dialog opens first without a name, then with the name that was not replaced. By then
        // the answers are used up, so the second opening is a cancel and the save ends without a
        // new history entry.
        EXPECT_EQ(offered, (std::vector<std::string>{"", "STORA.QXS"}));
        EXPECT_EQ(saved.size(), 1U);
        (void)world.takeMessages();
        // STORA.QXS is an ordinary file by now, so no file can be created beneath it, whatever
        // rights the user has.
        const std::string unwritable = sets + "STORA.QXS/under.qxs";
        answers = {unwritable};
        check.BtnSave->click();
        EXPECT_EQ(world.takeMessages(),
                  std::vector<std::string>{"Objektlistan ''" + unwritable + "'' kunde inte sparas !"});
        EXPECT_EQ(saved.size(), 1U);
        EXPECT_TRUE(check.BtnSave->isEnabled());
        // After the run this button closes the window, which also empties the list.
        check.BtnCancel->click();
    });
    EXPECT_FALSE(check.isVisible());
    EXPECT_EQ(check.ObjListBox->count(), 0);
}

// All three objects rise by 20 percent and give a line each. The third is selected before the
// first, yet the file must name X1 before X3, so saving has to walk the rows and not the
// selection.
TEST_F(CheckForms, SelectedLinesAreSavedInTheOrderOfTheList) {
    add("X1", "XA", {100, 120});
    add("X2", "XB", {100, 120});
    add("X3", "XC", {100, 120});
    TCheckData data(settings);
    data.SetDBObj(db.get());
    data.SetRawData(&raw);
    data.SetOptions(true, false, true, false, "15", true);
    check.SetCheckData(&data);
    check.SetObjMode(false);
    const std::string file = tools::GetDirPath(DirectoryKind::Sets) + "ordning.qxs";
    runModal(check, [&] {
        finishRun();
        ASSERT_EQ(check.lines(), (std::vector<std::string>{"1: XA", "1: XB", "1: XC"}));
        // Picked from the bottom up.
        check.ObjListBox->item(2)->setSelected(true);
        check.ObjListBox->item(0)->setSelected(true);
        answers = {file};
        check.BtnSave->click();
    });
    EXPECT_EQ(files::read(file).value_or(""), "+X1\r\n+X3\r\n");
}

TEST_F(CheckForms, CancelKeepsTheLinesFoundSoFar) {
    // Adding 10 keeps all codes at two digits, C10 to C39. Every price doubles, so a run that
    // ignored the button would list 30 lines.
    for (int number = 0; number < 30; ++number)
        add("C" + std::to_string(number + 10), "C" + std::to_string(number + 10), {100, 200});
    TCheckData data(settings);
    data.SetDBObj(db.get());
    data.SetRawData(&raw);
    data.SetOptions(true, false, true, false, "15", true);
    check.SetCheckData(&data);
    check.SetObjMode(false);
    // Pressed when the first line comes; the run looks at it after that object.
    const QMetaObject::Connection pressing =
        QObject::connect(check.ObjListBox->model(), &QAbstractItemModel::rowsInserted, &check,
                         [&] { check.BtnCancel->click(); });
    runModal(check, [&] {
        finishRun();
        QObject::disconnect(pressing);
        // One line means the run stopped right after the object during which the button was
        // pressed. That press ends the run but not the window, which stays open with the button
        // now reading as close.
        EXPECT_EQ(check.lines().size(), 1U);
        EXPECT_EQ(check.BtnCancel->text().toStdString(), "Stäng");
        EXPECT_TRUE(check.isVisible());
    });
}

TEST_F(CheckForms, AKodLineDeletesOnlyThePriceFile) {
    // ALFA2 has prices but an empty name, which is the one finding asked for; BETA2 has a name and
    // must not appear. With no name to show, the line gives the code instead.
    add("ALFA2", "", {100});
    add("BETA2", "BETA TVÅ"_1252, {100});
    ObjectCheckOptions options;
    options.allObjects = true;
    options.priceDatabase = true;
    options.findings[NoNameFinding] = true;
    check.SetObjChecks(options);
    check.SetObjMode(true);
    runModal(check, [&] {
        finishRun();
        ASSERT_EQ(check.lines(), std::vector<std::string>{"4: Kod: ALFA2"});
        // The question is whether the button itself is hidden, so isVisibleTo is used: it does not
        // depend on the window being on screen.
        EXPECT_FALSE(check.BtnEdit->isVisibleTo(&check));
        EXPECT_EQ(check.Label2->text().toStdString(), "4: Saknar objektnamn");
        check.ObjListBox->item(0)->setSelected(true);
        world.answer(Answer::Yes);
        check.BtnDel->click();
    });
    std::string path;
    std::int32_t size = 0;
    QXTime date;
    EXPECT_FALSE(db->GetPriceInfo("ALFA2", path, size, date));
    std::string name;
    // The name record must survive: the lookup still succeeds, with an empty name, although the
    // price file is gone.
    EXPECT_TRUE(db->GetObjName("ALFA2", name));
}

TEST_F(CheckForms, OptionsRefuseABadThreshold) {
    TFrmDataCheck options(nullptr);
    // With no objects chosen beforehand, the dialog starts on checking all.
    options.SetObjCount(0);
    EXPECT_TRUE(options.AllBtn->isChecked());
    EXPECT_EQ(options.ListBtn->text().toStdString(), "&Objekt/Objektlista");
    runModal(options, [&] {
        // Zero, a number of ten digits and a number with a letter after it: each is refused and
        // leaves the dialog open. An empty field is refused too, but with a message of its own, so
        // four messages are expected in this order.
        for (const char* bad : {"0", "1234567890", "1a"}) {
            options.ProcChangeEdit->setText(QString::fromLatin1(bad));
            options.BtnCheck->click();
            EXPECT_TRUE(options.isVisible()) << bad;
        }
        options.ProcChangeEdit->clear();
        options.BtnCheck->click();
        EXPECT_EQ(world.takeMessages(),
                  (std::vector<std::string>{"Felaktigt värde !"_1252, "Felaktigt värde !"_1252,
                                            "Felaktigt värde !"_1252, "Värde saknas !"_1252}));
        options.ProcChangeEdit->setText(QStringLiteral("20"));
        options.BtnCheck->click();
        EXPECT_FALSE(options.isVisible());
    });
    EXPECT_EQ(options.GetOptions().threshold, "20");
}

TEST_F(CheckForms, StatisticsCountTheFindingsOfTheLines) {
    // A line may carry several findings before its colon, and each is counted: "1,3: A" adds to 1
    // and 3, "3: B" adds to 3 again. The array is indexed by the finding's number.
    const std::array<int, 8> counts = countFindings({"1,3: A", "3: B"});
    EXPECT_EQ(counts[1], 1);
    EXPECT_EQ(counts[3], 2);
    TFrmStat stat(nullptr);
    stat.SetCaptions({"a", "b", "c", "d"});
    stat.SetValues(5, 2, {true, true, true, true}, {1, 0, 2, 0});
    // The sum is taken over the four counts: 1 + 0 + 2 + 0.
    EXPECT_EQ(stat.SumLabel->text().toStdString(), "3");
    stat.SetValues(5, 2, {true, false, false, true}, {1, 0, 2, 0});
    EXPECT_FALSE(stat.ValueLabels[1]->isVisibleTo(&stat));
}

/// The inside of a window whose form gives the whole window's height, and the room that its layout needs.
void expectFormHeight(QDialog& dialog, int windowHeight, const char* which) {
    dialog.show();
    // Hiding or showing rows leaves the layout to be redone by a later event; activating it here
    // makes the sizes below current.
    dialog.layout()->activate();
    EXPECT_EQ(dialog.height(), tools::insideOfWindowHeight(windowHeight)) << which;
    EXPECT_LE(dialog.layout()->minimumSize().height(), dialog.height()) << which;
    EXPECT_LE(dialog.layout()->minimumSize().width(), dialog.width()) << which;
    dialog.hide();
}

/// The room between a row's label and the dialog's close button, as the dialog shows.
int spaceBelow(QDialog& dialog, QWidget& row) {
    dialog.show();
    dialog.layout()->activate();
    // This takes the first push button found, so it suits only dialogs where that is the close
    // button.
    const QWidget* close = dialog.findChild<QPushButton*>();
    // Both points are mapped to the dialog, since the row and the button may have different
    // parents; the result is the button's top less the row's bottom edge.
    const int room = close->mapTo(&dialog, QPoint()).y() - row.mapTo(&dialog, QPoint(0, row.height())).y();
    dialog.hide();
    return room;
}

TEST_F(CheckForms, TheWindowsHaveTheirFormsHeightsLessTheirHiddenRows) {
    check.show();
    EXPECT_EQ(check.size(), QSize(396, 322));
    EXPECT_LE(check.layout()->minimumSize().height(), 322);
    EXPECT_LE(check.layout()->minimumSize().width(), 396);
    check.hide();

    TFrmDataCheck options(nullptr);
    options.SetObjCount(3);
    expectFormHeight(options, 212, "options");

    TFrmStat stat(nullptr);
    stat.SetCaptions(
        {"Gamla optioner (1):", "Felaktiga koder (2):", "Saknar kursdata (3):", "Avnoterat (7):"});
    TFrmErrInfo info(nullptr);
    const struct {
        std::array<bool, 4> rows;
        bool relation, voidDays;
        // Each hidden statistics row takes 24 from the height, so two give 305 - 48 and four 305 -
        // 96. In the findings window the relation row and the void days row take 32 each.
        int statHeight, infoHeight;
    } cases[] = {
        {{true, true, true, true}, true, true, 305, 282},
        {{true, false, false, true}, false, true, 305 - 48, 282 - 32},  // rows 1 and 4 only
        {{false, false, false, false}, false, false, 305 - 96, 282 - 64},
        {{true, true, true, true}, true, true, 305, 282},  // rows shown again widen the window to their texts
    };
    // The same two windows pass through all cases, so height lost with a hidden row must come back
    // when the row does.
    for (const auto& [rows, relation, voidDays, statHeight, infoHeight] : cases) {
        stat.SetValues(5, 2, rows, {1, 0, 2, 0});
        expectFormHeight(stat, statHeight, "statistics");
        info.SetValues("15", 100, voidDays, relation, 1, 2, 3, 4);
        expectFormHeight(info, infoHeight, "findings");
        // The close button stands one step below the last row, as on the form, whichever rows are hidden.
        QWidget& lastFinding = voidDays ? *info.Label6 : relation ? *info.Label5 : *info.Label4;
        // The limits equal the height of one row in each window, so a gap left by a hidden row
        // would exceed them.
        EXPECT_LE(spaceBelow(stat, *stat.SumLabel), 24) << "statistics";
        EXPECT_LE(spaceBelow(info, lastFinding), 32) << "findings";
    }
}

}  // namespace
}  // namespace morvalen::kasdb

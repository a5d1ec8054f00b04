/*
 * Checks the settings dialog, which refuses bad input with a message and writes to the shared
 * Settings only when OK is accepted, and the texts and sizes of the information windows. Each
 * dialog runs through runModal, which cancels it if the actions leave it open.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QRadioButton>

#include "FormWorld.h"
#include "dbmanager/core/Global.h"
#include "dbmanager/info/InfoWindows.h"
#include "dbmanager/info/TFrmIni.h"

namespace morvalen::kasdb {
namespace {

// The dialog works on settings, which must therefore be declared, and so built, before it.
struct SettingsDialog : ::testing::Test, FormWorld {
    Settings settings;
    TFrmIni dialog{nullptr, settings};
};

TEST_F(SettingsDialog, RefusesVectorLengthsOutsideTheRange) {
    // 0 and 16001 lie just outside the range 1 to 16000, and 12a is no whole number.
    for (const char* text : {"0", "16001", "12a"}) {
        runModal(dialog, [&] {
            dialog.MaxVecLenEdit->setText(text);
            dialog.BtnOk->click();
            EXPECT_TRUE(dialog.isVisible());
        });
        EXPECT_EQ(world.takeMessages(),
                  std::vector<std::string>(
                      {"Felaktigt värde ! Vektorlängden skall vara ett heltal mellan 1 och 16000 !"_1252}))
            << text;
    }
    // The refused dialogs were left open and then cancelled, so the length it began with still
    // stands.
    EXPECT_EQ(settings.MaxVecLen, 4000);
    runModal(dialog, [&] {
        dialog.MaxVecLenEdit->setText("16000");
        dialog.BtnOk->click();
    });
    EXPECT_EQ(settings.MaxVecLen, 16000);
}

TEST_F(SettingsDialog, RefusesAStartAfterTheStop) {
    runModal(dialog, [&] {
        dialog.DateRangeRBtn->click();
        dialog.StartDateEdit->setText("2003-05-02");
        dialog.StopDateEdit->setText("2003-05-01");
        dialog.BtnOk->click();
        EXPECT_TRUE(dialog.isVisible());
        // Start and stop on the same day make a valid range, so this second OK goes through and
        // only one message is expected.
        dialog.StopDateEdit->setText("2003-05-02");
        dialog.PointBtn->click();
        dialog.MsgFlagBox->setChecked(false);
        dialog.BtnOk->click();
    });
    EXPECT_EQ(world.takeMessages(), std::vector<std::string>({"Datumintervallet är felaktigt !"_1252}));
    EXPECT_TRUE(settings.DateRange);
    EXPECT_EQ(settings.StartDate.AsText(), "2003-05-02");
    EXPECT_EQ(settings.DecimalSeparator, '.');
    EXPECT_FALSE(settings.CheckMsg);
    EXPECT_FALSE(confirmations());
    // The confirmation flag outlives this dialog and its settings, so it is put back for the tests
    // that follow.
    setConfirmations(true);
}

TEST_F(SettingsDialog, AllDaysStoreTheWholeRangeAndKeepTheTexts) {
    runModal(dialog, [&] {
        dialog.StartDateEdit->setText("2003-05-02");
        dialog.BtnOk->click();
    });
    // Without a date range the typed text is kept for the next time, but the stored dates span
    // from 1900 to 2100.
    EXPECT_FALSE(settings.DateRange);
    EXPECT_EQ(settings.StartText, "2003-05-02");
    EXPECT_EQ(settings.StartDate.AsText(), "1900-01-01");
    EXPECT_EQ(settings.StopDate.AsText(), "2100-12-31");
}

TEST(About, NamesBothVersions) {
    // A plain TEST has no fixture, and the application that FormWorld starts must exist before any
    // widget is built.
    FormWorld world;
    TFrmAbout about(nullptr);
    about.SetDBVersion("1.62");
    EXPECT_EQ(about.Label1->text().toStdString(), "Version 1.3");
    EXPECT_EQ(about.KessaLabel->text().toStdString(), "KessaDB 1.62");
    EXPECT_EQ(about.Label3->text().toStdString(), "Ingår i programsviten Morvalen.");
}

TEST(InfoWindows, OpenAtTheirFormsSizes) {
    FormWorld world;
    TFrmSysInfo info(nullptr);
    info.SetValues("/home/anna/Kurser", "/home/anna/Fund", 56, "", "/home/anna/Sets", "/home/anna/Tabeller");
    TFrmAbout about(nullptr);
    about.SetDBVersion("1.62");
    expectFormSizes({{&info, {530, 240}}, {&about, {343, 208}}});
}

}  // namespace
}  // namespace morvalen::kasdb

// The printer's settings as the settings file keeps them, and the choice of printer.
#include <gmock/gmock.h>

#include "app/dialogs/print/DefPrnDlg.h"
#include "app/dialogs/print/WinPrinter.h"
#include "platform/File.h"
#include "support/app/TestApp.h"
#include "support/ui/User.h"

namespace morvalen {
namespace {

using testing::ElementsAre;

// Works on a settings file that starts out empty. A printer reads the file when it is made, so a
// test stores its values before calling made(), and calls it again to see what was written.
class Printers : public testing::Test {
protected:
    void store(std::string_view section, std::string_view key, std::string_view value) const {
        (void)ini().setString(section, key, value);
    }
    [[nodiscard]] const IniFile& ini() const { return app.context.ini(); }
    // Gives a new printer each time; one made earlier does not see values stored later.
    [[nodiscard]] std::unique_ptr<WinPrinter> made() const { return std::make_unique<WinPrinter>(ini()); }

    test::App app;
};

TEST_F(Printers, AnEmptySettingsFileGivesTheDefaultsAndTheDesktopsPrinter) {
    const auto printer = made();
    EXPECT_EQ(printer->getDeviceName(), "PDF");
    EXPECT_TRUE(printer->isReady());
    const ChartLayout& layout = printer->layout();
    EXPECT_EQ(layout.columns, 1);
    EXPECT_EQ(layout.rows, 1);
    EXPECT_TRUE(layout.border);
    EXPECT_TRUE(layout.tile);
    EXPECT_FALSE(layout.wysiwyg);
    const TablePrintSettings& table = printer->tableSettings();
    for (const TableFontSetting& font : table.fonts) {
        EXPECT_EQ(font.face, "Arial");
        EXPECT_EQ(font.size, 8);
    }
    EXPECT_EQ(table.fonts[3].flags, TableFontSetting::usageBit);
    EXPECT_TRUE(table.marginsOn);
    EXPECT_TRUE(table.gridOn);
    EXPECT_FALSE(printer->isChanged());

    // Before this call the file names no device. The printer found on the desktop is written, and
    // a new printer can then load it.
    printer->saveDevice();
    EXPECT_EQ(ini().getString("Windows", "Device"), "PDF,PDF,,");
    EXPECT_TRUE(made()->loadDevice());
}

TEST_F(Printers, ZeroMarginsOnlySwitchToTheMinimumAndOthersChangeOnlyWhenTheChoiceFlips) {
    const auto printer = made();
    const PageMargins stored = printer->pageSetup().margins;
    // A zero as the first value selects the minimum margins: the three sevens are ignored and the
    // stored margins stay. Only the choice changes, and that counts as a change.
    printer->setMargins(0, 7, 7, 7);
    EXPECT_FALSE(printer->explicitMargins());
    EXPECT_EQ(printer->pageSetup().margins, stored);
    EXPECT_TRUE(printer->isChanged());

    printer->clearChanged();
    printer->setMargins(-5, 1, 1, 1);
    EXPECT_TRUE(printer->explicitMargins());
    EXPECT_EQ(printer->pageSetup().margins, (PageMargins{-5, 1, 1, 1}));
    EXPECT_TRUE(printer->isChanged());  // the choice flipped

    printer->clearChanged();
    // The new margins are kept, but the printer is not marked as changed, because they were
    // explicit before as well. The step from -6 to 500 below does mark it.
    printer->setMargins(-6, 2, 2, 2);
    EXPECT_EQ(printer->pageSetup().margins, (PageMargins{-6, 2, 2, 2}));
    EXPECT_FALSE(printer->isChanged());
    printer->setMargins(500, 2, 2, 2);
    EXPECT_TRUE(printer->isChanged());
}

TEST_F(Printers, StoredPageSetupsAreReadAsTheyWereWritten) {
    store("Windows", "Device", "PDF,PDF,,");
    // Three cases are told apart: a stored "0" means no names at all, a list gives its first three
    // parts and drops the fourth, and a missing key gives names that are empty.
    store("PageSetup", "hDevNames", "0");
    EXPECT_EQ(made()->devNames(), std::nullopt);

    store("PageSetup", "hDevNames", "drv,dev,out,old fourth,");
    EXPECT_EQ(made()->devNames(), (DevNames{"drv", "dev", "out"}));
    (void)ini().removeKey("PageSetup", "hDevNames");
    EXPECT_EQ(made()->devNames(), DevNames{});

    // Read last, it decides the scale and the copies that share its place.
    store("DevMode", "dmScale", "100");
    store("DevMode", "dmCopies", "1");
    // Packs two values into one number, copies in the upper 16 bits and scale in the lower: 3 *
    // 65536 + 50 = 196658. It overrides the scale of 100 and the single copy stored above.
    store("DevMode", "dmDisplayOrientation", std::to_string(3 << 16 | 50));
    const auto printer = made();
    EXPECT_EQ(printer->devMode().scale, 50);
    EXPECT_EQ(printer->devMode().copies, 3);
    EXPECT_EQ(printer->jobSetup().copies, 3);

    // Thousandths of an inch become hundredths of a millimetre.
    store("PageSetup", "Flags", "6");
    // 1000 thousandths are one inch, or 25.4 mm, which makes 2540 hundredths. The flags must
    // change along with the numbers, or the next reading would convert them again.
    store("PageSetup", "rtMarginLeft", "1000");
    const auto converted = made();
    EXPECT_EQ(converted->pageSetup().margins.left, 2540);
    EXPECT_EQ(converted->pageSetup().flags,
              PageSetupRecord::marginsFlag | PageSetupRecord::hundredthsOfMillimetreFlag);

    converted->savePageSetup();
    // Empty names are written as bare commas and not as "0", which would read back as no names.
    EXPECT_EQ(ini().getString("PageSetup", "hDevNames"), ",,,,");
    EXPECT_EQ(ini().getString("DevMode", "dmDisplayOrientation"), std::to_string(3 << 16 | 50));
    // A new printer reads the same device settings, so the packed number survives being written
    // and read.
    EXPECT_EQ(made()->devMode(), converted->devMode());
}

// The limits hold on both ways in, reading the file and calling the setters: 0 and -3 become 1,
// and 12 becomes 9.
TEST_F(Printers, GridCountsStayWithinOneToNine) {
    store("MatrixPrintSettings", "DiaCols", "0");
    store("MatrixPrintSettings", "DiaRows", "12");
    const auto printer = made();
    EXPECT_EQ(printer->getColumns(), 1);
    EXPECT_EQ(printer->getRows(), 9);
    printer->setColumns(0);
    printer->setRows(-3);
    EXPECT_EQ(printer->getColumns(), 1);
    EXPECT_EQ(printer->getRows(), 1);
}

TEST_F(Printers, TheChartLayoutComesBackAsItWasWritten) {
    const struct {
        int columns, rows;
        // The two cases have opposite values for every switch, so a setting that was not written
        // would show up in the second round, which reuses the file of the first.
        bool border, tile, wysiwyg, margins;
    } cases[] = {{3, 2, false, true, true, true}, {9, 1, true, false, false, false}};
    for (const auto& [columns, rows, border, tile, wysiwyg, margins] : cases) {
        SCOPED_TRACE(columns);
        const auto printer = made();
        printer->setColumns(columns);
        printer->setRows(rows);
        printer->setBorder(border);
        printer->setTile(tile);
        printer->setWysiwyg(wysiwyg);
        printer->setHeaderText("Veckans diagram");
        printer->setExplicitMargins(margins);
        // 0 writes the chart layout; the table settings are written with 1.
        printer->writeMatrixPrintSettings(0);
        int left = 0, right = 0, top = 0, bottom = 0;
        printer->getMargins(left, right, top, bottom);
        // The file keeps the left margin under "DiaMargin", so it is compared with what getMargins
        // reports for that side.
        EXPECT_EQ(ini().getString("MatrixPrintSettings", "DiaMargin"), std::to_string(left));

        const auto read = made();
        EXPECT_EQ(read->getColumns(), columns);
        EXPECT_EQ(read->getRows(), rows);
        EXPECT_EQ(read->getBorder(), border);
        EXPECT_EQ(read->getTile(), tile);
        EXPECT_EQ(read->getWysiwyg(), wysiwyg);
        EXPECT_EQ(read->getHeaderText(), "");  // the comment is never stored
        EXPECT_FALSE(read->isChanged());
    }
}

TEST_F(Printers, TableSettingsComeBackAsTheyWereWritten) {
    const auto printer = made();
    TablePrintSettings settings = printer->tableSettings();
    settings.marginsOn = false;
    // Bold and usage are separate bits in one field but get a key each in the file. Index 0 is
    // stored under the "ColNameFont" keys and index 2 under "HeaderFont".
    settings.fonts[0] = {"Courier New", 12, TableFontSetting::boldBit | TableFontSetting::usageBit};
    settings.fonts[2] = {"Arial", 9, TableFontSetting::italicBit};
    settings.comment = "weekly";
    printer->setTableSettings(settings);
    printer->writeMatrixPrintSettings(1);
    EXPECT_EQ(ini().getString("MatrixPrintSettings", "ColNameFontUsage"), "1");
    EXPECT_EQ(ini().getString("MatrixPrintSettings", "HeaderFontItalic"), "1");

    // Cleared here so that the whole struct can be compared at once.
    settings.comment.clear();  // never stored
    EXPECT_EQ(made()->tableSettings(), settings);
}

TEST_F(Printers, ChoosingTheCurrentPrinterOnlyRelabelsTheButton) {
    // A double click must do no more than a single one: the dialog stays open, so Cancel is still
    // there to be clicked.
    for (const bool twice : {false, true}) {
        SCOPED_TRACE(twice ? "double click" : "click");
        const auto printer = made();
        test::User user;
        user.whenDialog([&](VDialog& dialog) {
            EXPECT_EQ(dialog.getTitle(), "Utskriftsalternativ");
            EXPECT_THAT(user.itemsOf(dialog, DefPrnDlg::Id::Printers), ElementsAre("PDF"));
            EXPECT_EQ(user.textOf(dialog, cancelId), "Avbryt");
            if (twice)
                user.doubleClickItem(dialog, DefPrnDlg::Id::Printers, "PDF");
            else
                user.choose(dialog, DefPrnDlg::Id::Printers, "PDF");
            // Once a printer has been picked, the button no longer offers to cancel but to close.
            EXPECT_EQ(user.textOf(dialog, cancelId), "&Stäng"_1252);
            user.click(dialog, cancelId);
        });
        printer->chooseDefaultPrinter(nullptr);
        EXPECT_FALSE(printer->isChanged());
        // PDF was the printer already, so no device is written and the key stays empty.
        EXPECT_EQ(ini().getString("Windows", "Device"), "");
    }
}

}  // namespace
}  // namespace morvalen

// The portfolio program's main window: the order of its columns, a portfolio that fails to open, and the end
// of the program once the print dialog was shown.
#include <gmock/gmock.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTableWidget>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <thread>

#include "base/DirectoryPath.h"
#include "foundation/ui/plainqt/CaptionRoom.h"
#include "platform/CodePage.h"
#include "platform/File.h"
#include "platform/IniFile.h"
#include "portfolio/program/ui/Forms.h"
#include "portfolio/program/ui/MainWindow.h"
#include "support/World.h"
#include "support/market/MarketWorld.h"
#include "support/ui/WidgetsApplication.h"
#include "tools/common/QXPathsDLL.h"
#include "tools/common/print/PageWriter.h"
#include "tools/common/session/TKessaDB.h"
#include "tools/common/widgets/TSmartListBox.h"

namespace morvalen::morport {
namespace {

/// The window's label that reads that text.
const QLabel& labelReading(const QWidget& window, const char* text) {
    // The whole text has to match, and the first label that does is taken. A missing one throws
    // with its text, which tells more than a null pointer would.
    for (const QLabel* label : window.findChildren<QLabel*>())
        if (label->text() == QString::fromUtf8(text))
            return *label;
    throw std::runtime_error(std::string("no label ") + text);
}

/// Whether the grid's heading of that id shows whole in the room that the style leaves a heading's text
/// between the margins of its section, at the column's width or at the one given.
bool headingIsWhole(const QTableWidget& grid, int id, int width = -1) {
    const QHeaderView& header = *grid.horizontalHeader();
    QStyleOptionHeader option;
    option.initFrom(&header);
    // The section is described to the style rather than read from the screen, so a width that the
    // column does not have can be tried as well.
    option.rect = QRect(0, 0, width < 0 ? grid.columnWidth(id) : width, header.height());
    const QRect room = header.style()->subElementRect(QStyle::SE_HeaderLabel, &option, &header);
    return QFontMetrics(header.font()).horizontalAdvance(grid.horizontalHeaderItem(id)->text()) <=
           room.width();
}

/// Acts on the dialog of that title once it is up and has the keyboard (on a busy machine it may come a
/// moment after the dialog shows), as the command that the test runs next shows it.
void inDialog(const QString& title, const std::function<void(QWidget&)>& act) {
    // Call this before the command that opens the dialog: a modal dialog holds the command until
    // it closes, and the timer fires from the dialog's own event loop. The timer is on the heap
    // because this function returns long before that.
    auto* timer = new QTimer;
    auto waited = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, title, act, waited] {
        // Ticks count only while the right dialog is up without the keyboard. At 10 ms a tick it
        // acts after about three seconds even so. Until the dialog comes, the timer goes on
        // without a limit.
        constexpr int mostTicks = 300;
        if (QWidget* dialog = QApplication::activeModalWidget();
            dialog && dialog->windowTitle() == title &&
            ((dialog->isActiveWindow() && QApplication::focusWidget()) || ++*waited > mostTicks)) {
            // Stopped before act runs: act may open another dialog, whose loop would fire this
            // timer again and act twice. The deletion waits because the timer is still inside its
            // own signal.
            timer->stop();
            timer->deleteLater();
            act(*dialog);
        }
    });
    timer->start(10);
}

/// Clicks the dialog's button of that caption.
void click(QWidget& dialog, const QString& caption) {
    // The caption is compared with its "&" and dots, so it has to be given as the program sets it,
    // as in "&Ändra".
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        if (button->text() == caption)
            return button->click();
    throw std::runtime_error("no button " + caption.toStdString());
}

/// The text with the user's decimal separator, as the program writes its files.
std::string local(std::string text) {
    // Every comma in the text is replaced, not just those inside numbers, so the texts passed in
    // may hold no other commas.
    std::replace(text.begin(), text.end(), ',', Separator());
    return text;
}

// The first line holds the name and the start date, the second the object list, and then comes a
// line for each cash movement: date, 1 for a deposit, amount and parts. Here 10000 buys 100 parts.
const std::string cash =
    "Mitt\t2001-01-02\r\nObjektlista\tMitt.qxs\r\n2001-01-02\t1\t10000,00\t100,00000\r\n";
// Date, code, type, number, price and amount. The program reads this short line and writes a
// longer one, with eight more fields, when it saves the trades.
const std::string trans = "2001-01-03\tALFA\t1\t100,00\t10,00\t1000,00\r\n";

class MainWindowTest : public testing::Test {
protected:
    MainWindowTest() {
        test::widgetsApplication();
        SetLanguage(1);
        // The closes are imported before the database is opened, which is why db is a pointer
        // filled here and not a plain member.
        world.importCloses("ALFA", {10, 11, 12});
        db = std::make_unique<tools::TKessaDB>();
    }

    // Ends with a slash, because the callers append the file name directly.
    [[nodiscard]] std::string folder(const std::string& name) const {
        return tools::GetDirPath(DirectoryKind::Data) + "morport/" + name + "/";
    }
    // Writes the texts as given, without local(), so the program meets decimal commas whatever the
    // user's separator is.
    void writePortfolio(const std::string& name, const std::string& cashText,
                        const std::string& transText) const {
        world.write(folder(name) + "cash.txt", cashText);
        world.write(folder(name) + "trans.txt", transText);
    }

    test::MarketWorld world;
    std::unique_ptr<tools::TKessaDB> db;
    IniFile ini{tools::GetDirPath(DirectoryKind::Settings) + "MORPORT.INI"};
};

TEST_F(MainWindowTest, TheColumnsStandInTheStoredOrderEachOverItsValuesAndADraggedOrderIsKept) {
    writePortfolio("p", cash, trans);
    ini.setString("MorPort", "CurrPort", "p");
    // The value lists column ids from left to right. Reversed like this, id 10 stands leftmost and
    // id 0, the name, at the far right.
    ini.setString("Columns", "ColIdxArr", "10,9,8,7,6,5,4,3,2,1,0");
    MainWindow window(*db, ini);
    window.Start();
    auto* grid = window.findChild<QTableWidget*>();
    ASSERT_NE(grid, nullptr);
    QHeaderView& header = *grid->horizontalHeader();
    // The grid keeps its items by column id, wherever the column is shown, so a position on the
    // screen first has to be turned into an id.
    const auto shown = [&](int position, int row) {
        return grid->item(row, header.logicalIndex(position))->text().toStdString();
    };
    const auto heading = [&](int position) {
        return grid->horizontalHeaderItem(header.logicalIndex(position))->text().toStdString();
    };
    EXPECT_EQ(heading(0), "Stopp");
    EXPECT_EQ(heading(10), "Objekt");
    EXPECT_EQ(shown(10, 0), "ALFA");
    EXPECT_EQ(heading(9), "Antal");
    EXPECT_EQ(shown(9, 0), "100");
    EXPECT_EQ(heading(8), "Senast");
    // The last of the three imported closes, 10, 11 and 12.
    EXPECT_EQ(shown(8, 0), local("12,00"));
    grid->selectRow(0);  // the headings keep the plain font their widths were measured in
    EXPECT_FALSE(header.highlightSections());

    // Position 10 holds id 0. Moving it to position 0 pushes the others one step right, which
    // gives 0,10,9 and so on down to 1.
    header.moveSection(10, 0);  // the name dragged to the front
    window.close();
    EXPECT_EQ(ini.getString("Columns", "ColIdxArr"), "0,10,9,8,7,6,5,4,3,2,1");
}

TEST_F(MainWindowTest, TheTotalsFollowAnEmptyRowAndWithoutAHoldingHaveAnotherBelowThem) {
    // An empty portfolio name starts the window with nothing held. With one holding, the empty row
    // separates it from the totals.
    const struct {
        const char* portfolio;
        std::vector<std::string> names;
    } cases[] = {
        {"", {"", "Totalt", ""}},
        {"p", {"ALFA", "", "Totalt"}},
    };
    writePortfolio("p", cash, trans);
    for (const auto& [portfolio, names] : cases) {
        ini.setString("MorPort", "CurrPort", portfolio);
        // A new window for each case, since the portfolio to open is read from the settings at the
        // start.
        MainWindow window(*db, ini);
        window.Start();
        const auto* grid = window.findChild<QTableWidget*>();
        ASSERT_NE(grid, nullptr);
        std::vector<std::string> shown;
        // Reads the first column of every row, so each row, the empty ones too, needs an item
        // there.
        for (int row = 0; row < grid->rowCount(); ++row)
            shown.push_back(grid->item(row, 0)->text().toStdString());
        EXPECT_EQ(shown, names) << portfolio;
        window.close();
    }
}

TEST_F(MainWindowTest, OpensCentredOnTheScreen) {
    MainWindow window(*db, ini);
    window.Start();
    const QRect screen = window.screen()->availableGeometry();
    // One pixel of play, because halving an odd height rounds.
    EXPECT_NEAR(window.geometry().center().y(), screen.center().y(), 1);
    // A window wider than the screen would get a negative offset; it then starts at the screen's
    // left edge instead, so that its beginning stays in sight.
    EXPECT_EQ(window.x(), std::max(screen.left(), screen.center().x() - window.width() / 2));
}

TEST_F(MainWindowTest, OpensAtItsFormsSizeWithTheColumnsAtTheWidthsOfTheirHeadings) {
    writePortfolio("p", cash, trans);
    ini.setString("MorPort", "CurrPort", "p");
    MainWindow window(*db, ini);
    window.Start();
    window.show();
    auto* menu = window.findChild<QMenuBar*>();
    ASSERT_NE(menu, nullptr);
    // The menu bar's height depends on the font, so it is asked for, while the rest of the form is
    // fixed at 788 x 356.
    EXPECT_EQ(window.size(), QSize(788, 356 + menu->sizeHint().height()));
    // Nothing is squeezed below the room that it asks for.
    const QSize inside = window.centralWidget()->size();
    // boundedTo takes the smaller of each measure, so the result equals the minimum only when the
    // minimum fits in both width and height.
    EXPECT_TRUE(window.centralWidget()->layout()->minimumSize().boundedTo(inside) ==
                window.centralWidget()->layout()->minimumSize())
        << window.centralWidget()->layout()->minimumSize().width() << " x "
        << window.centralWidget()->layout()->minimumSize().height();

    auto* grid = window.findChild<QTableWidget*>();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->size(), QSize(743, 193));
    EXPECT_EQ(grid->rowHeight(0), 18);
    // "Objekt" 112; "Antal" 7 x 5 + 18; "Senast" 7 x 6 + 7; "Köpkurs" 6 x 7 + 10; "Mål" 11 x 3 + 11: the
    // widths that the lengths give where they hold their headings.
    const struct { int id, width; } columns[] = {{0, 112}, {1, 53}, {2, 49}, {4, 52}, {9, 44}};
    for (const auto& [id, width] : columns)
        EXPECT_EQ(grid->columnWidth(id), width) << id;
    // "Marknadsvärde" 5 x 13 + 14, "Anskaffningsvärde" 5 x 17 + 7 and "% av portfölj" 5 x 13 - 2 are too
    // narrow for our face: every heading shows whole, and a column wider than its length gives is only as
    // wide as its heading needs.
    const int lengthWidth[] = {112, 53, 49, 79, 52, 92, 59, 69, 63, 44};
    for (int id = 0; id < grid->columnCount(); ++id) {
        EXPECT_TRUE(headingIsWhole(*grid, id)) << id;
        if (id < 10 && grid->columnWidth(id) != lengthWidth[id]) {
            EXPECT_GT(grid->columnWidth(id), lengthWidth[id]) << id;
            // One pixel less would cut the heading, which shows that the column was widened by no
            // more than it needed.
            EXPECT_FALSE(headingIsWhole(*grid, id, grid->columnWidth(id) - 1)) << id;
        }
    }
    // The last, "Stopp", takes what the others leave of the grid less its left edge.
    int others = 0;
    for (int id = 0; id < 10; ++id)
        others += grid->columnWidth(id);
    // 735 is the grid's width of 743 less 8. The last column has to fill it exactly, however much
    // the others had to grow.
    EXPECT_EQ(grid->columnWidth(10), 735 - others);
}

TEST_F(MainWindowTest, EveryHeadingIsWholeInEveryLanguage) {
    // The widths that the lengths give hold the Swedish headings in the grid's face, but not every longer
    // word of the other languages: "Rendement" has 9 characters and 54 pixels for 57 pixels of text.
    writePortfolio("p", cash, trans);
    ini.setString("MorPort", "CurrPort", "p");
    // Languages are numbered from 1, and the count itself is a valid number.
    for (int language = 1; language <= TLanguage::GetLanguageCount(); ++language) {
        // Set before the window is built, so that its headings come in this language. The fixture
        // sets language 1 again for the next test.
        SetLanguage(language);
        MainWindow window(*db, ini);
        window.Start();
        window.show();
        const auto* grid = window.findChild<QTableWidget*>();
        ASSERT_NE(grid, nullptr);
        for (int id = 0; id < grid->columnCount(); ++id)
            EXPECT_TRUE(headingIsWhole(*grid, id)) << grid->horizontalHeaderItem(id)->text().toStdString();
    }
}

TEST_F(MainWindowTest, TheSummaryLinesStandOneStepApartBesideTheHigherPie) {
    writePortfolio("p", cash, trans);
    ini.setString("MorPort", "CurrPort", "p");
    MainWindow window(*db, ini);
    window.Start();
    window.show();
    // A label writes its line in the middle of its height.
    const auto middle = [&](const char* text) {
        // Labels may differ in height, so their middles are compared and not their tops, and in
        // the window's coordinates, as they need not share a parent.
        const QLabel& label = labelReading(window, text);
        return label.mapTo(&window, label.rect().center()).y();
    };
    const int step = middle("Likviditet:") - middle("Marknadsv\u00e4rde:");
    // Without this check, lines all lying on top of each other would pass too, with equal steps of
    // 0.
    EXPECT_GT(step, 0);
    EXPECT_EQ(middle("Totalt:") - middle("Likviditet:"), step);
}

TEST_F(MainWindowTest, TheTopLineTheSummaryAndTheStatusPanelsStandAtTheFormsPlaces) {
    writePortfolio("p", cash, trans);
    ini.setString("MorPort", "CurrPort", "p");
    // Turns on the parts, whose two lines are among the places checked below.
    ini.setString("Settings", "UsePart", "1");
    MainWindow window(*db, ini);
    window.Start();
    window.show();
    // Counted from the inside's top left below the menu bar.
    const auto place = [&](const QWidget& widget) { return widget.mapTo(window.centralWidget(), QPoint()); };
    const struct {
        const char* text;
        QPoint at;
    } places[] = {{"Mitt", {8, 10}},
                  {"Startdatum:", {228, 10}},
                  {"2001-01-02", {299, 10}},
                  {"Marknadsv\u00e4rde:", {8, 248}},
                  {"Likviditet:", {8, 272}},
                  {"Totalt:", {8, 296}},
                  {"Antal andelar:", {584, 248}},
                  {"Andelsv\u00e4rde:", {584, 272}}};
    for (const auto& [text, at] : places)
        EXPECT_EQ(place(labelReading(window, text)), at) << text;
    const auto* grid = window.findChild<QTableWidget*>();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(place(*grid), QPoint(8, 40));
    // The maker's notice at the left and the clock at the right; the object list takes what is left.
    std::vector<int> panels;
    // The labels come in the order in which they were added: notice, object list, clock. The
    // middle width is not checked, since it depends on what the other two leave.
    for (QLabel* label : window.statusBar()->findChildren<QLabel*>())
        panels.push_back(label->width());
    ASSERT_EQ(panels.size(), 3U);
    EXPECT_EQ(panels[0], 395);
    EXPECT_EQ(panels[2], 194);
}

TEST_F(MainWindowTest, TheExportDialogAndItsProgressWindowOpenAtTheirFormsSizesWithEveryTextWhole) {
    writePortfolio("p", cash, trans);
    ini.setString("MorPort", "CurrPort", "p");
    // A label or button narrower than the size it asks for would cut its text. A hidden window can
    // be checked in the same way, as only sizes are compared.
    const auto textsWhole = [](const QWidget& window) {
        for (const QLabel* label : window.findChildren<QLabel*>())
            if (label->width() < label->sizeHint().width())
                return false;
        for (const QPushButton* button : window.findChildren<QPushButton*>())
            if (button->width() < button->sizeHint().width())
                return false;
        return true;
    };
    for (int language = 1; language <= TLanguage::GetLanguageCount(); ++language) {
        SetLanguage(language);
        MainWindow window(*db, ini);
        window.Start();
        window.show();
        // Filled while the dialog is open and checked after ExportToDatabase has returned, when
        // the dialog can no longer be asked.
        QSize dialogSize, statusSize;
        bool whole = false, captionWhole = false;
        inDialog(Tr(Text::ExportDbTitle), [&](QWidget& dialog) {
            dialogSize = dialog.size();
            // The progress window is a child of the export dialog and exists with its size before
            // any export starts.
            const auto* status = dialog.findChild<QDialog*>();
            ASSERT_NE(status, nullptr);
            statusSize = status->size();
            whole = textsWhole(dialog) && textsWhole(*status);
            // The form is narrower than a desktop's title bar needs for this caption.
            captionWhole = status->width() >= ui::captionRoom(status->windowTitle());
            // Cancelling ends the dialog, and with it the call below, without exporting anything.
            click(dialog, Tr(Text::Cancel));
        });
        window.ExportToDatabase();
        EXPECT_EQ(dialogSize, QSize(461, 114)) << language;
        EXPECT_EQ(statusSize.height(), 51) << language;
        // At least and not exactly 215: the width may grow with the language, for the caption in
        // the title bar.
        EXPECT_GE(statusSize.width(), 215) << language;
        EXPECT_TRUE(whole) << language;
        EXPECT_TRUE(captionWhole) << language;
    }
    SetLanguage(1);
}

TEST_F(MainWindowTest, HelpThatFindsNoViewerSaysSo) {
    // The page has to exist, so that the failure comes from the opener and not from a missing
    // file.
    world.write(tools::GetDirPath(DirectoryKind::Bin) + "docs/portfolios.md", "# Portfolios\n");
    // Stands in for the desktop's opener and ends with an exit code other than 0, which is how it
    // reports that it could not open the page.
    const std::string opener = world.write("desktop/xdg-open", "#!/bin/sh\nexit 3\n");
    // Without the right to execute, the search through PATH would pass this script over.
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    // Put in front of the old PATH, so that this opener is found first and other programs are
    // still found.
    const test::ScopedVariable path("PATH", (world.path("desktop") + ":" + std::getenv("PATH")).c_str());
    MainWindow window(*db, ini);
    window.Start();
    window.HelpIndex();
    // The opener's failure may arrive after HelpIndex has returned, so events are handled until a
    // message comes, for five seconds at most (500 x 10 ms).
    for (int wait = 0; wait < 500 && world.messages().empty(); ++wait) {
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_THAT(world.takeMessages(),
                testing::ElementsAre(testing::AllOf(testing::StartsWith("Kunde inte öppna "_1252),
                                                    testing::HasSubstr("portfolios.md"))));
}

TEST_F(MainWindowTest, APortfolioThatFailsToOpenLeavesTheOpenOneOpenAndBothFilesAsTheyWere) {
    writePortfolio("p", cash, trans);
    // The first trade is good and the second has an "x" for its type, so the reading fails when
    // part of the file has already been read.
    const std::string badTrans = trans + "2001-01-04\tALFA\tx\t1\t1\t1\r\n";
    // The cash file of q is sound, so opening gets as far as the trades.
    writePortfolio("q", "Trasig\t2001-01-02\r\n2001-01-02\t1\t5000,00\t50,00000\r\n", badTrans);
    ini.setString("MorPort", "CurrPort", "p");
    MainWindow window(*db, ini);
    window.Start();
    ASSERT_TRUE(window.IsOpen());

    // The portfolio is found by the start of its row, as the row may hold more than the name.
    inDialog(QString::fromUtf8("Öppna portfölj"), [](QWidget& dialog) {
        auto* list = dialog.findChild<QListWidget*>();
        for (int row = 0; row < list->count(); ++row)
            if (list->item(row)->text().startsWith("Trasig"))
                list->setCurrentRow(row);
        click(dialog, QString::fromUtf8("Öppna"));
    });
    window.OpenPortfolio();
    // One message only, and it has to name the file that could not be read.
    EXPECT_THAT(world.takeMessages(), testing::ElementsAre(testing::HasSubstr("trans.txt")));
    EXPECT_TRUE(window.IsOpen());
    EXPECT_EQ(window.Portfolio().Folder, "p");
    EXPECT_EQ(window.Portfolio().Name, "Mitt");

    window.close();
    EXPECT_EQ(ini.getString("MorPort", "CurrPort"), "p");
    // The file that failed must come through byte for byte: writing back what was read of it would
    // lose the bad line.
    EXPECT_EQ(world.read(folder("q") + "trans.txt"), badTrans);
    // The open portfolio is saved as usual at the close, now with the user's decimal separator.
    EXPECT_EQ(world.read(folder("p") + "cash.txt"), local(cash));
}

TEST_F(MainWindowTest, ALongNameFromTheFileIsShownCutToATypedOneAndKeptInTheFile) {
    // Long enough to stretch the window far past any screen if a label asked for room for all of
    // it.
    const std::string name(100000, 'N');
    const std::string longCash =
        "\t2001-01-02\r\nObjektlista\tMitt.qxs\r\n2001-01-02\t1\t10000,00\t100,00000\r\n";
    writePortfolio("p", name + longCash, trans);
    ini.setString("MorPort", "CurrPort", "p");
    MainWindow window(*db, ini);
    window.Start();
    ASSERT_TRUE(window.IsOpen());
    // The sheet cuts the name to 30 characters for showing.
    EXPECT_EQ(window.Sheet().Name, std::string(30, 'N'));
    EXPECT_LT(window.width(), 2 * QApplication::primaryScreen()->availableGeometry().width());
    window.close();
    // The cut is for the screen alone: the file gets all 100000 characters back.
    EXPECT_EQ(world.read(folder("p") + "cash.txt"), local(name + longCash));
}

TEST_F(MainWindowTest, AChangedTradeTakesThePlaceOfTheOldOneAndOneOfAnUnnamedInstrumentIsNotLost) {
    // GONE was not imported, so the database knows no instrument of that name, yet its trade must
    // survive being changed.
    writePortfolio("p", cash, trans + "2001-02-01\tGONE\t1\t10,00\t5,00\t50,00\r\n");
    ini.setString("MorPort", "CurrPort", "p");
    MainWindow window(*db, ini);
    window.Start();
    // Each trade in turn gets a new number.
    for (const auto& [row, number] : {std::pair{0, "50"}, std::pair{1, "20"}}) {
        // Two dialogs deep: the handler for the trade's dialog is set up before "&Ändra" is
        // clicked, since that click does not return until the trade's dialog has closed.
        inDialog(QString::fromUtf8("Ändra/Ta bort transaktioner"),
                 [row = row, number = number](QWidget& list) {
                     list.findChild<QListWidget*>()->setCurrentRow(row);
                     inDialog(QString::fromUtf8("Köp"), [number](QWidget& trade) {
                         // Bound to the trade's dialog, so nothing is called if the dialog is gone
                         // before the time is up.
                         QTimer::singleShot(300, &trade, [&trade, number] {
                             for (QLabel* label : trade.findChildren<QLabel*>())
                                 if (label->text() == "&Antal:")
                                     qobject_cast<QLineEdit*>(label->buddy())->setText(number);
                             click(trade, QString::fromUtf8("Köp"));
                         });
                     });
                     click(list, QString::fromUtf8("&Ändra"));
                 });
        window.ChangeTrades();
    }
    const std::vector<TTransRec>& trades = window.Portfolio().Trans;
    ASSERT_EQ(trades.size(), 2U);
    EXPECT_EQ(trades[0].Code, "ALFA");
    EXPECT_FLOAT_EQ(trades[0].Number, 50);
    EXPECT_EQ(trades[1].Code, "GONE");
    EXPECT_FLOAT_EQ(trades[1].Number, 20);
}

TEST_F(MainWindowTest, ARefusedCourtageKeepsNeitherOfItsTwoValues) {
    // The standard courtage has to be on, or its two values would not be checked at the first OK.
    ini.setString("Settings", "UseCour", "1");
    MainWindow window(*db, ini);
    window.Start();
    const auto fields = [](QWidget& dialog, const char* percent, const char* minimum) {
        for (QLabel* label : dialog.findChildren<QLabel*>()) {
            // The labels carry the captions and the fields do not, so each field is reached as its
            // label's buddy.
            if (label->text() == "&Procent:")
                qobject_cast<QLineEdit*>(label->buddy())->setText(percent);
            if (label->text() == "&Minimum:")
                qobject_cast<QLineEdit*>(label->buddy())->setText(minimum);
        }
    };
    // A good percentage and a bad minimum, refused; then the standard courtage off and OK.
    inDialog(QString::fromUtf8("Inställningar"), [&](QWidget& dialog) {
        // The percentage is good by itself, so a program that stored each value as it checked it
        // would keep 0,02 here although the minimum is refused.
        fields(dialog, "0,02", "-1");
        click(dialog, "OK");
        // The refused OK leaves the dialog open. With the standard courtage off, the bad minimum
        // no longer stops the second OK.
        dialog.findChild<QCheckBox*>()->setChecked(false);
        click(dialog, "OK");
    });
    window.Settings();
    EXPECT_THAT(world.takeMessages(), testing::ElementsAre(testing::HasSubstr("Felaktigt courtage !")));
    window.close();
    EXPECT_EQ(ini.getString("Settings", "UseCour"), "0");
    // Neither value is the one typed: a half-kept entry would show as 0,0200 here.
    EXPECT_EQ(ini.getString("Settings", "CourProc"), local("0,0150"));
    EXPECT_EQ(ini.getString("Settings", "CourMin"), local("99,00"));
}

TEST_F(MainWindowTest, ThePickerOpensAtTheFirstNameUntilANameWasGivenAndThenWhereItWasLeft) {
    world.importCloses("BETA", {1});
    world.importCloses("GAMMA", {1});
    // The database is opened anew so that it holds the two instruments imported just above.
    db = std::make_unique<tools::TKessaDB>();
    ObjectPicker picker(nullptr);
    picker.SetDatabase(*db);
    // Returns the name at which the picker opened and the name it gave back. A moveTo of 0 leaves
    // the choice where it was; items count from 1, so 3 is GAMMA.
    const auto pick = [&](const std::string& name, int moveTo) {
        std::string opened;
        inDialog(QString::fromUtf8("Välj objekt"), [&](QWidget& dialog) {
            auto* list = dialog.findChild<tools::TSmartListBox*>();
            opened = list->CurrentText();
            if (moveTo > 0)
                list->GotoItem(moveTo);
            click(dialog, "OK");
        });
        const std::optional<std::string> picked = picker.Pick(name);
        return std::pair{opened, picked.value_or("")};
    };
    using Pick = std::pair<std::string, std::string>;
    EXPECT_EQ(pick("", 3), Pick("ALFA", "GAMMA"));
    // GAMMA was picked last, but no name has been given to the picker yet, so it starts at the top
    // again.
    EXPECT_EQ(pick("", 0).first, "ALFA");
    EXPECT_EQ(pick("BETA", 3), Pick("BETA", "GAMMA"));
    // Once BETA had been given, the place is remembered, and an empty name opens at the GAMMA
    // picked last.
    EXPECT_EQ(pick("", 0).first, "GAMMA");
}

TEST_F(MainWindowTest, TheTradeListChecksADateOnLeavingItStartsAtCloseAndOffersTextFilesByPattern) {
    writePortfolio("p", cash, trans);
    ini.setString("MorPort", "CurrPort", "p");
    MainWindow window(*db, ini);
    window.Start();
    // Made before the dialog opens, so that it catches what the print button sends.
    tools::PrintRecorder recorder(1);
    const std::string saved = world.path("lista.txt");
    QString focusAtStart;
    std::vector<std::vector<std::string>> messages;
    QStringList fileFields;
    inDialog("Visa transaktioner", [&](QWidget& dialog) {
        // Read as a property by name, so it works for whatever kind of widget has the focus.
        focusAtStart = QApplication::focusWidget()->property("text").toString();
        const QList<tools::DateEdit*> dates = dialog.findChildren<tools::DateEdit*>();
        ASSERT_EQ(dates.size(), 2);
        // An unfilled mask, left by Tab.
        dates[0]->setFocus();
        dates[0]->setText("2026");
        // The reason is given because a move by Tab is what is tested; the date is checked as the
        // field loses the focus.
        dates[1]->setFocus(::Qt::TabFocusReason);
        messages.push_back(world.takeMessages());
        // The refusal puts the user back in the field that needs mending.
        EXPECT_TRUE(dates[0]->hasFocus());
        dates[0]->setText("2001-01-01");
        // Thrown away, so that the next collected messages belong to the next step alone.
        world.takeMessages();
        // A filled but wrong date is not printed.
        dates[1]->setText("2020-13-40");
        world.takeMessages();
        click(dialog, "S&kriv ut...");
        messages.push_back(world.takeMessages());
        dates[1]->setText("2001-12-31");
        click(dialog, "S&kriv ut...");
        // The save dialog starts with the pattern, which shows files and names none.
        const auto inFileDialog = [&](const std::function<void(QFileDialog&)>& act) {
            // Unlike inDialog, this waits for any file dialog, whatever its title, and acts on it
            // at the first tick.
            auto* timer = new QTimer;
            QObject::connect(timer, &QTimer::timeout, [timer, act] {
                if (auto* files = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                    timer->stop();
                    timer->deleteLater();
                    act(*files);
                }
            });
            timer->start(10);
        };
        inFileDialog([&](QFileDialog& files) {
            // "fileNameEdit" is the name that the toolkit's own file dialog gives its field for
            // the file name.
            fileFields << files.findChild<QLineEdit*>("fileNameEdit")->text();
            // Accepting the bare pattern must not save anything; the user is asked again, and the
            // handler set up next gives a real name.
            QMetaObject::invokeMethod(&files, "accept");
            inFileDialog([&](QFileDialog& again) {
                fileFields << again.findChild<QLineEdit*>("fileNameEdit")->text();
                again.findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(saved));
                QMetaObject::invokeMethod(&again, "accept");
            });
        });
        click(dialog, "Skriv till &textfil...");
        click(dialog, QString::fromUtf8("Stäng"));
    });
    window.ShowTrades();
    EXPECT_EQ(focusAtStart.toStdString(), "Stäng");
    ASSERT_EQ(messages.size(), 2U);
    EXPECT_THAT(messages[0], testing::ElementsAre(testing::HasSubstr("Felaktigt datum !")));
    EXPECT_THAT(messages[1], testing::ElementsAre(testing::HasSubstr("Felaktigt datum !")));
    // Two clicks on print and one job: the click with the wrong date printed nothing.
    ASSERT_EQ(recorder.jobs().size(), 1U);
    // The heading keeps its two blanks at the end, and the rule under it reaches past them.
    const tools::RecordedJob& job = recorder.jobs().front();
    EXPECT_THAT(job.texts(0),
                testing::Contains("Datum       Objekt                       Typ   Antal      Kurs     "
                                  "Courtage Belopp  "));
    EXPECT_EQ(fileFields, QStringList({"*.txt", "*.txt"}));
    EXPECT_EQ(world.read(saved).substr(0, 5), "Datum");
    // The pattern must not have been taken for a file name.
    EXPECT_FALSE(files::exists(world.path("*.txt")));
}

TEST_F(MainWindowTest, AFailedSaveAtCloseAsksToTryAgainToStayOrToCloseWithoutTheFile) {
    writePortfolio("p", cash, trans);
    ini.setString("MorPort", "CurrPort", "p");
    MainWindow window(*db, ini);
    window.Start();
    window.show();
    // A write-protected file makes the save fail at the close while reading still works.
    ASSERT_TRUE(files::setReadOnly(folder("p") + "trans.txt", true));
    const auto failed = testing::ElementsAre(
        testing::AllOf(testing::HasSubstr("trans.txt"), testing::HasSubstr("får inte skrivas"_1252)));

    // The default, Cancel, keeps the window open with the portfolio as it was.
    EXPECT_FALSE(window.close());
    EXPECT_THAT(world.takeMessages(), failed);
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.IsOpen());
    EXPECT_EQ(window.Portfolio().Trans.size(), 1U);

    // Trying again asks again while it fails.
    world.answer(Answer::Yes);
    world.answer(Answer::Yes);
    EXPECT_FALSE(window.close());
    EXPECT_EQ(world.takeMessages().size(), 3U);

    // No closes without that file; the others are written.
    world.answer(Answer::No);
    EXPECT_TRUE(window.close());
    EXPECT_THAT(world.takeMessages(), failed);
    // Compared without local(): the file still has its decimal commas and its short lines, so it
    // was not touched.
    EXPECT_EQ(world.read(folder("p") + "trans.txt"), trans);
    EXPECT_EQ(world.read(folder("p") + "cash.txt"), local(cash));
    EXPECT_EQ(ini.getString("MorPort", "CurrPort"), "p");

    // The settings file follows the same rule.
    ASSERT_TRUE(files::setReadOnly(folder("p") + "trans.txt", false));
    ini.setString("Settings", "UseDate", "x");  // a setting that the program writes back changed
    ASSERT_TRUE(files::setReadOnly(ini.path(), true));
    // A new window, since the first one has closed. The trades can be written again, so the
    // settings are all that fails.
    MainWindow again(*db, ini);
    again.Start();
    again.show();
    EXPECT_FALSE(again.close());
    EXPECT_THAT(world.takeMessages(), testing::ElementsAre(testing::HasSubstr("MORPORT.INI")));
    world.answer(Answer::No);
    EXPECT_TRUE(again.close());
    // The trades were saved this time, and the six fields of the line have grown to fourteen, the
    // added ones filled with their defaults.
    EXPECT_EQ(
        world.read(folder("p") + "trans.txt"),
        local("2001-01-03\tALFA\t1\t100,00\t10,00\t1000,00\t0,00\t1,0000\tNoObj\t0\t0,00\t1\t0,00\t1\r\n"));
}

TEST_F(MainWindowTest, ACancelledPurchaseLeavesTheWindowAtTheDateItShowed) {
    writePortfolio("p", cash, trans);
    ini.setString("MorPort", "CurrPort", "p");
    MainWindow window(*db, ini);
    window.Start();
    inDialog("Visa datum", [](QWidget& dialog) {
        dialog.findChild<QLineEdit*>()->setText("2001-06-01");
        click(dialog, "OK");
    });
    window.ShowDate();
    // Has to hold before the purchase is tried, or the last check would prove nothing.
    ASSERT_EQ(window.Sheet().Date, "2001-06-01");
    inDialog(QString::fromUtf8("Köp"), [](QWidget& dialog) { click(dialog, "Avbryt"); });
    window.Trade(true);
    EXPECT_EQ(window.Sheet().Date, "2001-06-01");
    EXPECT_EQ(window.Portfolio().Trans.size(), 1U);
}

TEST_F(MainWindowTest, AfterTheCancelledPrintDialogClosingTheWindowEndsTheProgram) {
    // The printers of the desktop, not the pretend one.
    world.write("morvalen.ini", "[Morvalen]\r\nbasePath=.\r\n");
    // Comes before writePortfolio, which asks for the data directory again, so that the files lie
    // where the window will look.
    resetDirectoryPaths();
    writePortfolio("p", cash, trans);
    ini.setString("MorPort", "CurrPort", "p");
    MainWindow window(*db, ini);
    window.Start();
    window.show();
    // Remembered to show at the end that the print dialog left the program's style as it was.
    const std::string style = QApplication::style()->name().toStdString();
    // The toolkit's own dialog, as the user sees it, cancelled.
    QTimer cancel;
    // The dialog is known by its class and not by its title, which is the toolkit's own and may be
    // in any language.
    QObject::connect(&cancel, &QTimer::timeout, [&cancel] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog && dialog->inherits("QAbstractPrintDialog")) {
            cancel.stop();
            dialog->reject();
        }
    });
    cancel.start(10);
    window.Print();
    // The timer stops only when it has found the dialog, so one still running means that no print
    // dialog ever came.
    ASSERT_FALSE(cancel.isActive());

    // The program's loop ends with its last window, and it looks as it did.
    QTimer::singleShot(0, &window, &QWidget::close);
    QTimer patience;
    patience.setSingleShot(true);
    // Keeps the test from hanging: if the loop has not ended after 20 seconds, it is left with 1,
    // and the check for 0 fails.
    QObject::connect(&patience, &QTimer::timeout, [] { QApplication::exit(1); });
    patience.start(std::chrono::seconds(20));
    EXPECT_EQ(QApplication::exec(), 0);
    // Still waiting means that the closed window ended the loop, not this timer.
    EXPECT_TRUE(patience.isActive());
    EXPECT_EQ(QApplication::style()->name().toStdString(), style);
}

}  // namespace
}  // namespace morvalen::morport

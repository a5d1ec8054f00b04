// The portfolio program's main window: the order of its columns, and a portfolio that fails to open.
#include <gmock/gmock.h>

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <thread>

#include "FormsApplication.h"
#include "platform/CodePage.h"
#include "platform/IniFile.h"
#include "portfolio/program/ui/Forms.h"
#include "portfolio/program/ui/MainWindow.h"
#include "support/World.h"
#include "support/market/MarketWorld.h"
#include "tools/common/QXPathsDLL.h"
#include "tools/common/session/TKessaDB.h"

namespace morvalen::morport {
namespace {

/// Acts on the dialog of that title once it is up, as the command that the test runs next shows it.
void inDialog(const QString& title, const std::function<void(QWidget&)>& act) {
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, title, act] {
        if (QWidget* dialog = QApplication::activeModalWidget(); dialog && dialog->windowTitle() == title) {
            timer->stop();
            timer->deleteLater();
            act(*dialog);
        }
    });
    timer->start(10);
}

/// Clicks the dialog's button of that caption.
void click(QWidget& dialog, const QString& caption) {
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        if (button->text() == caption)
            return button->click();
    throw std::runtime_error("no button " + caption.toStdString());
}

/// The text with the user's decimal separator, as the program writes its files.
std::string local(std::string text) {
    std::replace(text.begin(), text.end(), ',', Separator());
    return text;
}

const std::string cash =
    "Mitt\t2001-01-02\r\nObjektlista\tMitt.qxs\r\n2001-01-02\t1\t10000,00\t100,00000\r\n";
const std::string trans = "2001-01-03\tALFA\t1\t100,00\t10,00\t1000,00\r\n";

class MainWindowTest : public testing::Test {
protected:
    MainWindowTest() {
        formsApplication();
        SetLanguage(1);
        world.importCloses("ALFA", {10, 11, 12});
        db = std::make_unique<tools::TKessaDB>();
    }

    [[nodiscard]] std::string folder(const std::string& name) const {
        return tools::GetDirPath(DirectoryKind::Data) + "morport/" + name + "/";
    }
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
    ini.setString("Columns", "ColIdxArr", "10,9,8,7,6,5,4,3,2,1,0");
    MainWindow window(*db, ini);
    window.Start();
    auto* grid = window.findChild<QTableWidget*>();
    ASSERT_NE(grid, nullptr);
    QHeaderView& header = *grid->horizontalHeader();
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
    EXPECT_EQ(shown(8, 0), local("12,00"));

    header.moveSection(10, 0);  // the name dragged to the front
    window.close();
    EXPECT_EQ(ini.getString("Columns", "ColIdxArr"), "0,10,9,8,7,6,5,4,3,2,1");
}

TEST_F(MainWindowTest, OpensCentredOnTheScreen) {
    MainWindow window(*db, ini);
    window.Start();
    const QRect screen = window.screen()->availableGeometry();
    EXPECT_NEAR(window.geometry().center().y(), screen.center().y(), 1);
    // The test's screen is narrower than the window, which then starts at its left edge.
    ASSERT_GT(window.width(), screen.width());
    EXPECT_EQ(window.x(), screen.left());
}

TEST_F(MainWindowTest, HelpThatFindsNoViewerSaysSo) {
    world.write(tools::GetDirPath(DirectoryKind::Bin) + "docs/portfolios.md", "# Portfolios\n");
    const std::string opener = world.write("desktop/xdg-open", "#!/bin/sh\nexit 3\n");
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    const test::ScopedVariable path("PATH", (world.path("desktop") + ":" + std::getenv("PATH")).c_str());
    MainWindow window(*db, ini);
    window.Start();
    window.HelpIndex();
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
    const std::string badTrans = trans + "2001-01-04\tALFA\tx\t1\t1\t1\r\n";
    writePortfolio("q", "Trasig\t2001-01-02\r\n2001-01-02\t1\t5000,00\t50,00000\r\n", badTrans);
    ini.setString("MorPort", "CurrPort", "p");
    MainWindow window(*db, ini);
    window.Start();
    ASSERT_TRUE(window.IsOpen());

    inDialog(QString::fromUtf8("Öppna portfölj"), [](QWidget& dialog) {
        auto* list = dialog.findChild<QListWidget*>();
        for (int row = 0; row < list->count(); ++row)
            if (list->item(row)->text().startsWith("Trasig"))
                list->setCurrentRow(row);
        click(dialog, QString::fromUtf8("Öppna"));
    });
    window.OpenPortfolio();
    EXPECT_THAT(world.takeMessages(), testing::ElementsAre(testing::HasSubstr("trans.txt")));
    EXPECT_TRUE(window.IsOpen());
    EXPECT_EQ(window.Portfolio().Folder, "p");
    EXPECT_EQ(window.Portfolio().Name, "Mitt");

    window.close();
    EXPECT_EQ(ini.getString("MorPort", "CurrPort"), "p");
    EXPECT_EQ(world.read(folder("q") + "trans.txt"), badTrans);
    EXPECT_EQ(world.read(folder("p") + "cash.txt"), local(cash));
}

TEST_F(MainWindowTest, AChangedTradeTakesThePlaceOfTheOldOneAndOneOfAnUnnamedInstrumentIsNotLost) {
    writePortfolio("p", cash, trans + "2001-02-01\tGONE\t1\t10,00\t5,00\t50,00\r\n");
    ini.setString("MorPort", "CurrPort", "p");
    MainWindow window(*db, ini);
    window.Start();
    // Each trade in turn gets a new number.
    for (const auto& [row, number] : {std::pair{0, "50"}, std::pair{1, "20"}}) {
        inDialog(QString::fromUtf8("Ändra/Ta bort transaktioner"),
                 [row = row, number = number](QWidget& list) {
                     list.findChild<QListWidget*>()->setCurrentRow(row);
                     inDialog(QString::fromUtf8("Köp"), [number](QWidget& trade) {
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
    ASSERT_EQ(window.Sheet().Date, "2001-06-01");
    inDialog(QString::fromUtf8("Köp"), [](QWidget& dialog) { click(dialog, "Avbryt"); });
    window.Trade(true);
    EXPECT_EQ(window.Sheet().Date, "2001-06-01");
    EXPECT_EQ(window.Portfolio().Trans.size(), 1U);
}

}  // namespace
}  // namespace morvalen::morport

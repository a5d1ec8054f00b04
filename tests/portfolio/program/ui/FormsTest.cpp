// What the portfolio program's forms share: the toolkit's own texts, and the lists of fixed-width lines with
// the headings over their columns.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <memory>

#include "platform/IniFile.h"
#include "portfolio/program/core/DbPrices.h"
#include "portfolio/program/ui/Forms.h"
#include "portfolio/program/ui/ReportDialog.h"
#include "support/World.h"
#include "support/market/MarketWorld.h"
#include "support/ui/WidgetsApplication.h"
#include "tools/common/QXPathsDLL.h"
#include "tools/common/session/TKessaDB.h"

namespace morvalen::morport {
namespace {

QString yesButton() {
    QMessageBox box(QMessageBox::Question, "", "", QMessageBox::Yes | QMessageBox::No);
    return box.button(QMessageBox::Yes)->text();
}

TEST(Forms, MessageBoxButtonsSpeakSwedishWhenTheTextsDo) {
    test::widgetsApplication();
    SetLanguage(2);
    TranslateToolkit();
    EXPECT_EQ(yesButton(), "&Yes");
    SetLanguage(1);
    TranslateToolkit();
    EXPECT_EQ(yesButton(), "&Ja");
}

TEST(Forms, ALineOfTheListsIsTallEnoughForTheRingAboveA) {
    test::widgetsApplication();
    const std::unique_ptr<QListWidget> list(LineList(20, 4));
    list->addItem(QString::fromUtf8("ÅÄÖ"));
    const QFontMetrics metrics(list->font());
    const QRect ring = metrics.tightBoundingRect(QString::fromUtf8("Å"));
    // The line's text is centred in it, and the ring reaches above the face's ascent.
    const int roomAboveText = (list->sizeHintForRow(0) - metrics.height()) / 2;
    EXPECT_GE(roomAboveText, -ring.top() - metrics.ascent());
}

/// The first column, counted from the widget's left edge, where the band of rows holds a dark pixel; -1
/// when none does.
int firstInk(QWidget& widget, int top, int bottom) {
    const QImage image = widget.grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    for (int x = 0; x < image.width(); ++x)
        for (int y = static_cast<int>(top * ratio);
             y < static_cast<int>(bottom * ratio) && y < image.height(); ++y)
            if (qGray(image.pixel(x, y)) < 80)
                return static_cast<int>(x / ratio);
    return -1;
}

// The heading's first letter stands where the lines' first characters do, not a blank or an inset off.
TEST(Forms, TheHeadingOfAReportStandsOverTheColumnsOfItsList) {
    QApplication& application = test::widgetsApplication();
    (void)application;
    SetLanguage(1);
    test::MarketWorld world;
    world.importCloses("ALFA", {10, 11, 12});
    tools::TKessaDB db;
    TDbPrices prices(db);
    const IniFile ini{tools::GetDirPath(DirectoryKind::Settings) + "MORPORT.INI"};
    ObjectPicker picker{nullptr};
    picker.SetDatabase(db);
    std::vector<TTransRec> trades(2);
    for (TTransRec& trade : trades) {
        trade.Code = "ALFA";
        trade.Number = 10;
        trade.Price = 10;
        trade.Amount = 100;
        trade.CurrencyFactor = 1;
    }
    trades[0].Date = "2001-01-03";
    trades[0].TransType = 1;
    trades[1].Date = "2001-02-03";
    trades[1].TransType = 0;
    for (const auto kind : {ReportDialog::Kind::Gains, ReportDialog::Kind::Trades}) {
        ReportDialog dialog(nullptr, Session{db, prices, ini}, picker, kind);
        int headingInk = -1;
        int lineInk = -1;
        QTimer::singleShot(300, &dialog, [&] {
            QListWidget& list = *dialog.findChild<QListWidget*>();
            QLabel* heading = nullptr;
            for (QLabel* label : dialog.findChildren<QLabel*>())
                if (label->text().contains(QStringLiteral("Datum")))
                    heading = label;
            if (heading && list.count() > 0) {
                headingInk = heading->x() + firstInk(*heading, 0, heading->height());
                const QRect line = list.visualItemRect(list.item(0)).translated(list.viewport()->pos());
                lineInk = list.x() + firstInk(list, line.top(), line.bottom());
            }
            dialog.accept();
        });
        dialog.Run(trades, "2001-01-01", "2001-12-31", "p");
        ASSERT_GE(headingInk, 0) << static_cast<int>(kind);
        ASSERT_GE(lineInk, 0) << static_cast<int>(kind);
        // "D" and "2" may begin a pixel apart in the face.
        EXPECT_LE(std::abs(headingInk - lineInk), 1) << static_cast<int>(kind);
    }
}

// The title of a printed list ends with today as the user writes a date, and a user without a locale of
// their own gets the program's dates rather than English month names.
TEST(Forms, APrintedListIsTitledWithTodayAsTheUserWritesADate) {
    test::widgetsApplication();
    test::World world;
    QWidget dialog;
    dialog.setWindowTitle(QStringLiteral("Realiserade vinster"));
    const struct {
        QLocale locale;
        const char* date;
    } cases[] = {
        {QLocale::c(), "2024-06-14"},
        {QLocale(QLocale::Swedish, QLocale::Sweden), "2024-06-14"},
        {QLocale(QLocale::German, QLocale::Germany), "14.06.24"},
    };
    for (const auto& [locale, date] : cases) {
        QLocale::setDefault(locale);
        EXPECT_EQ(ListTitle("Mina aktier", dialog), std::string("Mina aktier, Realiserade vinster, ") + date)
            << locale.name().toStdString();
    }
    QLocale::setDefault(QLocale::system());
}

}  // namespace
}  // namespace morvalen::morport

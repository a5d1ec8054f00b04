#include "foundation/ui/plainqt/CaptionRoom.h"

#include <gmock/gmock.h>

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFontDatabase>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "support/ui/WidgetsApplication.h"

namespace morvalen {
namespace {

// A desktop writes the caption in its own title font, bold, beside the window's icon and its three boxes;
// the main program's own font is smaller than that.
TEST(MessageBoxWidth, LeavesTheCaptionRoomInTheDesktopsBoldTitleFont) {
    test::widgetsApplication();
    const QFont programFont = QApplication::font();
    QApplication::setFont(QFont("Liberation Sans", 8));
    for (const QMessageBox::Icon icon : {QMessageBox::NoIcon, QMessageBox::Question}) {
        QMessageBox box(icon, "Morvalens Portföljhanterare", "Klart.", QMessageBox::Ok);
        ui::makeRoomForCaption(box);
        box.show();
        QApplication::processEvents();

        QFont title = QFontDatabase::systemFont(QFontDatabase::TitleFont);
        title.setBold(true);
        const QFontMetrics metrics(title);
        const int titleBarPictures = 4 * metrics.height();
        EXPECT_GE(box.width(), metrics.horizontalAdvance(box.windowTitle()) + titleBarPictures) << icon;
        box.close();
    }
    QApplication::setFont(programFont);
}

// A box raised without a caption bears the program's name in its title bar.
TEST(MessageBoxWidth, LeavesTheProgramsNameRoomWhenTheBoxHasNoCaption) {
    test::widgetsApplication();
    const QString programName = QApplication::applicationDisplayName();
    QApplication::setApplicationDisplayName("Morvalens Portföljhanterare");
    QMessageBox box(QMessageBox::Information, "", "Error !", QMessageBox::Ok);
    ui::makeRoomForCaption(box);
    box.show();
    QApplication::processEvents();
    EXPECT_GE(box.width(), ui::captionRoom(QApplication::applicationDisplayName()));
    box.close();
    QApplication::setApplicationDisplayName(programName);
}

// Qt's file dialog asks before it writes over a file, in a box of its own that bears the dialog's title and
// is otherwise only as wide as its two short lines.
TEST(MessageBoxWidth, LeavesTheCaptionRoomInTheBoxesThatAFileDialogRaises) {
    test::widgetsApplication();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile existing(folder.filePath("a.qxs"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();

    const QString caption = "Spara som... (*.qxs)";
    QFileDialog dialog(nullptr, caption, folder.path());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    ui::makeRoomForCaptionsOfItsBoxes(dialog);
    dialog.selectFile("a.qxs");
    dialog.show();

    QString asked;
    int width = 0;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        asked = box->windowTitle();
        width = box->width();
        box->button(QMessageBox::No)->click();
    });
    static_cast<QDialog&>(dialog).accept();
    EXPECT_EQ(asked, caption);
    EXPECT_GE(width, ui::captionRoom(caption));
    EXPECT_TRUE(dialog.isVisible()) << "the file is kept and the name can be changed";
}

}  // namespace
}  // namespace morvalen

#include "foundation/ui/plainqt/CaptionRoom.h"

#include <gmock/gmock.h>

#include <QApplication>
#include <QFontDatabase>
#include <QMessageBox>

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

}  // namespace
}  // namespace morvalen

#include "foundation/ui/plainqt/CaptionRoom.h"

#include <QApplication>
#include <QChildEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QMessageBox>

namespace morvalen::ui {
namespace {

/// The desktop's caption font is not known here: it is taken as bold, and no smaller than either the
/// desktop's title font or the program's own.
QFont captionFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    const QFont own = QApplication::font();
    if (own.pointSizeF() > font.pointSizeF())
        font.setPointSizeF(own.pointSizeF());
    font.setBold(true);
    return font;
}

/// Watches the owner for the boxes it raises, and each box for its showing: the box sets its size as it is
/// shown, from the layout as it then stands.
class BoxWidener : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ChildPolished) {
            if (auto* box = qobject_cast<QMessageBox*>(static_cast<QChildEvent*>(event)->child()))
                box->installEventFilter(this);
        } else if (event->type() == QEvent::Show) {
            auto* box = qobject_cast<QMessageBox*>(watched);
            if (box && !box->property(widenedProperty).toBool()) {
                box->setProperty(widenedProperty, true);
                makeRoomForCaption(*box);
            }
        }
        return false;
    }

private:
    static constexpr const char* widenedProperty = "morvalenCaptionRoom";
};

}  // namespace

int captionRoom(const QString& caption) {
    const QFontMetrics metrics(captionFont());
    // The window's icon and its boxes to minimise, maximise and close it, each about a line high and square,
    // and the margins between them.
    constexpr int titleBarPictures = 4;
    constexpr int pictureMargin = 10;
    const int pictureWidth = metrics.height() + pictureMargin;
    return metrics.horizontalAdvance(caption) + titleBarPictures * pictureWidth +
           2 * metrics.averageCharWidth();
}

void makeRoomForCaption(QMessageBox& box) {
    // A box without a caption of its own bears the program's name.
    const QString caption =
        box.windowTitle().isEmpty() ? QGuiApplication::applicationDisplayName() : box.windowTitle();
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(captionRoom(caption), 0, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                      grid->columnCount());
}

void makeRoomForCaptionsOfItsBoxes(QWidget& owner) {
    owner.installEventFilter(new BoxWidener(&owner));
}

}  // namespace morvalen::ui

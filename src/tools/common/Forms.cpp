#include "tools/common/Forms.h"

#include <QDialog>
#include <QEvent>
#include <QFontMetrics>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <algorithm>

#include "foundation/ui/plainqt/CapitalsRoom.h"
#include "foundation/ui/plainqt/CaptionRoom.h"
#include "foundation/ui/plainqt/DefaultButtons.h"
#include "foundation/ui/plainqt/DialogCaptions.h"
#include "foundation/ui/plainqt/GreyMenuEntries.h"
#include "foundation/ui/plainqt/MessageText.h"
#include "foundation/ui/plainqt/OnScreen.h"
#include "foundation/ui/plainqt/SingleChoiceClicks.h"
#include "platform/CodePage.h"
#include "platform/Path.h"

namespace morvalen::tools {
namespace {

QMessageBox::StandardButton buttonOf(Answer answer) {
    constexpr QMessageBox::StandardButton buttons[] = {
        QMessageBox::Ok,     QMessageBox::Cancel, QMessageBox::Abort, QMessageBox::Retry,
        QMessageBox::Ignore, QMessageBox::Yes,    QMessageBox::No};
    return buttons[static_cast<int>(answer) - static_cast<int>(Answer::Ok)];
}

QMessageBox::Icon iconOf(MessageIcon icon) {
    constexpr QMessageBox::Icon icons[] = {QMessageBox::NoIcon, QMessageBox::Critical, QMessageBox::Question,
                                           QMessageBox::Warning, QMessageBox::Information};
    return icons[static_cast<int>(icon)];
}

/// Qt centres a dialog over its owner at every showing, but the first time it knows nothing yet of the
/// dialog's title bar and sets it that much higher than every later time. So each showing puts the inside of
/// the dialog on the middle of its owner's inside, or of the screen, the same way; a dialog larger than the
/// room around an owner near an edge moves onto the screen, since Qt would leave its caption above the top.
class DialogCentring : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Show && !event->spontaneous())
            if (auto* dialog = qobject_cast<QDialog*>(object); dialog != nullptr && dialog->isWindow())
                centre(*dialog);
        return false;
    }

private:
    static QMargins frameMargins(const QWidget& window) {
        const QRect outside = window.frameGeometry();
        const QRect inside = window.geometry();
        return {inside.left() - outside.left(), inside.top() - outside.top(),
                outside.right() - inside.right(), outside.bottom() - inside.bottom()};
    }

    static constexpr const char* centredHere = "morvalenCentredOnShow";

public:
    static constexpr const char* onScreen = "morvalenCentredOnTheScreen";

    static void centre(QDialog& dialog) {
        // A dialog that its own code has put somewhere stays there.
        if (dialog.testAttribute(Qt::WA_Moved) && !dialog.property(centredHere).toBool())
            return;
        const QWidget* owner = dialog.parentWidget() != nullptr ? dialog.parentWidget()->window() : nullptr;
        const bool onOwner = owner != nullptr && owner->isVisible() && !dialog.property(onScreen).toBool();
        const QRect screen = (onOwner ? owner->screen() : dialog.screen())->availableGeometry();
        // The desktop frames the dialog only once it shows, as it has framed its owner.
        const QMargins frame = onOwner ? frameMargins(*owner) : QMargins();
        // Setting the place marks the dialog as moved, which QDialog's own placing then leaves alone.
        dialog.setGeometry(dialogPlace(dialog.size(), onOwner ? owner->geometry() : screen, frame, screen));
        dialog.setProperty(centredHere, true);
    }
};

}  // namespace

QString displayText(std::string_view text) {
    return QString::fromStdString(path::nativeSpelling(text));
}

QString qtText(std::string_view text) {
    return QString::fromStdString(toUtf8(text));
}

std::string narrowText(const QString& text) {
    return fromUtf8(text.toStdString());
}

QIcon drawnIcon(const std::function<void(QPainter&)>& draw) {
    constexpr int size = 128;
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setWindow(0, 0, 16, 16);
    draw(painter);
    painter.end();
    return picture;
}

void bringToFront(QWidget& window) {
    if (window.isMinimized())
        window.showNormal();
    window.raise();
    window.activateWindow();
}

void showDrawn(QWidget& window) {
    window.show();
    const QPointer<QWidget> alive(&window);
    ui::waitUntilExposed(window.windowHandle(),
                         [] { QApplication::processEvents(QEventLoop::ExcludeUserInputEvents); });
    if (alive)
        window.repaint();
}

void setClientSize(QWidget& window, QSize client) {
    // A layout that fixes its window's size would undo the size given here.
    if (QLayout* layout = window.layout(); layout && layout->sizeConstraint() == QLayout::SetFixedSize)
        layout->setSizeConstraint(QLayout::SetDefaultConstraint);
    if (client.width() <= 0) {
        // Rows shown again since the last layout widen it only once it is worked out anew.
        if (QLayout* layout = window.layout()) {
            layout->invalidate();
            layout->activate();
        }
        client.setWidth(window.sizeHint().width());
    }
    int menu = 0;
    if (auto* main = qobject_cast<QMainWindow*>(&window); main && main->menuWidget())
        menu = main->menuWidget()->sizeHint().height();
    QSize size(client.width(), client.height() + menu);
    // Our faces and the desktop's title bar can need more room than the form had: nothing is cut for it.
    if (QLayout* layout = window.layout()) {
        layout->activate();
        size = size.expandedTo(layout->totalMinimumSize());
    }
    window.setFixedSize(size);
}

QFont formFont(int pixels) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixels);
    return font;
}

int gridRowHeight(const QFont& font, int formHeight) {
    constexpr int gridLine = 1;
    return std::max(formHeight, QFontMetrics(font).height() + ui::roomAboveCapitals(font) + gridLine);
}

FormPlaces::FormPlaces(QPoint origin) : origin_(origin) {
    setContentsMargins(0, 0, 0, 0);
}

FormPlaces::~FormPlaces() {
    for (const Place& place : places_)
        delete place.item;
}

void FormPlaces::place(QWidget* widget, QPoint at) {
    addChildWidget(widget);
    places_.push_back({new QWidgetItem(widget), at - origin_});
    invalidate();
}

void FormPlaces::addItem(QLayoutItem* item) {
    places_.push_back({item, QPoint()});
}

int FormPlaces::count() const {
    return static_cast<int>(places_.size());
}

QLayoutItem* FormPlaces::itemAt(int index) const {
    return index >= 0 && index < count() ? places_[static_cast<std::size_t>(index)].item : nullptr;
}

QLayoutItem* FormPlaces::takeAt(int index) {
    if (index < 0 || index >= count())
        return nullptr;
    QLayoutItem* item = places_[static_cast<std::size_t>(index)].item;
    places_.erase(places_.begin() + index);
    return item;
}

std::vector<std::vector<std::size_t>> FormPlaces::lines() const {
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < places_.size(); ++i)
        if (!places_[i].item->isEmpty())
            order.push_back(i);
    std::ranges::sort(order, [&](std::size_t a, std::size_t b) {
        return std::pair(places_[a].at.y(), places_[a].at.x()) <
               std::pair(places_[b].at.y(), places_[b].at.x());
    });
    std::vector<std::vector<std::size_t>> result;
    for (const std::size_t i : order) {
        if (result.empty() || places_[result.back().front()].at.y() != places_[i].at.y())
            result.emplace_back();
        result.back().push_back(i);
    }
    return result;
}

std::vector<QRect> FormPlaces::arranged(int width) const {
    std::vector<QRect> boxes;
    boxes.reserve(places_.size());
    for (const Place& place : places_)
        boxes.emplace_back(place.at, place.item->isEmpty() ? QSize() : place.item->sizeHint());
    for (const std::vector<std::size_t>& line : lines()) {
        // A widget that the one before would reach moves right past it ...
        for (std::size_t k = 1; k < line.size(); ++k)
            if (const QRect& before = boxes[line[k - 1]]; boxes[line[k]].left() < before.right() + 1 + Gap)
                boxes[line[k]].moveLeft(before.right() + 1 + Gap);
        // ... and a line that then runs past the block's right edge moves back into the room before it.
        int limit = width - 1;
        for (std::size_t k = line.size(); width > 0 && k-- > 0 && boxes[line[k]].right() > limit;) {
            boxes[line[k]].moveRight(limit);
            limit = boxes[line[k]].left() - 1 - Gap;
        }
    }
    return boxes;
}

QSize FormPlaces::sizeHint() const {
    QRect all;
    for (const QRect& box : arranged(0))
        all |= box;
    return {all.right() + 1, all.bottom() + 1};
}

QSize FormPlaces::minimumSize() const {
    // Each line needs room for its widgets side by side from the first one's place on.
    int width = 0;
    for (const std::vector<std::size_t>& line : lines()) {
        int right = places_[line.front()].at.x() - Gap;
        for (const std::size_t i : line)
            right += Gap + places_[i].item->sizeHint().width();
        width = std::max(width, right);
    }
    return {width, sizeHint().height()};
}

void FormPlaces::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    const std::vector<QRect> boxes = arranged(rect.width());
    for (std::size_t i = 0; i < places_.size(); ++i)
        places_[i].item->setGeometry(boxes[i].translated(rect.topLeft()));
}

QRect dialogPlace(QSize size, const QRect& around, const QMargins& frame, const QRect& screen) {
    QRect inside(QPoint(), size);
    inside.moveCenter(around.center());
    const QRect outside = inside.marginsAdded(frame);
    // Where the frame is larger than the screen, its top left stays on it, with the caption.
    const int dx = std::max(screen.left() - outside.left(), std::min(0, screen.right() - outside.right()));
    const int dy = std::max(screen.top() - outside.top(), std::min(0, screen.bottom() - outside.bottom()));
    return inside.translated(dx, dy);
}

void keepDialogsCentred() {
    static const QString name = QStringLiteral("morvalenDialogCentring");
    QCoreApplication* application = QCoreApplication::instance();
    if (application->findChild<QObject*>(name, Qt::FindDirectChildrenOnly) != nullptr)
        return;
    auto* filter = new DialogCentring(application);
    filter->setObjectName(name);
    application->installEventFilter(filter);
}

void centreOnTheScreenWhenShown(QDialog& dialog) {
    dialog.setProperty(DialogCentring::onScreen, true);
}

void centreOnScreen(QWidget& window) {
    window.move(window.screen()->availableGeometry().center() - window.rect().center());
}

PathLabel::PathLabel() {
    setTextFormat(Qt::PlainText);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

void PathLabel::paintEvent(QPaintEvent*) {
    QPainter(this).drawText(rect(), Qt::AlignVCenter,
                            fontMetrics().elidedText(text(), Qt::ElideMiddle, width()));
}

ToolApplication::ToolApplication(int& argc, char** argv, std::string_view title)
    : QApplication(argc, argv), previousSink_(setMessageSink(this)) {
    setApplicationName(displayText(title));
    ui::keepCaptionsToClose();
    ui::keepCapitalsWhole();
    ui::keepDefaultButtons();
    ui::keepGreyMenuEntriesReachable();
    ui::keepSingleChoicesOnCtrlClick();
    keepDialogsCentred();
}

ToolApplication::~ToolApplication() {
    setMessageSink(previousSink_);
}

Answer ToolApplication::show(const UserMessage& message) {
    // A box on a screen that nobody sees would wait for ever.
    if (platformName() == "offscreen")
        return printMessage(message);
    QMessageBox box(iconOf(message.style.icon), displayText(message.caption),
                    ui::messageText(displayText(message.text)), QMessageBox::NoButton, activeWindow());
    box.setTextFormat(Qt::PlainText);
    const std::vector<Answer> answers = message.style.answers();
    for (const Answer answer : answers)
        box.addButton(buttonOf(answer));
    box.setDefaultButton(buttonOf(message.style.defaultAnswer()));
    ui::makeRoomForCaption(box);
    const auto chosen = std::ranges::find(answers, box.exec(), buttonOf);
    return chosen != answers.end() ? *chosen : answers.back();
}

}  // namespace morvalen::tools

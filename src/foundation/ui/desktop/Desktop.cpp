#include "foundation/ui/desktop/Desktop.h"

#include <QApplication>
#include <QDesktopServices>
#include <QScreen>
#include <QUrl>

#include "foundation/ui/draw/QtDrawing.h"
#include "foundation/ui/native/Dispatcher.h"
#include "foundation/ui/native/Look.h"
#include "foundation/ui/native/ViewFrame.h"
#include "foundation/ui/window/Application.h"
#include "foundation/ui/window/QtText.h"

namespace morvalen {
namespace {

HelpHook helpHook;

const QScreen& screen() {
    ui::application();
    return *QApplication::primaryScreen();
}

}  // namespace

bool hasDisplay() {
    ui::application();
    return QApplication::platformName() != "offscreen";
}

int systemMetric(Metric metric) {
    switch (metric) {
    case Metric::Border: return 1;
    case Metric::SizingFrame: return ui::ViewFrame::sizingWidth;
    case Metric::CaptionHeight: return ui::ViewFrame::captionHeight;
    case Metric::MenuLineHeight: return ui::look::menuLineHeight;
    case Metric::ScrollBarWidth: return ui::look::scrollBarWidth;
    case Metric::ControlHeight: return ui::look::controlHeight;
    }
    return 0;
}

VSize screenSize() {
    return ui::fromQSize(screen().size());
}

VRectangle workArea() {
    return ui::fromQRect(screen().availableGeometry());
}

VLocation cursorPosition() {
    return ui::fromQPoint(hasDisplay() ? QCursor::pos() : ui::inputState().pointer);
}

void setCursorPosition(VLocation position) {
    ui::inputState().pointer = ui::toQPoint(position);
    if (hasDisplay())
        QCursor::setPos(position.x, position.y);
}

KeyCode heldModifiers() {
    const ui::InputState& state = ui::inputState();
    // When a press opens a modal dialog, Qt keeps the release from every window.
    const bool leftButton =
        state.leftButton && (!hasDisplay() || QApplication::mouseButtons().testFlag(Qt::LeftButton));
    return state.modifiers | (leftButton ? Key::LeftButton : 0) |
           (state.heldKeys[Key::CapsLockKey] ? Key::CapsLock : 0);
}

bool isKeyDown(KeyCode key) {
    switch (key) {
    case Key::ShiftKey: return (heldModifiers() & Key::Shift) != 0;
    case Key::CtrlKey: return (heldModifiers() & Key::Ctrl) != 0;
    case Key::AltKey: return (heldModifiers() & Key::Alt) != 0;
    default: return ui::inputState().heldKeys[plainKey(key)];
    }
}

unsigned breakKeyPresses() {
    return ui::inputState().breakKeyPresses;
}

void beep() {
    if (hasDisplay())
        QApplication::beep();
}

bool openWebPage(std::string_view address) {
    const QUrl url = QUrl::fromUserInput(ui::toQString(address));
    return hasDisplay() && (url.scheme() == "http" || url.scheme() == "https") &&
           QDesktopServices::openUrl(url);
}

bool openLink(std::string_view address) {
    const QUrl url = QUrl::fromUserInput(ui::toQString(address));
    const QString scheme = url.scheme();
    return hasDisplay() && (scheme == "http" || scheme == "https" || scheme == "ftp" || scheme == "ftps") &&
           QDesktopServices::openUrl(url);
}

HelpHook setHelpHook(HelpHook hook) {
    return std::exchange(helpHook, std::move(hook));
}

bool showHelp(int context) {
    const HelpHook hook = helpHook;
    if (hook)
        hook(context);
    return hook != nullptr;
}

}  // namespace morvalen

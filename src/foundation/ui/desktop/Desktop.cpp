/*
 * Answers questions about the screen, the pointer and held keys, and passes beeps, links and help
 * requests on. With a display it asks Qt; without one the pointer comes from the recorded input
 * state, and beeps and links reach only their hooks. The three hooks are shared by the whole
 * program, and their setters return the old one so that it can be put back.
 */
#include "foundation/ui/desktop/Desktop.h"

#include <QApplication>
#include <QDesktopServices>
#include <QScreen>
#include <QUrl>
#include <algorithm>
#include <cctype>
#include <initializer_list>

#include "foundation/ui/draw/QtDrawing.h"
#include "foundation/ui/native/Dispatcher.h"
#include "foundation/ui/native/Look.h"
#include "foundation/ui/native/ViewFrame.h"
#include "foundation/ui/window/Application.h"
#include "foundation/ui/window/QtText.h"

namespace morvalen {
namespace {

HelpHook helpHook;
PageOpener pageOpener;
BeepHook beepHook;

/// Qt takes an address in which one "%" begins no escape as wholly unencoded, and would encode its valid
/// escapes, such as those of an instrument's code, a second time.
QUrl urlOf(std::string_view address) {
    const auto isHex = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; };
    std::string escaped;
    for (std::size_t i = 0; i < address.size(); ++i) {
        // Both digits must lie inside the address. In "a%20b%" the first "%" is kept and the last,
        // with nothing after it, becomes "%25", giving "a%20b%25".
        const bool beginsEscape = i + 2 < address.size() && isHex(address[i + 1]) && isHex(address[i + 2]);
        escaped += address[i] == '%' && !beginsEscape ? std::string_view("%25") : address.substr(i, 1);
    }
    return QUrl::fromUserInput(ui::toQString(escaped));
}

/// To the browser, or to the opener that stands in for it; only an address of one of the schemes.
bool handOn(std::string_view address, std::initializer_list<std::string_view> schemes) {
    const QUrl url = urlOf(address);
    const std::string scheme = url.scheme().toStdString();
    // The scheme is read from the parsed address, so one that fromUserInput completed counts too.
    // Any scheme not in the list is refused before the opener or the browser hears of it.
    if (std::ranges::find(schemes, scheme) == schemes.end())
        return false;
    // The opener gets the address as the caller wrote it, not the escaped form.
    if (pageOpener)
        return pageOpener(address);
    return hasDisplay() && QDesktopServices::openUrl(url);
}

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
    // Reached only by a value outside the enumeration.
    return 0;
}

VSize screenSize() {
    return ui::fromQSize(screen().size());
}

VRectangle workArea() {
    return ui::fromQRect(screen().availableGeometry());
}

VRectangle placeBeside(const VRectangle& window, VSize size, const VRectangle& area) {
    constexpr int gap = 4;  // between the two frames
    // The first edge wins: a length of 1200 in an area from 0 to 1000 is placed at 0 and runs over
    // the far edge, so the window's start stays in view.
    const auto within = [](int position, int length, int first, int last) {
        return std::max(first, std::min(position, last - length));
    };
    const int right = window.right + gap;
    const int left = window.left - gap - size.width;
    int x = right;
    // The left is taken only when the right lacks room and the left either fits or is roomier. In
    // an area from 0 to 1000, a window from 700 to 900 and a width of 300 give 904 on the right,
    // which would end at 1204, so x becomes 396.
    if (right + size.width > area.right &&
        (left >= area.left || window.left - area.left > area.right - window.right))
        x = left;
    return {{within(x, size.width, area.left, area.right),
             within(window.top, size.height, area.top, area.bottom)},
            size};
}

VLocation cursorPosition() {
    return ui::fromQPoint(hasDisplay() ? QCursor::pos() : ui::inputState().pointer);
}

void setCursorPosition(VLocation position) {
    // Recorded even with a display, so code that reads the input state sees the new place at once.
    ui::inputState().pointer = ui::toQPoint(position);
    if (hasDisplay())
        QCursor::setPos(position.x, position.y);
}

KeyCode heldModifiers() {
    const ui::InputState& state = ui::inputState();
    // When a press opens a modal dialog, Qt keeps the release from every window.
    const bool leftButton =
        state.leftButton && (!hasDisplay() || QApplication::mouseButtons().testFlag(Qt::LeftButton));
    // The left button and Caps Lock are kept apart from the other modifiers in the input state, so
    // their bits are added here.
    return state.modifiers | (leftButton ? Key::LeftButton : 0) |
           (state.heldKeys[Key::CapsLockKey] ? Key::CapsLock : 0);
}

bool isKeyDown(KeyCode key) {
    // Shift, Ctrl and Alt are answered from the modifier bits; other keys are looked up in
    // heldKeys by their plain code.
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
    if (beepHook)
        beepHook();
    else if (hasDisplay())
        QApplication::beep();
}

BeepHook setBeepHook(BeepHook hook) {
    return std::exchange(beepHook, std::move(hook));
}

std::string browserAddress(std::string_view address) {
    return urlOf(address).toEncoded().toStdString();
}

bool openWebPage(std::string_view address) {
    return handOn(address, {"http", "https"});
}

bool openLink(std::string_view address) {
    return handOn(address, {"http", "https", "ftp", "ftps"});
}

PageOpener setPageOpener(PageOpener opener) {
    return std::exchange(pageOpener, std::move(opener));
}

HelpHook setHelpHook(HelpHook hook) {
    return std::exchange(helpHook, std::move(hook));
}

bool showHelp(int context) {
    // A copy is called, so a hook that sets another hook while it runs does not destroy itself,
    // and the result still tells whether this request had one.
    const HelpHook hook = helpHook;
    if (hook)
        hook(context);
    return hook != nullptr;
}

}  // namespace morvalen

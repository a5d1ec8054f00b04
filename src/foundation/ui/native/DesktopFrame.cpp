#include "foundation/ui/native/DesktopFrame.h"

#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <map>
#include <utility>

#include "foundation/ui/native/FrameNotices.h"

namespace morvalen::ui {
namespace {

/// Windows of one kind get frames of the same widths; a window of a fixed size gets no grip for sizing.
using FrameKind = std::pair<int, bool>;

constexpr Qt::WindowFlags shapingFlags = Qt::WindowType_Mask | Qt::FramelessWindowHint | Qt::WindowTitleHint |
                                         Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                                         Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint;

FrameKind kindOf(const QWidget& window) {
    return {(window.windowFlags() & shapingFlags).toInt(), window.minimumSize() == window.maximumSize()};
}

struct SeenFrames {
    std::map<FrameKind, QMargins> byKind;
    std::optional<QMargins> last;
};

SeenFrames& seenFrames() {
    static SeenFrames seen;
    return seen;
}

bool isFrameless(const QWidget& window) {
    return window.windowFlags().testFlag(Qt::FramelessWindowHint) || window.windowType() == Qt::Popup;
}

bool isNormal(const QWidget& window) {
    return !(window.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
}

/// A maximised frame has no border, and one that covers the whole screen no caption either.
bool fillsTheScreen(const QWidget& window) {
    const Qt::WindowStates state = window.windowState();
    return !(state & Qt::WindowMinimized) && (state & (Qt::WindowMaximized | Qt::WindowFullScreen));
}

/// Shown, and drawn by the desktop: from then on the desktop moves it only as the user asks.
bool isOnScreen(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    return window.isVisible() && handle && handle->isExposed();
}

/// The widths that the desktop gives now, once it has framed the window. An X11 window manager takes the
/// frame away while the window is hidden; a desktop that draws no frames answers 0 once the window is shown.
/// A window that was just hidden still counts as exposed until the desktop's notice of it comes, and by then
/// its frame may be gone: widths of 0 are told only by a window that is shown.
std::optional<QMargins> toldMargins(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    if (!handle || isFrameless(window))
        return isFrameless(window) ? std::optional(QMargins()) : std::nullopt;
    const QMargins margins = handle->frameMargins();
    if (isOnScreen(window) || !margins.isNull())
        return margins;
    return std::nullopt;
}

QMargins guessedMargins(const QWidget& window) {
    if (isFrameless(window))
        return {};
    const SeenFrames& seen = seenFrames();
    const auto same = seen.byKind.find(kindOf(window));
    return same != seen.byKind.end() ? same->second : seen.last.value_or(QMargins());
}

}  // namespace

QMargins DesktopFrame::margins(const QWidget& window) const {
    if (const std::optional<QMargins> told = toldMargins(window))
        return *told;
    return normalMargins(window);
}

QMargins DesktopFrame::normalMargins(const QWidget& window) const {
    if (const std::optional<QMargins> told = toldMargins(window); told && isNormal(window))
        return *told;
    // A window that the desktop has not yet shown in the normal state reads its place back as it was given.
    return seen_.value_or(assumed_.value_or(guessedMargins(window)));
}

QRect DesktopFrame::insideFor(const QWidget& window, const QRect& frame, SizeOf size) {
    const QMargins assumed = normalMargins(window);
    assumed_ = assumed;
    if (toldMargins(window) && isNormal(window) && !awaitsWidths(window)) {
        wish_.reset();
    } else {
        const SizeOf kept = wish_ ? wish_->size : SizeOf::Inside;
        wish_ = Wish{frame, assumed, size == SizeOf::Unchanged ? kept : size};
    }
    return frame.marginsRemoved(assumed);
}

std::optional<QRect> DesktopFrame::settle(const QWidget& window) {
    const std::optional<QMargins> told = toldMargins(window);
    if (!told)
        return std::nullopt;
    if (!isNormal(window)) {
        if (fillsTheScreen(window) && !told->isNull() && !isFrameless(window) && hearsFrameNotices())
            left_ = *told;
        return std::nullopt;
    }
    if (awaitsWidths(window))
        return std::nullopt;
    // An X11 window manager reparents a window a moment after it is mapped, and until then its frame reads
    // 0 wide. Taken as told, that would use up the wish, and the real widths would leave the window out of
    // place: a framed window waits for widths that are not 0. On a desktop that draws no frames the wish
    // is never used, which leaves the window as it was placed.
    if (told->isNull() && !isFrameless(window))
        return std::nullopt;
    left_.reset();
    seen_ = *told;
    if (!isFrameless(window)) {
        seenFrames().byKind[kindOf(window)] = *told;
        seenFrames().last = *told;
    }
    if (!wish_)
        return std::nullopt;
    const Wish wish = *wish_;
    if (isOnScreen(window))
        wish_.reset();
    else
        wish_->given = true;
    const QRect inside = wishedInside(window, wish, *told);
    return inside == window.geometry() ? std::nullopt : std::optional(inside);
}

std::optional<QRect> DesktopFrame::refitBeforeShow(const QWidget& window) {
    if (!wish_ || wish_->given || seen_ || toldMargins(window) || !isNormal(window))
        return std::nullopt;
    const QMargins guessed = guessedMargins(window);
    if (guessed == wish_->assumed)
        return std::nullopt;
    const QRect inside = wishedInside(window, *wish_, guessed);
    wish_->frame = inside.marginsAdded(guessed);
    wish_->assumed = guessed;
    assumed_ = guessed;
    return inside;
}

QRect DesktopFrame::wishedInside(const QWidget& window, const Wish& wish, const QMargins& widths) {
    QPoint corner = wish.frame.topLeft();
    if (wish.centred) {
        // The frame grows or shrinks about its centre, as a dialog centred by these widths would be.
        const QMargins growth = widths - wish.assumed;
        corner -= QPoint((growth.left() + growth.right()) / 2, (growth.top() + growth.bottom()) / 2);
        // A caption that was on the screen stays there.
        if (const QScreen* screen = window.screen())
            corner.setY(std::max(corner.y(), std::min(wish.frame.top(), screen->availableGeometry().top())));
    }
    // An inside that keeps its size keeps what was made of it since, as a layout may have done; so does one
    // that already has the size that the frame's widths ask for, since a desktop moves a hidden window but
    // leaves its size.
    const bool sized = wish.size == SizeOf::Inside || wish.given || wish.assumed == widths;
    const QSize size = sized ? window.size() : wish.frame.size().shrunkBy(widths);
    return {corner + QPoint(widths.left(), widths.top()), size};
}

void DesktopFrame::keepCentred() {
    if (wish_)
        wish_->centred = true;
}

bool DesktopFrame::awaitsWidths(const QWidget& window) const {
    if (!left_ || !isNormal(window) || toldMargins(window) != left_)
        return false;
    const QWindow* handle = window.windowHandle();
    return !handle || !hasToldWidthsSinceState(*handle);
}

void DesktopFrame::forget() {
    left_.reset();
    wish_.reset();
    seen_.reset();
    assumed_.reset();
}

}  // namespace morvalen::ui

// The frame that the desktop draws around a top-level window. A window's place is that of its frame, caption
// and border included, while Qt places what lies inside it. Private to the window library.
#pragma once

#include <QMargins>
#include <QRect>
#include <optional>

class QWidget;

namespace morvalen::ui {

/// What the size of a place measures: the whole window with its frame, or the inside only; or the place only
/// moves the window, which keeps its size as it was asked for before.
enum class SizeOf { Window, Inside, Unchanged };

/// One per top-level window. Under X11 the window manager tells the frame's widths only once it has framed
/// the window, which happens after the window is first shown; until then the widths of the frame that the
/// window had when it was last shown stand in, or else those of the last window of its kind, and the window
/// is moved once the desktop has told them. Without a desktop frame all widths are 0.
class DesktopFrame {
public:
    /// How wide the frame is now.
    [[nodiscard]] QMargins margins(const QWidget& window) const;
    /// How wide it is in the normal state, which is what a stored place means, whatever the state is now.
    [[nodiscard]] QMargins normalMargins(const QWidget& window) const;

    /// Where the inside of the window goes for its frame to lie at `frame` in the normal state. `size` says
    /// which size is to hold once the frame's widths are known.
    [[nodiscard]] QRect insideFor(const QWidget& window, const QRect& frame, SizeOf size);
    /// The frame that was last asked for is to keep its centre rather than its top left corner.
    void keepCentred();
    /// Learns the frame's widths once the desktop has framed the window: where its inside has to go for the
    /// frame to lie where it was last asked to, when the widths that were assumed for that were not right.
    /// Until the window is on the screen the place is given again each time it has moved: a desktop can move
    /// a window as it frames it, also one that was hidden again at once.
    [[nodiscard]] std::optional<QRect> settle(const QWidget& window);
    /// Before the window is shown: where its inside goes when its place was given on widths that were
    /// guessed, and the desktop has framed a window of its kind since. A desktop that is slow to frame a
    /// window can take the size that it had when it was shown for the one it is to keep.
    [[nodiscard]] std::optional<QRect> refitBeforeShow(const QWidget& window);
    /// After the desktop was asked for another kind of frame, the widths seen before no longer hold.
    void forget();

private:
    struct Wish {
        QRect frame;
        QMargins assumed;
        SizeOf size = SizeOf::Window;
        bool centred = false;
        /// Given once already, before the window was on the screen.
        bool given = false;
    };

    /// Where the inside goes for the frame to lie as wished, given the frame's widths.
    [[nodiscard]] static QRect wishedInside(const QWidget& window, const Wish& wish, const QMargins& widths);
    /// Whether the window is back in the normal state while its frame still reads as wide as when it filled
    /// the screen. An X11 desktop tells the normal frame's widths only after the state, and until it has, a
    /// place that the window is given or that it is to take is kept for later.
    [[nodiscard]] bool awaitsWidths(const QWidget& window) const;

    std::optional<Wish> wish_;
    std::optional<QMargins> left_;  ///< as told while maximised or full screen
    std::optional<QMargins> seen_;
    std::optional<QMargins> assumed_;
};

}  // namespace morvalen::ui

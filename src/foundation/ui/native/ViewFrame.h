// What surrounds a view's client area: border, caption, menu bar and scroll bars. Private to the window
// library. A top-level view gets its border and caption from the desktop instead.
#pragma once

#include <QWidget>
#include <functional>

#include "foundation/ui/window/VView.h"

class QMenuBar;
class QScrollBar;

namespace morvalen::ui {

enum class CaptionCommand { Minimize, Restore, Maximize, Close };

/// The buttons at the right end of a caption, which those of a maximised document have in the menu bar.
class CaptionButtons : public QWidget {
public:
    /// The buttons are so many pixels high.
    CaptionButtons(QWidget* parent, std::function<void(CaptionCommand)> chosen, int height);

    void showFor(StyleWord style, WindowState state);
};

/// Carries out a caption button's command, unless the view is gone.
void runCaptionCommand(VView* view, CaptionCommand command);

class ViewFrame : public QWidget {
public:
    static constexpr int sizingWidth = 4;
    static constexpr int captionHeight = 24;

    /// `type` is `Qt::Widget` for a view inside another.
    ViewFrame(VView& view, QWidget* parent, Qt::WindowType type, StyleWord style);

    [[nodiscard]] QWidget* client() const { return client_; }
    /// Both are made on first use.
    [[nodiscard]] QMenuBar& menuBar();
    [[nodiscard]] QScrollBar& scrollBar(bool vertical);
    /// Places the parts. Qt would put that off while the view is hidden.
    void arrange();

    void showCaption(bool shown);
    [[nodiscard]] bool hasCaption() const { return caption_; }
    void setActive(bool active);
    /// To the front of its siblings; repainted only when it was behind one of them.
    void bringToFront();
    /// Just behind that sibling. A hidden frame moves without a repaint, since it shows nothing.
    void stackBelow(QWidget& sibling);

    [[nodiscard]] WindowState state() const;
    /// `bounds` is where a view inside another is to lie while it is maximised or minimised.
    void setState(WindowState state, const QRect& bounds = {});
    [[nodiscard]] QRect normalBounds() const;
    void setNormalBounds(const QRect& bounds);
    void applySizeLimits();
    /// Runs whenever the parts have been placed or the frame has moved.
    void setPlacedCallback(std::function<void()> placed) { placed_ = std::move(placed); }

    /// Has the edges follow the mouse; with no edges, the whole frame.
    void beginDrag(Qt::Edges edges);
    /// Offers a mouse event to the drag that is under way; false when there is none.
    static bool continueDrag(const QMouseEvent& event);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    [[nodiscard]] bool has(StyleWord bits) const { return (style_ & bits) != 0; }
    [[nodiscard]] Qt::WindowFlags desktopFlags() const;
    [[nodiscard]] int borderWidth() const { return borderWidthIn(state()); }
    [[nodiscard]] int borderWidthIn(WindowState state) const;
    [[nodiscard]] QRect captionRect() const;
    [[nodiscard]] Qt::Edges edgesAt(QPoint point) const;
    void paintCaption(QPainter& painter) const;
    /// Border and caption.
    void updateDecoration();
    void moveTo(const QRect& bounds);
    void dragBy(QPoint distance);

    WindowPointer<VView> view_;
    Qt::WindowType type_;
    StyleWord style_;
    QWidget* client_;
    QMenuBar* menuBar_ = nullptr;
    QScrollBar* horizontal_ = nullptr;
    QScrollBar* vertical_ = nullptr;
    CaptionButtons* buttons_ = nullptr;
    std::function<void()> placed_;
    WindowState state_ = WindowState::Normal;
    QRect normal_;
    bool caption_;
    bool active_ = false;

    Qt::Edges dragEdges_;
    QPoint dragOrigin_;
    QRect dragStart_;
};

/// Passes the limits on to the desktop.
void applySizeLimits(QWidget& widget, const SizeLimits& limits);

}  // namespace morvalen::ui

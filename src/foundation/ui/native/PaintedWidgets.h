// The widgets that show a window's own picture, and the caret. Private to the window library.
#pragma once

#include <QAbstractButton>
#include <QWidget>

namespace morvalen::ui {

/// Marks a widget whose paint event copies its peer's surface.
class PaintedWidget {
public:
    virtual ~PaintedWidget() = default;

    /// Whether such a paint event is under way, during which Qt cannot be asked to paint.
    [[nodiscard]] static bool isPresenting();
};

class ClientWidget : public QWidget, public PaintedWidget {
public:
    explicit ClientWidget(QWidget* parent, Qt::WindowFlags flags = {});

    /// Moves the focus along Qt's tab order.
    bool moveFocus(bool forward) { return focusNextPrevChild(forward); }

protected:
    /// Tabbing into a set of radio buttons lands on the checked one.
    bool focusNextPrevChild(bool next) override;
    void paintEvent(QPaintEvent* event) override;
    /// Its picture shows the focus as the window's handlers paint it, so Qt's repaint of the whole area with
    /// all the controls in it would change nothing.
    void focusInEvent(QFocusEvent* /*event*/) override {}
    void focusOutEvent(QFocusEvent* /*event*/) override {}
};

class DrawnButtonWidget : public QAbstractButton, public PaintedWidget {
public:
    explicit DrawnButtonWidget(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int paintedState_ = -1;
};

class CaretWidget : public QWidget {
public:
    explicit CaretWidget(QWidget* parent);

protected:
    void timerEvent(QTimerEvent* event) override;
};

}  // namespace morvalen::ui

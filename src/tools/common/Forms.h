// What the windows of all tool programs need of Qt.
#pragma once

#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <functional>
#include <string_view>
#include <vector>

class QDialog;
class QPainter;

#include "platform/MessageSink.h"

namespace morvalen::tools {

/// Narrow text, which may hold a path, as Qt shows it.
[[nodiscard]] QString displayText(std::string_view text);
/// Narrow text that is no path, such as a name, as Qt shows it, and back.
[[nodiscard]] QString qtText(std::string_view text);
[[nodiscard]] std::string narrowText(const QString& text);

/// A dialog border: a caption with a close box, and no box to minimise or maximise it.
constexpr Qt::WindowFlags dialogBorder =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

/// A picture drawn on a grid of 16 by 16 units, sharp at any size.
[[nodiscard]] QIcon drawnIcon(const std::function<void(QPainter&)>& draw);

/// Restores the window when it is minimised.
void bringToFront(QWidget& window);

/// Shows the window and draws it before returning, for a notice that stands while work runs outside the
/// event loop. The desktop frames a window some time after it is shown, and only then may it be drawn.
void showDrawn(QWidget& window);

/// The caption and frame of a dialog border, by which the height of a whole window exceeds its inside.
constexpr int dialogFrameHeight = 25;

/// The inside of a window whose form gives the height of the whole window.
[[nodiscard]] constexpr int insideOfWindowHeight(int windowHeight) {
    return windowHeight - dialogFrameHeight;
}

/// Fixes the window's inside at the size that its form was drawn with: without caption, frame and menu bar,
/// with the status bar. A width of 0 keeps the width that the layout asks for. A layout that needs more room
/// than the form had gets it, so that no text is cut.
void setClientSize(QWidget& window, QSize client);

/// The height in pixels of the face that a form has unless it names another.
constexpr int formPixels = 11;
/// The face in which the tool programs' forms were drawn, at that height in pixels.
[[nodiscard]] QFont formFont(int pixels);

/// The row height of a string grid whose lines are in `font`: the form's `formHeight` when a line holds the
/// face whole in it, with the marks above Å, Ä and Ö and the grid line below, else the least that does.
[[nodiscard]] int gridRowHeight(const QFont& font, int formHeight);

/// A block of a form whose widgets stand at the places that the form gives them, in the form's pixels, each
/// at the size it asks for. On one line a widget that the one before would overlap moves right just past it,
/// and a line that then runs past the block's right edge moves back left into the room it has, so that no
/// text is covered or cut.
class FormPlaces : public QLayout {
public:
    /// `origin` is the form's place of the block's top-left corner.
    explicit FormPlaces(QPoint origin);
    ~FormPlaces() override;

    /// Puts the widget at the form's place `at`.
    void place(QWidget* widget, QPoint at);

    void addItem(QLayoutItem* item) override;
    [[nodiscard]] int count() const override;
    [[nodiscard]] QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    struct Place {
        QLayoutItem* item = nullptr;
        QPoint at;
    };
    /// The blank pixels that keep two widgets of a line apart when one had to move.
    static constexpr int Gap = 3;

    /// The shown items by lines, top to bottom, each line left to right.
    [[nodiscard]] std::vector<std::vector<std::size_t>> lines() const;
    /// Each item's place inside a block that is `width` wide (no limit when 0), after the moves that keep a
    /// line's widgets apart and inside it.
    [[nodiscard]] std::vector<QRect> arranged(int width) const;

    QPoint origin_;
    std::vector<Place> places_;
};

/// The inside of a dialog of `size` as it opens: in the middle of `around`, moved no more than it takes for
/// its frame, `frame` wider than the inside, to lie on `screen`, caption first.
[[nodiscard]] QRect dialogPlace(QSize size, const QRect& around, const QMargins& frame, const QRect& screen);

/// From now on each dialog that shows, unless its own code has placed it, opens at `dialogPlace` around its
/// owner, or around the screen when it has none.
void keepDialogsCentred();
/// The dialog opens in the middle of the screen whatever its owner, as some forms ask.
void centreOnTheScreenWhenShown(QDialog& dialog);

/// Places a main window of a tool program in the middle of its screen, as it opens.
void centreOnScreen(QWidget& window);

/// A one-line label that shortens a text too long for it, and never widens its window.
class PathLabel : public QLabel {
public:
    PathLabel();

protected:
    void paintEvent(QPaintEvent* event) override;
};

/// While it lives, the libraries' messages are shown as boxes.
class ToolApplication : public QApplication, private MessageSink {
public:
    ToolApplication(int& argc, char** argv, std::string_view title);
    ~ToolApplication() override;

private:
    Answer show(const UserMessage& message) override;

    MessageSink* previousSink_;
};

}  // namespace morvalen::tools

// Small pieces that the tool programs' dialogs share: a date field, a caption that is never cut, an
// hourglass, and an instrument list that pages through the session's filter.
#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QFont>
#include <QLineEdit>
#include <string>
#include <string_view>

namespace morvalen::tools {

class TKessaDB;
class TSmartListBox;

/// A date field "yyyy-mm-dd" with its blanks shown.
class DateEdit : public QLineEdit {
public:
    DateEdit();
    [[nodiscard]] std::string value() const;
    void setValue(std::string_view date);
    /// Empty or with a blank left in it.
    [[nodiscard]] bool isBlank() const;

protected:
    // A click or the focus in an empty field puts the caret at its start, where typing begins.
    void focusInEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void caretToStartWhenEmpty();
};

/// The fixed-pitch face in which list lines line up.
[[nodiscard]] QFont listFont();
/// Shows a list's lines in that face. The tool programs' application gives the lines of every list room for
/// the marks above Å, Ä and Ö.
void useListFont(QAbstractItemView& list);

/// Sets the caption, and widens the window so that its title bar shows the caption whole.
void setCaption(QWidget& window, std::string_view caption);

/// Has the button's shortcut click it as the key goes down. Qt clicks it a moment later, and keys typed at
/// once after the shortcut would miss the field that the click gives the focus to.
void clickAtOnce(QAbstractButton& button);

/// An hourglass while it lives.
class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
};

/// Feeds a list of all instruments from the session's filter, in name order. A step to a neighbour is
/// cheaper for the session than a jump, so the pager remembers where the filter stands.
class FilterPaging {
public:
    void connect(TSmartListBox& box, TKessaDB*& session);
    /// The code of the list's current row, read from the row itself: names need not be unique.
    [[nodiscard]] std::string currentCode(TSmartListBox& box);
    void restart() { last_ = 0; }

private:
    void gotoRow(int row);

    TKessaDB** session_ = nullptr;
    int last_ = 0;
};

}  // namespace morvalen::tools

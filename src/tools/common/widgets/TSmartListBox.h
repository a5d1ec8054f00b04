// A list of up to 65535 items that holds one page: the owner keeps the list and hands over the texts of a
// page, an item or a search on request. Typing searches; keys and the scroll bar page; with MultiSelect,
// items are marked by their numbers.
#pragma once

#include <QColor>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QScrollBar;

namespace morvalen::tools {

enum class TSmartListBoxStatus { slbOk, slbNotFound, slbError };

/// Items count from 1, rows from 0; the current item is the selected row + Top.
class TSmartListBox : public QWidget {
public:
    static constexpr int MaxItems = 65535;
    enum class CharCase { Normal, Upper, Lower };

    explicit TSmartListBox(QWidget* parent = nullptr);
    ~TSmartListBox() override;

    // The owner's side. Each is optional; what needs a missing one does nothing.
    /// Moves the owner's cursor to the item.
    std::function<void(int index)> OnGoto;
    /// The text of the item at the owner's cursor.
    std::function<void(std::string& item)> OnGetItem;
    /// Up to `count` texts from the owner's cursor on.
    std::function<void(std::vector<std::string>& names, int count)> OnGetNames;
    /// Moves the owner's cursor to the first item that starts with the text.
    std::function<void(const std::string& text, int& newIndex, TSmartListBoxStatus& status)> OnSearch;
    /// Deletes the item; false when it was not.
    std::function<bool(int index)> OnDeleteItem;
    std::function<void(bool marked, int index, int markCount)> OnSelect;
    std::function<void()> OnChange;

    void setMultiSelect(bool on) { multiSelect_ = on; }
    [[nodiscard]] bool multiSelect() const { return multiSelect_; }
    void setSelectColor(QColor color) { selectColor_ = color; }
    void setCharCase(CharCase charCase) { charCase_ = charCase; }
    /// Searched at the first showing, or at once after it; an empty text is ignored.
    void setDefaultItem(const std::string& text);
    [[nodiscard]] const std::string& defaultItem() const { return defaultItem_; }
    /// How many rows the list shows; fixed once it is first shown.
    void setVisibleRows(int rows);

    void SetCount(int count);
    void GotoItem(int index);
    void SetRedraw(bool on);
    [[nodiscard]] int CurrentIndex() const;
    [[nodiscard]] std::string CurrentText() const;
    [[nodiscard]] bool IsMarked(int index) const;
    void SetMark(int index, bool on);
    void ClearMarks();
    bool DeleteCurrent();
    void FocusSearch();
    void RefreshPage();
    bool Search(const std::string& text);

    [[nodiscard]] int ItemCount() const { return itemCount_; }
    [[nodiscard]] int Top() const { return top_; }
    [[nodiscard]] int Rows() const { return rows_; }
    [[nodiscard]] int MarkCount() const { return markCount_; }
    [[nodiscard]] int Anchor() const { return anchor_; }
    /// The texts of the page as it stands.
    [[nodiscard]] std::vector<std::string> PageTexts() const;

    [[nodiscard]] QLineEdit& searchEdit() const { return *edit_; }
    [[nodiscard]] QListWidget& listWidget() const { return *list_; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Move { LineUp, LineDown, PageUp, PageDown, Home, End, Position };

    void firstPaint();
    void scroll(Move move, int position, bool extend);
    void lineUp(bool extend);
    void lineDown(bool extend);
    void markRange(int first, int last);
    void selectRow(int row, bool notify = true);
    void reloadPage();
    void updateScrollBar();
    void applyMark(int index);
    void toggleMark(bool extend, bool advance);
    void markDirectly(int index);
    [[nodiscard]] bool canMove() const;
    [[nodiscard]] bool canReload() const;
    [[nodiscard]] int currentRow() const;
    bool keyPressed(int key, Qt::KeyboardModifiers modifiers);
    void released(Qt::KeyboardModifiers modifiers);

    [[nodiscard]] QListWidgetItem* makeRow(const std::string& text) const;

    QListWidget* list_;
    QScrollBar* scrollBar_;
    QLineEdit* edit_;
    bool multiSelect_ = false;
    QColor selectColor_{128, 128, 0};
    CharCase charCase_ = CharCase::Normal;
    std::string defaultItem_;
    int itemCount_ = 0;
    int top_ = 1;
    int rows_ = 12;
    int rowHeight_ = 0;
    std::vector<unsigned char> marks_ = std::vector<unsigned char>(MaxItems + 1);
    int markCount_ = 0;
    int anchor_ = 0;
    int lastCurrent_ = 0;
    std::string lastSearch_;
    std::string lastText_;
    bool redraw_ = false;
    bool firstPaint_ = true;
};

}  // namespace morvalen::tools

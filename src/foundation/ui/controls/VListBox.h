// List boxes and combo boxes.
#pragma once

#include <span>

#include "foundation/ui/controls/VControl.h"

namespace morvalen {

/// An index of -1 is no item; asking for the text of an item that is not there gives an empty one.
class VListBox : public VControl {
public:
    V_CLASS(VListBox, VControl);

    /// What `fillFromDirectory` lists.
    enum Listing { Files = 1, Folders = 4 };

    VListBox() = default;
    VListBox(const VFrame& frame, VWindow* parent, StyleWord style = Style::Border) {
        create(frame, parent, style);
    }
    VListBox(ControlId id, VWindow* parent) { bindDialogItem(id, parent); }

    /// Each gets `selectedIndex`.
    void setCallbacks(VCallback<int> selected, VCallback<int> doubleClicked = {});
    void clearCallbacks() { setCallbacks({}); }
    /// Also when the item clicked was already selected, where `selected` is not called.
    void setClickCallback(VCallback<int> clicked) { clicked_ = std::move(clicked); }

    /// At the end, or in a sorted list at its place. Returns the index.
    int addText(std::string_view text);
    /// At the index even in a sorted list; -1 appends. Returns the index.
    int insertText(std::string_view text, int index);
    /// Replaces all the items, sorted if the list is. This is the way to fill a long list.
    void setItems(std::span<const std::string> texts);
    void deleteItem(int index);
    void clear() { setItems({}); }
    /// Replaces the items by the names that match a path with wildcards, and folders as "[name]". Returns
    /// their number.
    int fillFromDirectory(std::string_view pattern, int listing = Files);

    [[nodiscard]] int count() const;
    [[nodiscard]] std::string itemText(int index) const;
    void setItemText(int index, std::string_view text);
    /// The first item that equals, or begins with, the text; case does not count.
    [[nodiscard]] int findExact(std::string_view text) const;
    [[nodiscard]] int findPrefix(std::string_view text) const;

    /// The first one, when several are selected.
    [[nodiscard]] int selectedIndex() const;
    [[nodiscard]] std::string selectedText() const { return itemText(selectedIndex()); }
    /// Scrolls the item into view; -1 selects none. A list with multiple selection adds it to the selection.
    void selectIndex(int index);

    /// The item that has the focus frame.
    [[nodiscard]] int caretIndex() const;
    void setCaretIndex(int index);
    [[nodiscard]] int topIndex() const;
    void setTopIndex(int index);
    /// Where the tabs of an item lead, in quarters of a character.
    void setTabStops(std::vector<int> stops);
    /// Lets the items flow into columns of so many pixels, side by side; such a list scrolls sideways only.
    void setColumnWidth(int pixels);
    /// Keeps one column, of so many pixels, that scrolls sideways when it is wider than the list and down
    /// when its lines do not fit; 0 makes it as wide as the list again.
    void setHorizontalExtent(int pixels);
    /// How far the lines are scrolled sideways, in pixels; 0 shows their left edge.
    [[nodiscard]] int horizontalScroll() const;
    void setHorizontalScroll(int pixels);

    [[nodiscard]] VSize textSize(int columns, int rows) const override;
    /// The width at which a list of one column gives the text of its lines so many pixels at its present
    /// height: the frame and the margins around them, and the scroll bar when the lines do not fit.
    [[nodiscard]] int widthForText(int pixels) const;

protected:
    void makeWidgets(ui::Peer& peer) override;
    void finishCreation() override;
    /// These run the callbacks.
    virtual void selectionChanged() { selected_.call(selectedIndex()); }
    virtual void itemDoubleClicked() { doubleClicked_.call(selectedIndex()); }

private:
    VCallback<int> selected_;
    VCallback<int> doubleClicked_;
    VCallback<int> clicked_;
};

class VMultiListBox : public VListBox {
public:
    V_CLASS(VMultiListBox, VListBox);

    VMultiListBox() = default;
    VMultiListBox(const VFrame& frame, VWindow* parent, StyleWord style = Style::Border) {
        create(frame, parent, style);
    }
    VMultiListBox(ControlId id, VWindow* parent) : VListBox(id, parent) {}

    using VListBox::selectedIndex;
    using VListBox::selectedText;
    /// In the order of the list.
    [[nodiscard]] std::vector<int> selectedIndexes() const;
    /// Of the n-th selected item.
    [[nodiscard]] int selectedIndex(int n) const;
    [[nodiscard]] std::string selectedText(int n) const { return itemText(selectedIndex(n)); }
    [[nodiscard]] int selectedCount() const { return static_cast<int>(selectedIndexes().size()); }
    [[nodiscard]] bool isSelected(int index) const;

    /// None of these scrolls the list.
    void setSelected(int index, bool selected);
    void deselect(int index) { setSelected(index, false); }
    void selectAll(bool selected = true);
    /// Selects these and no others. This is the way to select many.
    void setSelection(std::vector<int> indexes);

protected:
    void makeWidgets(ui::Peer& peer) override;
};

/// `getText` and `setText` concern its field.
class VComboBox : public VListBox {
public:
    V_CLASS(VComboBox, VListBox);

    VComboBox() = default;
    /// The height of the frame does not count.
    VComboBox(const VFrame& frame, VWindow* parent, StyleWord style = Style::DropDownList) {
        create(frame, parent, style);
    }
    VComboBox(ControlId id, VWindow* parent) : VListBox(id, parent) {}

    [[nodiscard]] bool isDropped() const;

protected:
    void makeWidgets(ui::Peer& peer) override;
};

}  // namespace morvalen

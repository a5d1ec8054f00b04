/*
 * Drives a Qt list view or combo box through one set of methods. Each call looks up which of the
 * two widgets the window has, and its item model, and with neither it generally does nothing or
 * gives an empty result. Changes by the program run inside `quietly`, which raises a counter on
 * the model; the selection handler connected in `finishCreation` stays silent while that counter
 * is not zero. Changes of the items go through `changeItems` as well, so that a combo box keeps
 * its choice and its typed text.
 */
#include "foundation/ui/controls/VListBox.h"

#include <QComboBox>
#include <QScrollBar>
#include <algorithm>
#include <ranges>

#include "foundation/ui/native/ControlWidgets.h"
#include "foundation/ui/native/Look.h"
#include "foundation/ui/native/Peer.h"
#include "foundation/ui/window/QtText.h"
#include "platform/File.h"
#include "platform/Path.h"
#include "platform/TextCase.h"

namespace morvalen {
namespace {

ui::ListWidget* listOf(const VWindow& window) {
    return ui::widgetOf<ui::ListWidget>(window);
}

QComboBox* comboOf(const VWindow& window) {
    return ui::widgetOf<QComboBox>(window);
}

// The cast is unchecked, so the model of either widget has to be a `ui::ListItems`. Null when the
// window has neither widget.
ui::ListItems* itemsOf(const VWindow& window) {
    QAbstractItemModel* model = listOf(window)    ? listOf(window)->model()
                                : comboOf(window) ? comboOf(window)->model()
                                                  : nullptr;
    return static_cast<ui::ListItems*>(model);
}

/// Runs a change of the program's, of which the callbacks do not hear.
template <class Change>
void quietly(const VWindow& window, Change change) {
    if (ui::ListItems* items = itemsOf(window)) {
        // A count and not a flag, so that a change made inside another one does not end the
        // silence early.
        ++items->quiet;
        change(*items);
        --items->quiet;
    }
}

/// The same for a change of the items, after which Qt would otherwise choose one of them by itself.
template <class Change>
void changeItems(VListBox& box, Change change) {
    quietly(box, [&](ui::ListItems& items) {
        QComboBox* combo = comboOf(box);
        // A persistent index follows its item. With item 2 selected, an insertion at 0 turns its
        // row into 3; if the item is removed or the whole list replaced, the index becomes invalid
        // and its row -1.
        const QPersistentModelIndex selected = items.index(box.selectedIndex());
        // Read before the change, because choosing an item, or none, overwrites the edit field.
        const QString typed = combo && combo->isEditable() ? combo->currentText() : QString();
        change(items);
        if (combo)
            combo->setCurrentIndex(selected.row());
        // With no item left to select, the call above has emptied the field, so the user's text is
        // put back.
        if (combo && combo->isEditable() && !selected.isValid())
            combo->setEditText(typed);
    });
}

template <class Test>
int findItem(const VListBox& box, Test test) {
    for (int index = 0; index < box.count(); ++index)
        if (test(box.itemText(index)))
            return index;
    return -1;
}

}  // namespace

void VListBox::makeWidgets(ui::Peer& peer) {
    peer.setWidgets(new ui::ListWidget(peer.container(), style(), false));
}

void VListBox::finishCreation() {
    if (QComboBox* combo = comboOf(*this)) {
        // Qt emits `activated` for a choice by the user only, so this needs no test of the
        // counter.
        QObject::connect(combo, &QComboBox::activated, peer(), [this] { selectionChanged(); });
    } else if (ui::ListWidget* list = listOf(*this)) {
        // This signal also comes when the program changes the selection, hence the test of
        // `quiet`. The peer is the context object, so the connection ends with it.
        QObject::connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, peer(), [this] {
            if (itemsOf(*this)->quiet == 0)
                selectionChanged();
        });
        QObject::connect(list, &QListView::doubleClicked, peer(), [this] { itemDoubleClicked(); });
        QObject::connect(list, &QListView::clicked, peer(), [this] { clicked_.call(selectedIndex()); });
    }
    // Mouse events that the control leaves unused do not travel on to the parent widget.
    peer()->outer()->setAttribute(Qt::WA_NoMousePropagation);
    VControl::finishCreation();
}

void VListBox::setCallbacks(VCallback<int> selected, VCallback<int> doubleClicked) {
    selected_ = std::move(selected);
    doubleClicked_ = std::move(doubleClicked);
}

int VListBox::addText(std::string_view text) {
    if (!itemsOf(*this) || !itemsOf(*this)->sorted)
        return insertText(text, -1);
    const auto indexes = std::views::iota(0, count());
    // A binary search, which relies on the items being in collating order; inserting at a chosen
    // index or renaming an item can break that. Equal texts count as before the new one, so adding
    // "Birch" to "Ash", "Birch", "Oak" gives 2, after its equal.
    const auto place =
        std::ranges::partition_point(indexes, [&](int index) { return collate(itemText(index), text) <= 0; });
    return insertText(text, static_cast<int>(place - indexes.begin()));
}

int VListBox::insertText(std::string_view text, int index) {
    // An index outside the list appends: with three items, both -1 and 7 become 3.
    if (index < 0 || index > count())
        index = count();
    changeItems(*this, [&](ui::ListItems& items) {
        // The row is empty until the next statement fills it. Both steps belong to one quiet
        // change, so no callback sees the blank item.
        items.insertRow(index);
        items.setData(items.index(index), ui::toQString(text));
    });
    return itemsOf(*this) ? index : -1;
}

void VListBox::setItems(std::span<const std::string> texts) {
    changeItems(*this, [&](ui::ListItems& items) {
        // Views are sorted instead of strings, which saves copying the texts. The sort is stable,
        // so items that collate as equal keep the order in which they were given.
        std::vector<std::string_view> ordered(texts.begin(), texts.end());
        if (items.sorted)
            std::ranges::stable_sort(ordered, CollatesBefore());
        QStringList converted;
        std::ranges::transform(ordered, std::back_inserter(converted), ui::toQString);
        // One reset of the model in place of one change per row, which is what makes this fast for
        // long lists. A reset also drops the selection.
        items.setStringList(converted);
    });
}

void VListBox::deleteItem(int index) {
    if (index < 0 || index >= count())
        return;
    changeItems(*this, [&](ui::ListItems& items) {
        // Qt would pass the selection on to the neighbour.
        ui::ListWidget* list = listOf(*this);
        // Only a list view has a caret of its own; for a combo box `changeItems` does all that is
        // needed.
        const bool current = list && caretIndex() == index;
        if (current)
            setCaretIndex(-1);
        items.removeRow(index);
        // The caret goes to the item that moved into the gap, or to the new last one, without
        // selecting it. Deleting index 4 of five items gives min(4, 3) = 3; deleting the only item
        // gives -1, which is no caret.
        if (current)
            list->selectionModel()->setCurrentIndex(items.index(std::min(index, count() - 1)),
                                                    QItemSelectionModel::NoUpdate);
    });
}

int VListBox::fillFromDirectory(std::string_view pattern, int listing) {
    // A pattern without a folder means the current one, and one without a name means all names, so
    // "*.txt" lists from "." and "data/" matches "*".
    const std::string_view folder = path::folderOf(pattern).empty() ? "." : path::folderOf(pattern);
    const std::string_view names = path::fileName(pattern).empty() ? "*" : path::fileName(pattern);
    std::vector<std::string> found;
    if (listing & Files)
        found = files::list(folder, names);
    // The wildcards do not apply to folders. They follow the files here, but a sorted list mixes
    // the two when `setItems` orders them.
    if (listing & Folders)
        for (const std::string& name : files::listFolders(folder))
            found.push_back('[' + name + ']');
    setItems(found);
    return count();
}

int VListBox::count() const {
    return itemsOf(*this) ? itemsOf(*this)->rowCount() : 0;
}

std::string VListBox::itemText(int index) const {
    const ui::ListItems* items = itemsOf(*this);
    // An index that is not in the list gives an invalid model index, whose data converts to an
    // empty string.
    return items ? ui::fromQString(items->index(index).data().toString()) : std::string();
}

void VListBox::setItemText(int index, std::string_view text) {
    quietly(*this, [&](ui::ListItems& items) { items.setData(items.index(index), ui::toQString(text)); });
}

int VListBox::findExact(std::string_view text) const {
    return findItem(*this, [&](std::string_view item) { return equalNoCase(item, text); });
}

int VListBox::findPrefix(std::string_view text) const {
    return findItem(*this, [&](std::string_view item) { return startsWithNoCase(item, text); });
}

int VListBox::selectedIndex() const {
    if (const QComboBox* combo = comboOf(*this))
        return combo->currentIndex();
    int first = -1;
    // The ranges stand in the order in which they were selected, not in that of the list, so the
    // lowest top is searched for: 7 to 9 followed by 2 to 3 gives 2.
    if (const ui::ListWidget* list = listOf(*this))
        for (const QItemSelectionRange& range : list->selectionModel()->selection())
            if (range.isValid() && (first < 0 || range.top() < first))
                first = range.top();
    return first;
}

void VListBox::selectIndex(int index) {
    quietly(*this, [&](ui::ListItems& items) {
        const QModelIndex item = items.index(index);
        ui::ListWidget* list = listOf(*this);
        if (!list) {
            comboOf(*this)->setCurrentIndex(item.row());
            return;
        }
        // The `Select` below only adds to the selection, so a single-selection list must drop its
        // old item first. An index of -1 clears either kind of list.
        if (!item.isValid() || list->selectionMode() == QListView::SingleSelection)
            list->clearSelection();
        list->selectionModel()->setCurrentIndex(item, QItemSelectionModel::Select);
        list->scrollTo(item);
    });
}

int VListBox::caretIndex() const {
    // A combo box has no separate caret, so its selected item stands in.
    return listOf(*this) ? listOf(*this)->currentIndex().row() : selectedIndex();
}

void VListBox::setCaretIndex(int index) {
    if (ui::ListWidget* list = listOf(*this))
        list->selectionModel()->setCurrentIndex(itemsOf(*this)->index(index), QItemSelectionModel::NoUpdate);
}

int VListBox::topIndex() const {
    // The item under the top left corner of the viewport. An empty list has none there, and its
    // row of -1 is raised to 0.
    return listOf(*this) ? std::max(0, listOf(*this)->indexAt({0, 0}).row()) : 0;
}

void VListBox::setTopIndex(int index) {
    if (ui::ListWidget* list = listOf(*this))
        list->scrollTo(itemsOf(*this)->index(index), QListView::PositionAtTop);
}

void VListBox::setTabStops(std::vector<int> stops) {
    if (ui::ListWidget* list = listOf(*this)) {
        list->tabStops = std::move(stops);
        list->viewport()->update();
    }
}

namespace {

// Shared by the two setters below. Lines wrap into further columns only when `flows` is set and
// the width is positive, so 0 always returns to one column.
void setItemWidth(const VListBox& box, int pixels, bool flows) {
    if (ui::ListWidget* list = listOf(box)) {
        list->columnWidth = pixels;
        list->setWrapping(flows && pixels > 0);
        list->setResizeMode(QListView::Adjust);
        // Setting `columnWidth` is a plain assignment, so the new layout is asked for here.
        list->doItemsLayout();
    }
}

}  // namespace

void VListBox::setColumnWidth(int pixels) {
    setItemWidth(*this, pixels, true);
}

void VListBox::setHorizontalExtent(int pixels) {
    setItemWidth(*this, pixels, false);
}

int VListBox::horizontalScroll() const {
    const ui::ListWidget* list = listOf(*this);
    return list ? list->horizontalScrollBar()->value() : 0;
}

void VListBox::setHorizontalScroll(int pixels) {
    if (ui::ListWidget* list = listOf(*this))
        list->horizontalScrollBar()->setValue(pixels);
}

VSize VListBox::textSize(int columns, int rows) const {
    const VSize character = getCharSize();
    // With characters of 8 by 16, 20 columns and 5 rows need 160 + 10 pixels plus the scroll bar
    // in width, and 5 * 20 + 2 = 102 in height.
    return {columns * character.width + ui::look::scrollBarWidth + 10, rows * (character.height + 4) + 2};
}

int VListBox::widthForText(int pixels) const {
    const ui::ListWidget* list = listOf(*this);
    if (!list)
        return pixels;
    // Worked out rather than read from the scroll bar, which Qt shows or hides only when it lays the
    // lines out again, after this call.
    const int frame = 2 * list->frameWidth();
    // Takes every line to be as high as the first. An empty list has no first row to measure,
    // hence the test.
    const int lines = count() > 0 ? count() * list->sizeHintForRow(0) : 0;
    // Ten lines of 18 pixels make 180; in a list 150 high with a frame of 2 in all, 180 > 148, so
    // room for the bar is added.
    const int bar = lines > getSize().height - frame ? list->verticalScrollBar()->sizeHint().width() : 0;
    return pixels + 2 * ui::ListWidget::textMargin + frame + bar;
}

void VMultiListBox::makeWidgets(ui::Peer& peer) {
    peer.setWidgets(new ui::ListWidget(peer.container(), style(), true));
}

std::vector<int> VMultiListBox::selectedIndexes() const {
    std::vector<int> indexes;
    if (const ui::ListWidget* list = listOf(*this))
        for (const QModelIndex& item : list->selectionModel()->selectedIndexes())
            indexes.push_back(item.row());
    // Qt gives the selected items in no fixed order, while callers are promised that of the list.
    std::ranges::sort(indexes);
    return indexes;
}

int VMultiListBox::selectedIndex(int n) const {
    // The whole selection is collected and sorted anew on each call, so a loop over many items
    // does better with `selectedIndexes`. An `n` out of range gives -1.
    const std::vector<int> indexes = selectedIndexes();
    return n >= 0 && n < std::ssize(indexes) ? indexes[n] : -1;
}

bool VMultiListBox::isSelected(int index) const {
    return listOf(*this) && listOf(*this)->selectionModel()->isSelected(itemsOf(*this)->index(index));
}

void VMultiListBox::setSelected(int index, bool selected) {
    quietly(*this, [&](ui::ListItems& items) {
        // Uses `select` and not `setCurrentIndex`, so the caret stays where it is.
        if (ui::ListWidget* list = listOf(*this))
            list->selectionModel()->select(
                items.index(index), selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect);
    });
}

void VMultiListBox::selectAll(bool selected) {
    quietly(*this, [&](ui::ListItems&) {
        if (ui::ListWidget* list = listOf(*this))
            selected ? list->selectAll() : list->clearSelection();
    });
}

void VMultiListBox::setSelection(std::vector<int> indexes) {
    std::ranges::sort(indexes);
    quietly(*this, [&](ui::ListItems& items) {
        QItemSelection runs;
        // Joins neighbours into runs, which needs the sorted order. Duplicates are absorbed by the
        // `<=`: 2, 3, 3, 4, 8 becomes 2 to 4 and 8 to 8.
        for (auto first = indexes.begin(); first != indexes.end();) {
            auto last = first;
            while (last + 1 != indexes.end() && last[1] <= *last + 1)
                ++last;
            runs.select(items.index(*first), items.index(*last));
            first = last + 1;
        }
        // Qt compares every old run with every new one, unless there are no old ones.
        listOf(*this)->clearSelection();
        listOf(*this)->selectionModel()->select(runs, QItemSelectionModel::Select);
    });
}

void VComboBox::makeWidgets(ui::Peer& peer) {
    QComboBox* combo = ui::makeComboBox(peer.container(), style());
    // Caps the widget at its natural height, so a taller frame does not stretch the field.
    combo->setMaximumHeight(combo->sizeHint().height());
    peer.setWidgets(combo);
}

bool VComboBox::isDropped() const {
    return comboOf(*this) && comboOf(*this)->view()->isVisible();
}

}  // namespace morvalen

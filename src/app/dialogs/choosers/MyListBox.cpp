/*
 * Reads the instruments of the database as pairs of name and code, and narrows them down to those
 * that begin with the search text. Typing in the list only edits the search field, whose change
 * callback leads to searchChanged and showMatches. These rebuild shown_, which points into items_
 * and runs parallel to the rows of the list box, so a row number serves as an index into shown_.
 */
#include "app/dialogs/choosers/MyListBox.h"

#include <algorithm>
#include <memory>

#include "app/host/AppContext.h"
#include "database/Qxdll.h"
#include "database/session/QXDatabase.h"
#include "platform/TextCase.h"

namespace morvalen {

std::vector<NamedItem> allInstruments() {
    const int session = appContext().session();
    KessaDBResync(session);
    KessaDBFilterStart(session);
    const std::unique_ptr<DB::DBTable> table(KessaDBFilterGetAllNames(session));
    if (!table)
        return {};

    const bool codeMode = appContext().database().inCodeMode();
    std::vector<NamedItem> items;
    for (const DB::DBRow& row : *table) {
        const std::string& name = row[0].text();
        const std::string& code = row[1].text();
        // An instrument without a name is listed under its code, so that its row is not blank.
        items.push_back({codeMode || name.empty() ? code : name, code});
    }
    // Stable, so that instruments of the same name keep the order of the table.
    std::ranges::stable_sort(items, CollatesBefore{}, &NamedItem::name);
    return items;
}

std::string capitalise(VEditLine& field) {
    const std::string typed = field.getText();
    const std::string capitals = toUpper(typed);
    if (capitals != typed) {
        const TextRange caret = field.selection();
        // Quietly, since searchChanged calls this from the field's own change callback.
        field.setTextQuietly(capitals);
        field.setSelection(caret.start, caret.end);
    }
    return capitals;
}

MyListBox::MyListBox(ControlId id, ControlId searchId, VWindow* dialog)
    : VListBox(id, dialog), search_(searchId, dialog, *this) {
    search_.setChangeCallback([this] { searchChanged(); });
}

void MyListBox::setInstruments(std::vector<NamedItem> items) {
    // This leaves the pointers in shown_ dangling until showMatches rebuilds them, so nothing may
    // come between the two.
    items_ = std::move(items);
    showMatches();
}

std::string MyListBox::selectedCode() const {
    const int index = selectedIndex();
    return index < 0 ? std::string() : shown_[index]->code;
}

bool MyListBox::selectCode(std::string_view code) {
    // Only the rows that match the search text are looked through.
    const auto found = std::ranges::find(shown_, code, &NamedItem::code);
    return found != shown_.end() && selectInMiddle(static_cast<int>(found - shown_.begin()));
}

bool MyListBox::selectName(std::string_view prefix) {
    return selectInMiddle(findPrefix(prefix));
}

// With "VOL" in the search field, Backspace leaves "VO", a full stop leaves nothing and "V" gives
// "VOLV". Other keys keep their meaning in a list.
bool MyListBox::keyDown(KeyCode key, char character) {
    std::string wanted = search_.getText();
    if (plainKey(key) == Key::Backspace)
        wanted.resize(wanted.empty() ? 0 : wanted.size() - 1);
    else if (character == '.')
        wanted.clear();
    else if (static_cast<unsigned char>(character) >= ' ' && character != '\x7F' && !(key & Key::Ctrl))
        wanted += character;
    else
        return VListBox::keyDown(key, character);
    search_.setText(wanted);
    return true;
}

bool MyListBox::SearchField::keyDown(KeyCode key, char character) {
    switch (shortcutOf(key)) {
    case Key::Up: list_.moveSelection(-1); return true;
    case Key::Down: list_.moveSelection(1); return true;
    case Key::PageUp: list_.moveSelection(-list_.visibleLines()); return true;
    case Key::PageDown: list_.moveSelection(list_.visibleLines()); return true;
    default: return VEditLine::keyDown(key, character);
    }
}

void MyListBox::searchChanged() {
    capitalise(search_);
    showMatches();
    // Enter then takes the first match.
    moveSelection(0);
}

void MyListBox::showMatches() {
    const std::string wanted = search_.getText();
    std::vector<std::string> names;
    shown_.clear();
    for (const NamedItem& item : items_) {
        // An empty search text matches every name.
        if (startsWithNoCase(item.name, wanted)) {
            shown_.push_back(&item);
            names.push_back(item.name);
        }
    }
    setItems(names);
}

bool MyListBox::selectInMiddle(int index) {
    if (index < 0)
        return false;
    selectIndex(index);
    // Half a page above the item: item 20 with 9 visible lines puts 16 at the top, and item 2
    // stops at 0.
    setTopIndex(std::max(0, index - visibleLines() / 2));
    return true;
}

void MyListBox::moveSelection(int steps) {
    if (shown_.empty())
        return;
    // Without a selection the index is negative, so 0 steps select the first row.
    selectIndex(std::clamp(selectedIndex() + steps, 0, count() - 1));
    selectionChanged();
}

int MyListBox::visibleLines() const {
    // The difference between two lines and one leaves out any height that does not depend on the
    // number of lines.
    const int lineHeight = textSize(1, 2).height - textSize(1, 1).height;
    return std::max(1, getSize().height / std::max(1, lineHeight));
}

}  // namespace morvalen

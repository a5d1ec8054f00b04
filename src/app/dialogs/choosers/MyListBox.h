// A list of instruments that a search field narrows down.
#pragma once

#include <string>
#include <vector>

#include "foundation/ui/controls/VEditBox.h"
#include "foundation/ui/controls/VListBox.h"

namespace morvalen {

struct NamedItem {
    std::string name;
    std::string code;
};

/// Every instrument of the database, in the order of the names. In code mode the name is the code.
[[nodiscard]] std::vector<NamedItem> allInstruments();

/// Turns what is typed in a search field into capitals, and answers it.
std::string capitalise(VEditLine& field);

/// It shows the names that begin with the search text, and keeps each one's code, since names are not unique.
/// Typing in the list edits the search text; a full stop clears it.
class MyListBox : public VListBox {
public:
    V_CLASS(MyListBox, VListBox);

    MyListBox(ControlId id, ControlId searchId, VWindow* dialog);

    /// They are shown in the order given.
    void setInstruments(std::vector<NamedItem> items);

    /// Empty without a selection.
    [[nodiscard]] std::string selectedCode() const;
    /// These scroll the item towards the middle; false when it is not shown.
    bool selectCode(std::string_view code);
    bool selectName(std::string_view prefix);

    [[nodiscard]] VEditLine& searchField() { return search_; }

    bool keyDown(KeyCode key, char character) override;

private:
    /// Its arrow keys move the list's selection.
    class SearchField : public VEditLine {
    public:
        SearchField(ControlId id, VWindow* dialog, MyListBox& list) : VEditLine(id, dialog), list_(list) {}
        bool keyDown(KeyCode key, char character) override;

    private:
        MyListBox& list_;
    };

    void searchChanged();
    void showMatches();
    bool selectInMiddle(int index);
    void moveSelection(int steps);
    [[nodiscard]] int visibleLines() const;

    SearchField search_;
    std::vector<NamedItem> items_;
    std::vector<const NamedItem*> shown_;
};

}  // namespace morvalen

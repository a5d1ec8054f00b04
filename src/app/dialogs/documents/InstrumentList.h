// One side of the object-list editor: instruments by name, with a field that finds one.
#pragma once

#include <vector>

#include "app/dialogs/choosers/MyListBox.h"

namespace morvalen {

/// It keeps each entry's code, since names are not unique.
class InstrumentList : public VMultiListBox {
public:
    V_CLASS(InstrumentList, VMultiListBox);

    InstrumentList(ControlId id, ControlId searchId, VWindow* dialog);

    /// Runs after the search field has moved the selection.
    void setSearchCallback(VCallback<InstrumentList&> searched) { searched_ = std::move(searched); }

    /// They are shown in the order given, and none is selected.
    void setInstruments(std::vector<NamedItem> items);
    [[nodiscard]] const std::vector<NamedItem>& instruments() const { return items_; }
    [[nodiscard]] std::vector<NamedItem> selectedInstruments() const;

    /// Selects the entries that have the code of one of `wanted`, and no others.
    void selectSameAs(const std::vector<NamedItem>& wanted);
    [[nodiscard]] std::vector<int> unselectedIndexes() const;

private:
    void search();

    VEditLine search_;
    VCallback<InstrumentList&> searched_;
    std::vector<NamedItem> items_;
};

}  // namespace morvalen

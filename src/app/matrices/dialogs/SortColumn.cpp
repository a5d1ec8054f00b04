// The sort dialog: the column to sort on, and the order.
#include "app/matrices/MatrixTexts.h"
#include "app/matrices/dialogs/TableDialogs.h"
#include "foundation/ui/controls/VButton.h"
#include "foundation/ui/controls/VListBox.h"
#include "foundation/ui/dialog/VDialog.h"

namespace morvalen {

namespace {

// The list and the two radio buttons are found in the template by these ids.
enum Id : int { Columns = 101, Largest, Smallest };

DialogTemplate sortTemplate(const Label& caption) {
    using namespace dlg;
    return {caption, Column{label(Text::SortOn), listBox(Columns).chars(32).lines(10),
                            radioButton(Largest, Text::LargestFirst),
                            radioButton(Smallest, Text::SmallestFirst), okCancelButtons()}};
}

}  // namespace

std::optional<SortChoice> runSortColumn(VWindow* owner, const Label& caption, const std::string& cornerTitle,
                                        const std::vector<std::string>& titles, SortChoice present) {
    VDialog dialog(sortTemplate(caption), owner);
    VListBox list(Columns, &dialog);
    VRadioButton largest(Largest, &dialog);
    VRadioButton smallest(Smallest, &dialog);
    // The corner title takes index 0, which moves each column one place down: column 2 is list
    // index 3.
    std::vector<std::string> items{cornerTitle};
    items.insert(items.end(), titles.begin(), titles.end());
    list.setItems(items);
    // A column outside the list falls back to the row names. With four titles the list has five
    // entries, so column 4 would be index 5 and index 0 is selected instead.
    list.selectIndex(present.column + 1 >= 0 && present.column + 1 < list.count() ? present.column + 1 : 0);
    largest.setChecked(present.descending);
    smallest.setChecked(!present.descending);
    list.setCallbacks({}, [&](int) { dialog.endModal(); });
    // Leaving the dialog with nothing selected counts as a cancel.
    if (!dialog.runModal() || list.selectedIndex() < 0)
        return std::nullopt;
    // The shift is taken back here: index 0 returns -1, the row names, and index 3 returns column
    // 2.
    return SortChoice{list.selectedIndex() - 1, largest.isChecked()};
}

}  // namespace morvalen

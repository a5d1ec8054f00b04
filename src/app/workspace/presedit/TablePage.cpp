// The "Tabell" page of the presentation editor: which columns the table has, in what order, under what
// headers, and its two object-list options.
#include "app/workspace/presedit/XPresEditDialog.h"
#include "foundation/ui/desktop/Desktop.h"
#include "platform/Numbers.h"
#include "platform/TextCase.h"

namespace morvalen {
namespace {

// Checked in addColumn before a column is taken from the candidates.
constexpr int storedColumnLimit = 255;

/// The header without the source that the lists show after it.
std::string stripSourceSuffix(std::string_view listed) {
    std::string header(listed);
    if (header.empty() || header.back() != '>')
        return header;
    // Searches backwards for the '<' that opens the source. "Close <Volume>" has it at 6 with a
    // space at 5, so 5 characters stay: "Close". For a lone ">" the start wraps around to a huge
    // value and the second condition ends the loop at once.
    for (std::size_t at = header.size() - 2; at >= 2 && at < header.size(); --at) {
        if (header[at] != '<')
            continue;
        // Without the space before it, the bracket belongs to the header itself, which stays
        // whole: "ab<c>" is unchanged.
        if (header[at - 1] != ' ')
            break;
        header.resize(at - 1);
    }
    return header;
}

// Headers that differ only in case count as the same.
bool holdsHeader(const XColumnList& columns, std::string_view header) {
    return columns.find([&](const XColumn& column) { return equalNoCase(column.name, header); }) != nullptr;
}

}  // namespace

// Gives the text that both lists show for a column: the header, followed where useful by its
// source in the form that stripSourceSuffix can take off again.
std::string XPresEditDialog::columnText(const XColumn& column) const {
    std::string listed = column.name;
    if (column.profitTest || !column.variable)
        return listed;
    const XVariable& source = column.variable->linked();
    const XVariable* instrument = source.parent() ? source.parent() : column.variable->parent();
    // A data series of an instrument is named by both, as in "Close <Instrument.Label>", even when
    // the header equals the label.
    if (column.variable->type() == FX_VARTYPE_REALVECTOR &&
        source.memberIndex() <= MemberIndex::ExtraVolume && instrument)
        return listed + formatText(" <%s.%s>", instrument->name(), source.label());
    const int position = presentation_->call.positionOf(column.variable);
    if (position < 0)
        return listed;
    const XFunctionCall::Argument& argument = presentation_->call.arguments()[position];
    // The result has no parameter name to show, so the function's name stands for it.
    const std::string sourceName =
        argument.parameter.kind == FX_PAR_RESULT ? presentation_->call.functionName : argument.parameter.name;
    // A column "RSI" from a parameter "rsi" is shown as "RSI" alone; renamed to "Strength" it
    // becomes "Strength <rsi>".
    if (!equalNoCase(column.name, sourceName))
        listed += formatText(" <%s>", sourceName);
    return listed;
}

// Fills both lists so that each row has the index of its column in presentation_->columns or
// candidates_. The methods below rely on that and must change list box and column list together.
void XPresEditDialog::fillTablePage() {
    std::vector<std::string> chosen;
    for (const XColumn& column : presentation_->columns)
        chosen.push_back(columnText(column));
    chosen_.setItems(chosen);
    candidates_ = std::make_unique<XColumnList>(*presentation_);
    presentation_->addVariableColumns(*candidates_);
    std::vector<std::string> available;
    for (const XColumn& column : *candidates_)
        available.push_back(columnText(column));
    available_.setItems(available);
    // The available list gets the selection first; the chosen one only when nothing is available.
    if (!available.empty()) {
        available_.selectIndex(0);
        setActiveList(true);
    } else if (!chosen.empty()) {
        chosen_.selectIndex(0);
        setActiveList(false);
    }
    updateControls();
}

void XPresEditDialog::showColumnHeader() {
    const VListBox& list = activeList();
    const int selected = list.selectedIndex();
    // Tells the filling of the box from typing by the user.
    quietHeader_ = true;
    header_.setText(selected >= 0 ? stripSourceSuffix(list.itemText(selected)) : std::string());
    quietHeader_ = false;
}

void XPresEditDialog::columnHeaderEdited() {
    VListBox& list = activeList();
    const int selected = list.selectedIndex();
    if (selected < 0)
        return;
    const std::string header = header_.getText();
    const std::string old = stripSourceSuffix(list.itemText(selected));
    // An empty header, an unchanged one or one already used in either list is not taken over, so
    // the column keeps its name while the user types on.
    if (header.empty() || header == old || holdsHeader(*candidates_, header) ||
        holdsHeader(presentation_->columns, header))
        return;
    // The active list decides which of the two column lists the row number refers to.
    XColumn* column = (&list == &available_ ? *candidates_ : presentation_->columns).at(selected);
    if (!column)
        return;
    column->name = header;
    list.setItemText(selected, columnText(*column));
    list.selectIndex(selected);
}

void XPresEditDialog::tableOptionsChanged() {
    presentation_->columns.removeUndefinedRows = dropUndefined_.isChecked();
    // The box for the object list counts only while undefined rows are dropped; otherwise the
    // stored choice stays untouched and is shown disabled.
    if (presentation_->columns.removeUndefinedRows)
        presentation_->columns.createObjectList = makeObjectList_.isChecked();
    updateControls();
}

void XPresEditDialog::addColumn() {
    const int item = available_.selectedIndex();
    // Tested before takeAt, since a column taken out and not inserted would be lost.
    if (presentation_->columns.count() >= storedColumnLimit) {
        beep();
        return;
    }
    std::unique_ptr<XColumn> column = candidates_->takeAt(item);
    if (!column)
        return;
    // The new column goes in front of the selected one, or to the end when none is selected.
    const int row = chosen_.selectedIndex();
    // The text is made before the column is moved away.
    const std::string listed = columnText(*column);
    presentation_->columns.insertAt(row, std::move(column));
    chosen_.insertText(listed, row);
    available_.deleteItem(item);
    if (available_.count() > 0)
        available_.selectIndex(std::min(item, available_.count() - 1));
}

void XPresEditDialog::removeColumn(int row) {
    std::unique_ptr<XColumn> column = presentation_->columns.takeAt(row);
    if (!column)
        return;
    // The text and the column both go to the end of their lists, which keeps the row numbers
    // equal.
    available_.addText(columnText(*column));
    candidates_->insertAt(-1, std::move(column));
    chosen_.deleteItem(row);
    if (chosen_.count() > 0)
        chosen_.selectIndex(std::min(row, chosen_.count() - 1));
}

void XPresEditDialog::moveColumn(int row, int step) {
    const int to = row + step;
    // A target outside the table is refused here, before the list box is touched.
    if (!presentation_->columns.move(row, to))
        return;
    const std::string moved = chosen_.itemText(row);
    // Exchanging two texts matches the move only for neighbouring rows, so `step` must be 1 or -1.
    chosen_.setItemText(row, chosen_.itemText(to));
    chosen_.setItemText(to, moved);
    chosen_.selectIndex(to);
}

void XPresEditDialog::updateTableControls() {
    showColumnHeader();
    // The header box can be used as soon as either list has a selected row.
    header_.enable(available_.selectedIndex() >= 0 || chosen_.selectedIndex() >= 0);
    const XColumnList& columns = presentation_->columns;
    dropUndefined_.setChecked(columns.removeUndefinedRows);
    makeObjectList_.enable(columns.removeUndefinedRows);
    makeObjectList_.setChecked(columns.createObjectList);
}

}  // namespace morvalen

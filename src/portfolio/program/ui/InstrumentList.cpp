/*
 * Shows the rows of the database's current filter in a list box and reports the chosen one. Both
 * ways of opening restart the paging, set the row count, place the selection and only then redraw.
 * Without a database the count is 0, and MaxItems caps it otherwise.
 */
#include "portfolio/program/ui/InstrumentList.h"

#include <QLineEdit>
#include <algorithm>

#include "tools/common/session/TKessaDB.h"

namespace morvalen::morport {

InstrumentList::InstrumentList() {
    setVisibleRows(12);
    setMinimumWidth(fontMetrics().horizontalAdvance(QString(34, 'M')));
    paging_.connect(*this, db_);
}

void InstrumentList::Open(const std::string& name) {
    paging_.restart();
    SetCount(db_ ? std::min(db_->FilterSize(), MaxItems) : 0);
    if (!name.empty()) {
        // The list ignores a default equal to the one it searched last, so it is first told another.
        setDefaultItem("X");
        setDefaultItem(name);
    } else if (!opened_) {
        GotoItem(1);
    }
    // From here on an Open without a name keeps the present position instead of going to the first
    // row.
    opened_ = true;
    SetRedraw(true);
    RefreshPage();
    ClearMarks();
}

void InstrumentList::OpenAtDefault(const std::string& name) {
    paging_.restart();
    SetCount(db_ ? std::min(db_->FilterSize(), MaxItems) : 0);
    setDefaultItem(name);
    if (defaultItem().empty())
        GotoItem(1);
    opened_ = true;
    SetRedraw(true);
    RefreshPage();
    ClearMarks();
}

std::string InstrumentList::ChosenName() const {
    return ItemCount() == 0 ? std::string() : CurrentText();
}

std::string InstrumentList::ChosenCode() {
    return paging_.currentCode(*this);
}

}  // namespace morvalen::morport

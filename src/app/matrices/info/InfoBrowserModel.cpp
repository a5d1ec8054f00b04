/*
 * Fills a table with information items from the database, one row per item, and finds the item
 * again from its row. The object code and date sit on the row and the title, service and author in
 * cells; rowRecord puts them together into a record, and locateRow uses its key to make the item
 * current in the session. Filling also remembers the list kind, current item and object list it
 * was made for, which isOutOfDate later compares with the present ones. Deleting a row deletes its
 * item from the database through beforeDeleteRow.
 */
#include "app/matrices/info/InfoBrowserModel.h"

#include <algorithm>
#include <memory>

#include "app/host/AppContext.h"
#include "app/host/Instruments.h"
#include "app/host/Messages.h"
#include "app/matrices/info/InfoRecords.h"
#include "app/matrices/info/InfoTexts.h"
#include "database/api/InfoCalls.h"
#include "database/session/InfoDataTable.h"
#include "platform/Strings.h"

namespace morvalen {
namespace {

// The second cell stores the service number, although its column shows the date: the date is kept
// as row attribute 1.
enum Storage : int { TitleCell = 0, ServiceCell = 1, AuthorCell = 2, columnCount };

// The three kinds of list that the service settings can ask for; accepts takes no item under
// another number.
constexpr int currentObject = 1;
constexpr int objectListMembers = 2;
constexpr int allObjects = 3;
constexpr int progressStep = 30;
constexpr int longestName = 31;
constexpr int titleExtra = 150;
constexpr int authorExtra = 90;

bool hasNoDate(int service) {
    return service == infoService::companyDescriptions || service == infoService::ownership;
}

}  // namespace

InfoBrowserMTM::InfoBrowserMTM(bool notesOnly, ParameterBlock* defaults)
    : MatrixTableModel(defaults), services_(appContext()), notesOnly_(notesOnly) {
    setLeftAlignText(true);
}

// Ownership items never have titles of their own, and company descriptions have neither own titles
// nor editing. Numbers from serviceCount up also leave both flags false.
ServiceFlags InfoBrowserMTM::serviceFlags(int service) const {
    ServiceFlags flags{.name = services_.getName(service)};
    if (service == infoService::notes) {
        flags.ownTitles = flags.editable = true;
    } else if (service == infoService::ownership) {
        flags.editable = services_.isEditable(service);
    } else if (service != infoService::companyDescriptions && service < InfoServiceTable::serviceCount) {
        flags.ownTitles = services_.hasOwnTitles(service);
        flags.editable = services_.isEditable(service);
    }
    return flags;
}

// Rows

std::optional<InfoDataRec> InfoBrowserMTM::rowRecord(int row) const {
    if (!matrix_ || !matrix_->isRow(row))
        return std::nullopt;
    // The record is zeroed first, so the fields that the table does not hold are empty rather than
    // undefined.
    InfoDataRec record{};
    copyText(matrix_->getRowCode(row), record.objectCode);
    copyText(infoDateText(Time(matrix_->getRowAttribute(row, 1))), record.date);
    copyText(pooledText(matrix_->cellAt(row, TitleCell)), record.title);
    record.tag = cellInt(matrix_->cellAt(row, ServiceCell));
    copyText(pooledText(matrix_->cellAt(row, AuthorCell)), record.author);
    return record;
}

QuickInfo InfoBrowserMTM::rowItem(int row) const {
    const std::optional<InfoDataRec> record = rowRecord(row);
    return record ? quickInfoOf(*record) : QuickInfo{};
}

// Moves the session's current record as well as answering: after true, the text and delete calls
// work on this row's item.
bool InfoBrowserMTM::locateRow(int row) const {
    const std::optional<InfoDataRec> record = rowRecord(row);
    return record &&
           infoQuickLocate(appContext().infoSession(), record->objectCode, record->date, record->title);
}

std::string InfoBrowserMTM::getCellText(int row, int position) const {
    if (!matrix_ || !matrix_->isRow(row))
        return {};
    const int service = cellInt(matrix_->cellAt(row, ServiceCell));
    // The position is where the column is shown, so it is mapped to its storage place before the
    // case is chosen. An ownership row, for example, shows the service name as its title and a
    // blank date.
    switch (matrix_->storageIndex(position)) {
    case TitleCell:
        if (service != infoService::notes && !serviceFlags(service).ownTitles)
            return services_.getName(service);
        break;
    case ServiceCell:
        if (hasNoDate(service))
            return {};
        break;
    default: break;
    }
    return MatrixTableModel::getCellText(row, position);
}

// Filling

void InfoBrowserMTM::createMatrix(int rows, int columns) {
    MatrixTableModel::createMatrix(rows, columns);
    // Sorts on the date column in descending order, which puts the latest items on top.
    sortByColumn(ServiceCell, true);
}

void InfoBrowserMTM::setupColumns() {
    matrix_->setColumnTitle(TitleCell, text(Text::TitleColumn), TextColumn);
    matrix_->setColumnTitle(ServiceCell, text(Text::DateColumn), AttributeDateColumn);
    matrix_->setColumnTitle(AuthorCell, text(Text::AuthorColumn), TextColumn);
}

void InfoBrowserMTM::measureColumns() {
    // Asked before the base class measures, since widths known beforehand are kept as they are.
    const bool hadWidths = hasColumnWidths();
    MatrixTableModel::measureColumns();
    if (hadWidths || !matrix_)
        return;
    const std::pair<int, int> widened[] = {{TitleCell, titleExtra}, {AuthorCell, authorExtra}};
    for (const auto& [position, extra] : widened) {
        // Pulls the measured width toward a middle size. A title column of 300 becomes 300 / 3 +
        // 150 = 250, and one of 90 becomes 180.
        if (getColumnKind(position) == TextColumn)
            setColumnWidth(position, columnWidth(position) / 3 + extra);
    }
}

bool InfoBrowserMTM::accepts(const InfoDataRec& record) const {
    switch (listKind_) {
    case currentObject:
        if (currentItem_.empty() || currentItem_ != record.objectCode)
            return false;
        break;
    case objectListMembers:
        // The binary search needs members_ sorted, which fill sees to before it adds a record.
        if (!std::ranges::binary_search(members_, std::string_view(record.objectCode)))
            return false;
        break;
    case allObjects: break;
    default: return false;
    }
    const int service = record.tag;
    // Notes and company descriptions skip the range and browsable tests below and depend only on
    // whether they are shown.
    if (service == infoService::notes || service == infoService::companyDescriptions)
        return services_.isShown(service);
    if (service < 0 || service >= InfoServiceTable::serviceCount || !services_.isBrowsable(service))
        return false;
    return services_.isShown(service);
}

const std::string& InfoBrowserMTM::nameOf(std::string_view code) {
    // One search serves both as the lookup and as the place to insert, which keeps names_ sorted
    // by code.
    const auto place = std::ranges::lower_bound(
        names_, code, {}, [](const auto& entry) -> std::string_view { return entry.first; });
    if (place != names_.end() && place->first == code)
        return place->second;
    std::string name = getObjectNameString(code).substr(0, longestName);
    // An object without a name is listed by its code. Use the returned reference before the next
    // call, which may insert another entry.
    return names_.insert(place, {std::string(code), name.empty() ? std::string(code) : name})->second;
}

void InfoBrowserMTM::addRecord(const InfoDataRec& record) {
    if (!accepts(record))
        return;
    const int row = matrix_->appendRow(nameOf(record.objectCode), record.objectCode);
    matrix_->setRowAttribute(row, 1, infoDate(record.date).word());
    // Title and author go into the model's text pool and the cell refers to them, which is why
    // they are read back with pooledText.
    matrix_->setCellAt(row, TitleCell, addText(record.title));
    matrix_->setCellAt(row, ServiceCell, intCell(record.tag));
    matrix_->setCellAt(row, AuthorCell, addText(record.author));
}

void InfoBrowserMTM::fill() {
    services_.load();
    listKind_ = services_.listKind();
    FrameHost& frame = appContext().frame();
    currentItem_ = frame.getCurrentItem();
    members_ = frame.objectList().items();
    std::ranges::sort(members_);
    // The names are looked up anew at each refill, so a renamed object does not keep its old name.
    names_.clear();

    const int session = appContext().infoSession();
    InfoDataRec record{};
    if (listKind_ == currentObject) {
        if (currentItem_.empty())
            return;
        // For a single object the session steps through that object's items alone instead of
        // reading the whole table.
        for (bool found = infoLocate(session, currentItem_.c_str()); found; found = infoLocateNext(session)) {
            if (infoGet(session, &record))
                addRecord(record);
        }
        return;
    }
    const std::unique_ptr<InfoDataTable> table(infoGetAll(session));
    if (!table)
        return;
    const int count = table->Count();
    for (int done = 1; table->FillNext(record); ++done) {
        if (!notesOnly_ || record.tag == infoService::notes)
            addRecord(record);
        // Reported at every 30th record: with 90 records, at a third, two thirds and the end. The
        // test against count keeps the share from passing 1, and an empty table from dividing by
        // zero.
        if (done % progressStep == 0 && done <= count)
            frame.setProgress(static_cast<float>(done) / static_cast<float>(count));
    }
    frame.setProgress(0);
}

bool InfoBrowserMTM::isOutOfDate() const {
    FrameHost& frame = appContext().frame();
    if (listKind_ == currentObject)
        return frame.getCurrentItem() != currentItem_;
    if (listKind_ != objectListMembers)
        return false;
    std::vector<std::string> members = frame.objectList().items();
    // Sorted like members_, so a list that was only reordered does not count as changed.
    std::ranges::sort(members);
    return members != members_;
}

void InfoBrowserMTM::reload() {
    if (!matrix_)
        return;
    // Runs from the last row to the first, so a deletion does not shift the rows still to come. It
    // goes straight to the matrix, past the question in deleteRows.
    for (int row = matrix_->rowCount() - 1; row >= 0; --row)
        matrix_->deleteRow(row);
    // The text pool is emptied only after the rows that refer to it are gone.
    clearTexts();
    if (textCleared_)
        textCleared_();
    fill();
    measureColumns();
    measureRows();
    structureChanged(true, false);
    // New rows arrive in database order, so the sorting in use is applied again at the end.
    sortByColumn(sortColumn(), sortDescending());
}

// Deleting

void InfoBrowserMTM::deleteRows(const RowCriterion& criterion) {
    // The question is asked once for the whole set of rows; any answer but yes leaves them all.
    if (askYesNo(Text::AskDeleteRows) == Answer::Yes)
        MatrixTableModel::deleteRows(criterion);
}

void InfoBrowserMTM::beforeDeleteRow(int row) {
    // A row whose item cannot be located deletes nothing in the database, since the session would
    // then stand on some other record.
    if (row < 0 || !locateRow(row))
        return;
    infoDelete(appContext().infoSession());
    if (textCleared_)
        textCleared_();
}

}  // namespace morvalen

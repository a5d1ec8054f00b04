/*
 * Shows the levels of a Guard as table rows and passes the user's commands on to it. Filtering and
 * sorting make row numbers differ from level indexes, so each row carries its level's id in a
 * cell, and every lookup between the two goes through that id. rowOfId_ speeds up the way from id
 * to row, but it is only a hint that is checked against the matrix. Code that inserts, deletes or
 * rebuilds rows must clear indexed_, so that the next miss scans the table again.
 */
#include "app/charts/alarms/GuardMTM.h"

#include <algorithm>
#include <array>

#include "app/charts/alarms/AlarmTexts.h"
#include "app/dialogs/XGetValueDialog.h"
#include "app/host/AppContext.h"
#include "foundation/ui/menu/VMenu.h"

namespace morvalen {

namespace {

constexpr int commentColumn = 0;
// This cell holds the level's id, although the column is titled as the last check; the time of
// that check is kept as a row attribute.
constexpr int idColumn = 3;
constexpr std::string_view settingsSection = "Guardian";

// The title is held by reference, so it has to refer to a text that outlives the table.
struct AlarmColumn {
    const TextId& title;
    int kind;
};
const std::array<AlarmColumn, GuardMTM::columnCount> alarmColumns{{
    {Text::AlarmComment, TextColumn},
    {Text::AlarmLastPrice, NumberColumn},
    {Text::AlarmPriceLimit, NumberColumn},
    {Text::AlarmLastCheck, AttributeStampColumn},
    {Text::AlarmStartTime, TodayTimeColumn},
    {Text::AlarmStopTime, TodayTimeColumn},
}};

}  // namespace

GuardMTM::GuardMTM(Guard& guard, ParameterBlock* defaults)
    : MatrixTableModel(defaults),
      guard_(guard),
      filter_(appContext().ini().getInt(settingsSection, "Filter", Usual | TomorrowsSignals)) {
    setLeftAlignText(true);
    createMatrix(guard_.count(), columnCount);
    sortByColumn(nameColumn, false);
}

GuardMTM::~GuardMTM() {
    // toggleFilter changes the filter in memory only; it reaches the settings here.
    appContext().ini().setInt(settingsSection, "Filter", filter_);
}

// A level belongs to exactly one of the two kinds. With both bits off the table shows no level.
bool GuardMTM::admits(const GuardLevel& level) const {
    return (filter_ & (level.terms().mSig ? TomorrowsSignals : Usual)) != 0;
}

void GuardMTM::setupColumns() {
    for (int column = 0; column < columnCount; ++column)
        matrix_->setColumnTitle(column, text(alarmColumns[column].title),
                                static_cast<std::uint32_t>(alarmColumns[column].kind));
}

void GuardMTM::fill() {
    AppContext& context = appContext();
    const int count = guard_.count();
    // The status line is painted at once, so it is told only of whole percents.
    for (int index = 0, percent = 0; index < count; ++index) {
        // With 250 levels the first two give 0 percent and are not reported; the third gives 300 /
        // 250 = 1 and is. An empty guard never enters the loop, so there is no division by zero.
        if (const int done = (index + 1) * 100 / count; done != percent) {
            percent = done;
            context.frame().setProgress(static_cast<float>(done) / 100);
        }
        if (admits(*guard_.levels()[index]))
            setRow(index, matrix_->appendRow({}));
    }
    context.frame().setProgress(0);
    // setRow has noted the rows that were added. Clearing the flag allows one full scan at the
    // first id that is not found, for instance that of a level the filter left out.
    indexed_ = false;
}

// Writes one level into a row that must already exist; a missing level, matrix or row is ignored.
// It also notes the row in rowOfId_.
void GuardMTM::setRow(int levelIndex, int row) {
    const GuardLevel* level = guard_.levelAt(levelIndex);
    if (!level || !matrix_ || !matrix_->isRow(row))
        return;
    const std::string& code = level->terms().itemCode;
    const GuardLevel::Progress& progress = level->progress();
    const int columns = matrix_->columnCount();
    matrix_->setRowAttribute(row, 1, timeCell(progress.timeCheck));
    // The storage index is the column's place at creation, whatever the user has moved since.
    if (columns > idColumn)
        matrix_->setCellAt(row, idColumn, floatCell(static_cast<float>(level->id())));
    if (columns > 1)
        matrix_->setCellAt(row, 1, floatCell(progress.valueLast));
    if (columns > 2)
        matrix_->setCellAt(row, 2, floatCell(level->valueAt()));
    // The row is headed by the item code. Its code stays the item code too, so that an object list or a
    // favourite made from the table gets codes.
    matrix_->setRowName(row, code);
    matrix_->setRowCode(row, code);
    if (columns > 4)
        matrix_->setCellAt(row, 4, timeCell(level->terms().timeStart));
    if (columns > 5)
        matrix_->setCellAt(row, 5, timeCell(level->terms().timeStop));
    rowOfId_[level->id()] = row;
}

std::string GuardMTM::getCellText(int row, int position) const {
    // The comment is not stored in the matrix but read from the level at each call, so it is up to
    // date without setRow. The column is recognised by its kind, because the user can move it.
    if (!matrix_ || !matrix_->isRow(row) || matrix_->getColumnKind(position) != TextColumn)
        return MatrixTableModel::getCellText(row, position);
    const GuardLevel* level = guard_.levelAt(findLevelOfRow(row));
    return level ? level->terms().comment.substr(0, commentLength) : std::string();
}

std::optional<Colour> GuardMTM::cellBackground(int row, int /*position*/) const {
    // A sum or average row gives the index -1 here; the code relies on levelAt answering null for
    // it, which leaves the background alone.
    const GuardLevel* level = guard_.levelAt(findLevelOfRow(row));
    if (!level)
        return std::nullopt;
    // Tested before expiry, so a level with both states is shown as fired.
    if (level->hasFired())
        return colours::Red;
    if (level->isExpired())
        return colours::LightGrey;
    return std::nullopt;
}

// Finding rows

void GuardMTM::indexRows() const {
    rowOfId_.clear();
    for (int row = 0; matrix_ && row < matrix_->rowCount(); ++row)
        if (const float id = matrix_->getValueAt(row, idColumn);
            matrix_->specialLineFlag(row) == 0 && !isUndefined(id))
            rowOfId_[truncateToInt(id)] = row;
    indexed_ = true;
}

// The noted row counts only if the matrix still has that id there. Say id 7 was noted at row 2 and
// a row above it is deleted: row 2 now holds another id, the check fails, and a scan finds 7 at
// row 1. An id that is absent from a complete index returns noRow without a scan, so levels hidden
// by the filter stay cheap to ask for.
int GuardMTM::findRowOfId(int id) const {
    if (!matrix_)
        return noRow;
    const auto holds = [&](int row) {
        return matrix_->isRow(row) && matrix_->specialLineFlag(row) == 0 &&
               truncateToInt(matrix_->getValueAt(row, idColumn)) == id;
    };
    if (const auto found = rowOfId_.find(id); found != rowOfId_.end() && holds(found->second))
        return found->second;
    // A sort or a deletion moves rows; the index is made again once for all of them.
    if (!indexed_ || rowOfId_.contains(id)) {
        indexRows();
        if (const auto found = rowOfId_.find(id); found != rowOfId_.end() && holds(found->second))
            return found->second;
    }
    return noRow;
}

int GuardMTM::findRowOfLevel(int levelIndex) const {
    const GuardLevel* level = guard_.levelAt(levelIndex);
    return level ? findRowOfId(level->id()) : noRow;
}

int GuardMTM::findLevelOfRow(int row) const {
    if (!matrix_ || !matrix_->isRow(row) || matrix_->specialLineFlag(row) != 0)
        return -1;
    // The id is the only link back to the level; the row number says nothing about its index in
    // the guard.
    const float id = matrix_->getValueAt(row, idColumn);
    return isUndefined(id) ? -1 : guard_.levelIndexOfId(truncateToInt(id));
}

int GuardMTM::refreshLevelRow(int levelIndex) {
    const int row = findRowOfLevel(levelIndex);
    if (row != noRow)
        setRow(levelIndex, row);
    return row;
}

bool GuardMTM::appendLevelRow(int levelIndex) {
    const GuardLevel* level = guard_.levelAt(levelIndex);
    if (!matrix_ || !level || !admits(*level))
        return false;
    // Before the sum and average rows, which stay last.
    const int row = matrix_->ordinaryRowCount();
    // The row must be inserted before setRow, which refuses a row that does not exist, and filled
    // before the sums and averages are computed again.
    matrix_->insertRowAt(row, {});
    indexed_ = false;
    setRow(levelIndex, row);
    matrix_->recomputeSpecials();
    measureRows();
    return true;
}

bool GuardMTM::removeLevelRow(int id) {
    // During deleteRows the base class takes the rows out itself. If removing a level from the
    // guard led back here, the row would be deleted twice.
    if (deleting_)
        return false;
    const int row = findRowOfId(id);
    if (row == noRow)
        return false;
    matrix_->deleteRow(row);
    rowOfId_.erase(id);
    indexed_ = false;
    matrix_->recomputeSpecials();
    measureRows();
    return true;
}

void GuardMTM::rebuildRows() {
    // The sum and average rows must be remembered before createMatrix replaces the matrix. They
    // are kept as bits, and the loop adds them again one bit at a time.
    const int specials = matrix_ ? matrix_->specials() : 0;
    createMatrix(guard_.count(), columnCount);
    for (int bit = 1; bit <= AverageColumn; bit <<= 1)
        if ((specials & bit) != 0) {
            bool isRow = false;
            matrix_->addSpecial(bit, isRow);
        }
    if (specials != 0)
        structureChanged(true, true);
    indexed_ = false;
}

void GuardMTM::toggleFilter(int bit) {
    // Flips one kind, so a second call with the same bit restores the view. viewChanged may be
    // unset and is called last, when the new rows are in place.
    filter_ ^= bit;
    setLeftAlignText(true);
    rebuildRows();
    if (viewChanged)
        viewChanged();
}

// Deleting

void GuardMTM::deleteRows(const RowCriterion& criterion) {
    deleting_ = true;
    MatrixTableModel::deleteRows(criterion);
    deleting_ = false;
    indexed_ = false;
}

void GuardMTM::beforeDeleteRow(int row) {
    // The row still holds its id at this point, so its level can be found. The index is looked up
    // for each row, because removing a level can shift those after it. Sum and average rows have
    // no level and leave the guard untouched.
    const int index = findLevelOfRow(row);
    if (index >= 0)
        guard_.removeLevel(index);
}

// Commands

std::vector<int> GuardMTM::chosenRows() const {
    std::vector<int> rows;
    if (!matrix_)
        return rows;
    // Rows are collected from the bottom up: marks on rows 1 and 4 give 4, 1. The marks can be
    // more or fewer than the rows, so the smaller count sets the start. With nothing marked, the
    // current row stands in.
    if (selection()) {
        const std::vector<bool>& marks = selection()->markedRows();
        for (int row = std::min(matrix_->rowCount(), static_cast<int>(marks.size())) - 1; row >= 0; --row)
            if (marks[row])
                rows.push_back(row);
    }
    const int current = selection() ? selection()->currentRow() : currentRow();
    if (rows.empty() && matrix_->isRow(current))
        rows.push_back(current);
    return rows;
}

std::optional<int> GuardMTM::currentLevel() const {
    const int current = selection() ? selection()->currentRow() : currentRow();
    const int index = findLevelOfRow(current);
    return index >= 0 ? std::optional<int>(index) : std::nullopt;
}

std::vector<std::string> GuardMTM::rearmMarkedLevels() {
    std::vector<std::string> items;
    for (const int row : chosenRows()) {
        const int index = findLevelOfRow(row);
        if (index < 0 || !guard_.rearmLevel(index))
            continue;
        setRow(index, row);
        // The same index is used after rearming, so rearmLevel must not reorder the levels. An
        // item with two rearmed levels is listed twice.
        items.push_back(guard_.levelAt(index)->terms().itemCode);
    }
    return items;
}

// Returns false when the user cancels as well as when writing reports failure. The file is asked
// for before the level pointers are gathered, so no dialog runs while they are held.
bool GuardMTM::exportLevels(VWindow* owner) {
    const std::optional<std::string> file =
        XGetValueDialog::askExportFile(owner, XGetValueDialog::ExportKind::AlarmLevels);
    if (!file)
        return false;
    std::vector<int> rows = chosenRows();
    // chosenRows goes from the bottom up; reversing writes the levels in the order of the table.
    std::reverse(rows.begin(), rows.end());
    std::vector<const GuardLevel*> levels;
    for (const int row : rows)
        if (const GuardLevel* level = guard_.levelAt(findLevelOfRow(row)))
            levels.push_back(level);
    return Guard::writeLevels(*file, levels);
}

void GuardMTM::buildContextMenu(VPopupMenu& menu) {
    menu.addSeparator();
    menu.addItem(Text::TomorrowsSignalsItem, [this] { toggleTomorrowsSignals(); })
        .check((filter_ & TomorrowsSignals) != 0);
    menu.addItem(Text::UsualLevelsItem, [this] { toggleUsual(); }).check((filter_ & Usual) != 0);
    // The export item appears only when the settings hold a nonzero "Export"; the default of 0
    // leaves it out.
    if (appContext().ini().getInt(settingsSection, "Export", 0) != 0) {
        // A sum or average row has no level to export.
        const bool chosen =
            std::ranges::any_of(chosenRows(), [this](int row) { return matrix_->specialLineFlag(row) == 0; });
        menu.addItem(Text::ExportLevelsItem, [this] { exportLevels(nullptr); }).enable(chosen);
    }
}

}  // namespace morvalen

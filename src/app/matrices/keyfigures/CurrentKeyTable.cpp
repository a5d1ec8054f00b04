/*
 * Fills a matrix with one instrument's key values, a row per key id and a column per report year,
 * newest on the left. Loading a key list or a saved block yields the ids and the size; after that
 * setItem does the filling, whether a new item arrives, the settings change or the list is
 * switched. It lets the report context find a report, sets that year's price and then computes the
 * column. This order matters because the context computes on the report and price it holds at that
 * moment.
 */
#include "app/matrices/keyfigures/CurrentKeyTable.h"

#include <utility>

#include "app/matrices/keyfigures/KeyFigureTexts.h"
#include "app/matrices/keyfigures/KeyValueSettingsDialog.h"
#include "foundation/core/ParameterBlock.h"

namespace morvalen {

namespace {

/// The latest close, whatever the report year.
constexpr int latestYear = 3000;

/// A row keeps its key id in the year field of attribute 1, which survives sorting.
Cell keyWord(int id) {
    return timeCell(Time::date(id, 0, 0));
}

// The inverse of keyWord; both must keep to the same field of the time value.
int keyOfWord(Cell word) {
    return Time(word).getYear();
}

std::string reportLetter(int reportType) {
    switch (reportType) {
    case forecastReport: return text(Text::ForecastLetter);
    case interimReport: return text(Text::InterimLetter);
    default: return text(Text::AnnualLetter);
    }
}

}  // namespace

FKeyListCurrentMTM::FKeyListCurrentMTM(ParameterBlock* defaults, int session,
                                       std::unique_ptr<FundReportSource> reports, int fallbackAccountType,
                                       ParameterBlock& lists, int currentYear, WindowLink link)
    : FKeyListBaseMTM(defaults, session, std::move(reports), fallbackAccountType),
      lists_(lists),
      currentYear_(currentYear),
      link_(std::move(link)) {}

bool FKeyListCurrentMTM::build(int list, std::string_view code, const ParameterBlock* saved) {
    objectCode_ = code;
    bool loaded = false;
    if (saved) {
        loaded = loadKeySettings(*saved);
        const ParameterBlock::Node* node = saved->findNode(text(Text::ObjectKey));
        const std::optional<std::string_view> stored = node ? node->asText() : std::nullopt;
        if (stored && saved->intOr("fLocked") != 0)
            objectCode_ = *stored;
    } else {
        loaded = loadKeyList(lists_, list, true, currentYear_);
    }
    // The title is set before the checks, so it names the instrument even when the result is
    // false.
    updateTitle();
    if (!loaded || keyIds_.empty())
        return false;
    // One column for the chosen report and showYears_ for earlier ones: a setting of 4 gives 5
    // columns.
    createMatrix(static_cast<int>(keyIds_.size()), showYears_ + 1);
    return true;
}

void FKeyListCurrentMTM::setupColumns() {
    // A sample for the first measuring.
    const std::string sample = "1996 (" + text(Text::AnnualLetter) + ")";
    for (int position = 0; position < matrix_->columnCount(); ++position)
        matrix_->setColumnTitle(position, sample, NumberColumn);
}

void FKeyListCurrentMTM::fill() {
    for (const int id : keyIds_)
        matrix_->setRowAttribute(matrix_->appendRow(keyValueName(id)), 1, keyWord(id));
    // Forced, because a locked window would otherwise refuse the fill and the new rows would stay
    // without values.
    setItem(objectCode_, true);
}

void FKeyListCurrentMTM::saveSettings(ParameterBlock& block) const {
    FKeyListBaseMTM::saveSettings(block);
    block.setText(text(Text::ObjectKey), objectCode_);
}

bool FKeyListCurrentMTM::setName(std::string_view code) {
    if (!isLocked())
        setItem(code, false);
    return true;
}

std::string FKeyListCurrentMTM::windowTitle() const {
    std::string title = text(Text::KeyFigures);
    if (!objectCode_.empty())
        title += ": " + objectName(objectCode_);
    return title;
}

void FKeyListCurrentMTM::updateTitle() {
    if (link_.setTitle)
        link_.setTitle(windowTitle());
}

// A hidden or special column does not count as a data column, so ensureDataColumn inserts a new
// one at its position instead of writing into it.
bool FKeyListCurrentMTM::isDataColumn(int position) const {
    return matrix_->isVisible(position) && matrix_->specialColumnFlag(position, true) == 0;
}

void FKeyListCurrentMTM::ensureDataColumn(int position) {
    if (isDataColumn(position))
        return;
    matrix_->insertColumnAt(position);
    matrix_->setColumnKind(position, NumberColumn);
    clearColumn(position);
}

void FKeyListCurrentMTM::setYearHeader(int position, int year, int reportType) {
    matrix_->setColumnTitleText(position, std::to_string(year) + " (" + reportLetter(reportType) + ")");
}

// Special lines are left alone; setItem and clearToOneColumn run recomputeSpecials once the data
// cells are final.
void FKeyListCurrentMTM::clearColumn(int position) {
    for (int row = 0; row < matrix_->rowCount(); ++row)
        if (matrix_->specialLineFlag(row) == 0)
            matrix_->setCell(row, position, undefinedCell);
}

// Takes the ids from the rows, not from keyIds_, so that a sorted table still gets each value in
// the right row.
void FKeyListCurrentMTM::computeColumn(int position) {
    FundReportContext& context = reportContext();
    for (int row = 0; row < matrix_->rowCount(); ++row) {
        if (matrix_->specialLineFlag(row) != 0)
            continue;
        const int id = keyOfWord(matrix_->getRowAttribute(row, 1));
        matrix_->setCell(row, position, floatCell(context.computeKeyValue(id)));
    }
}

void FKeyListCurrentMTM::setItem(std::string_view code, bool force) {
    if (isLocked() && !force)
        return;
    // Copied first because callers such as fill pass objectCode_ itself, which the next statement
    // overwrites.
    const std::string item(code);
    objectCode_ = item;
    updateTitle();

    // The load writes the year and type that it found back into choice, so the header and price
    // below belong to the report in use and not to the year asked for.
    ReportChoice choice{year_, reportType_, secondaryReportTypes_, searchYears_};
    FundReportContext& context = reportContext();
    std::optional<PriceDays> prices = item.empty() ? std::nullopt : priceDays(item);
    // The price at year end is 0 for now, as the report year is known only after the load;
    // setPriceAtYear supplies it before the first column is computed.
    if (item.empty() ||
        !context.loadFundReport(item, choice, priceAtYearEnd(prices, latestYear, currentYear_), 0)) {
        clearToOneColumn();
        columnsChanged_ = !force;
        return;
    }

    // The ids follow the rows, which the user may have sorted.
    keyIds_.clear();
    for (int row = 0; row < matrix_->rowCount(); ++row)
        if (matrix_->specialLineFlag(row) == 0)
            keyIds_.push_back(keyOfWord(matrix_->getRowAttribute(row, 1)));

    ensureDataColumn(0);
    setYearHeader(0, choice.year, choice.reportType);
    context.setPriceAtYear(priceAtYearEnd(prices, choice.year, currentYear_));
    computeColumn(0);
    int filled = 1;
    // Each earlier report is sought with a search range of 0, so the columns stop at the first
    // missing year. With showYears_ 3 and reports for 1996, 1995 and 1993, filled ends at 2 and
    // data columns from position 2 on are deleted.
    for (int year = choice.year; filled <= showYears_; ++filled) {
        ReportChoice earlier{year - 1, reportType_, secondaryReportTypes_, 0};
        if (!context.findFundReport(earlier))
            break;
        year = earlier.year;
        ensureDataColumn(filled);
        setYearHeader(filled, year, earlier.reportType);
        // With lastPrice_ set, the price of the newest column stays in force for the earlier
        // years.
        if (!lastPrice_)
            context.setPriceAtYear(priceAtYearEnd(prices, year, currentYear_));
        computeColumn(filled);
    }
    // Runs from the right so that a deletion does not shift the positions still to be visited.
    for (int position = matrix_->columnCount() - 1; position >= filled; --position)
        if (matrix_->specialColumnFlag(position, true) == 0)
            matrix_->deleteColumn(position, true);

    matrix_->recomputeSpecials();
    if (force)
        measureRows();
    else
        columnsChanged_ = true;  // the view shows the new values, and the new columns too
}

/// Without an instrument or a report one blank column stays.
void FKeyListCurrentMTM::clearToOneColumn() {
    // Spares a data column at position 0. If a special column stands there, the data columns
    // behind it all go and ensureDataColumn inserts a blank one in front.
    bool keptOne = false;
    for (int position = matrix_->columnCount() - 1; position >= 0; --position) {
        if (matrix_->specialColumnFlag(position, true) != 0)
            continue;
        if (position > 0 || keptOne) {
            matrix_->deleteColumn(position, true);
            continue;
        }
        keptOne = true;
    }
    ensureDataColumn(0);
    clearColumn(0);
    matrix_->setColumnTitleText(0, "       ");
    matrix_->recomputeSpecials();
}

void FKeyListCurrentMTM::setRowKey(int row, int id) {
    matrix_->setRowName(row, keyValueName(id));
    matrix_->setRowAttribute(row, 1, keyWord(id));
}

bool FKeyListCurrentMTM::switchKeyList(VWindow* owner, int list) {
    if (!matrix_)
        return false;
    if (list == currentObjectList && !editKeyValueList(owner, lists_, currentObjectList, true, true))
        return false;
    const std::optional<std::vector<int>> ids = loadKeyIds(lists_, list, true);
    if (!ids)
        return false;
    // The rows are about to take the order of the new list, so an earlier sort no longer describes
    // them.
    sortIndex_ = noColumn;
    if (list != currentObjectList)
        writeKeyList(lists_, collectListNames(lists_, list, true), currentObjectList);

    // Existing rows are reused and relabelled. Going from 12 key values to 9 deletes rows 11, 10
    // and 9 and gives rows 0 to 8 new keys.
    const int count = static_cast<int>(ids->size());
    while (matrix_->ordinaryRowCount() < count)
        matrix_->insertRowAt(matrix_->ordinaryRowCount(), {});
    for (int row = matrix_->ordinaryRowCount() - 1; row >= count; --row)
        matrix_->deleteRow(row);
    for (int row = 0; row < count; ++row)
        setRowKey(row, (*ids)[row]);
    // setItem rereads the ids from the rows only after a successful load; this assignment covers
    // an instrument without a report.
    keyIds_ = *ids;
    // The new rows are computed also for a locked window's own instrument.
    setItem(objectCode_, true);
    // Must follow setItem, which resets the flag to false when a forced fill finds no report.
    columnsChanged_ = true;
    return true;
}

bool FKeyListCurrentMTM::editSettings(VWindow* owner) {
    const std::optional<KeyListSettings> chosen = runKeyValueSettingsDialog(owner, reportSettings());
    if (!chosen)
        return false;
    setReportSettings(*chosen);
    writeCurrentListSettings(lists_, *chosen, currentYear_);
    // The settings apply at once, also to a locked window's own instrument.
    setItem(objectCode_, true);
    columnsChanged_ = true;
    return true;
}

}  // namespace morvalen

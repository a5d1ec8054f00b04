/*
 * Builds and recomputes a table with a row per instrument and report year and a column per key
 * value. build takes an object list or a saved block and lends it to the fill through two member
 * pointers. Both fills append a row and let computeRow find the report, write the values and
 * insert rows for earlier years; editRowSettings runs the same computeRow on existing rows. Row
 * attribute 1 carries a row's report year and type, and editing and saving read them back from
 * there.
 */
#include "app/matrices/keyfigures/ObjectKeyTable.h"

#include "app/host/FrameHost.h"
#include "app/matrices/keyfigures/KeyValueSettingsDialog.h"
#include "app/matrices/sheets/SignalTable.h"
#include "database/sql/Transaction.h"
#include "foundation/core/ParameterBlock.h"
#include "platform/File.h"

namespace morvalen {
namespace {

/// The latest close, whatever the report year.
constexpr int latestYear = 3000;
/// The progress bar moves on after this many rows.
constexpr int rowsPerProgressStep = 30;

// The year and the report type share one time cell, with the type in the month's place. Year 2020
// with type 4 is read back as 2020 by getYear and as 4 by getMonth.
Cell reportWord(int year, int reportType) {
    return timeCell(Time::date(year, reportType, 0));
}

std::optional<int> numberAt(const ParameterBlock& block, const std::string& name) {
    const ParameterBlock::Node* node = block.findNode(name);
    return node ? node->asInt() : std::nullopt;
}

}  // namespace

FKeyListMTM::FKeyListMTM(ParameterBlock* defaults, int session, std::unique_ptr<FundReportSource> reports,
                         int fallbackAccountType, FrameHost* frame, int currentYear)
    : FKeyListBaseMTM(defaults, session, std::move(reports), fallbackAccountType),
      frame_(frame),
      currentYear_(currentYear) {}

// A saved block takes precedence over the list and must give both its key settings and a ROWCOUNT;
// a negative count becomes 0. A block without a title leaves windowTitle_ as it was.
bool FKeyListMTM::build(const ParameterBlock& lists, int list, const Portfolio* objects,
                        const ParameterBlock* saved) {
    int rows = objects ? objects->count() : 0;
    if (saved) {
        const std::optional<int> count = numberAt(*saved, "ROWCOUNT");
        if (!loadKeySettings(*saved) || !count)
            return false;
        rows = std::max(*count, 0);
        if (const ParameterBlock::Node* title = saved->findNode("TITLE"))
            if (const std::optional<std::string_view> text = title->asText())
                windowTitle_ = *text;
    } else if (!loadKeyList(lists, list, false, currentYear_)) {
        return false;
    }
    if (keyIds_.empty())
        return false;
    // fill picks its source by these pointers, so they are set before createMatrix and cleared
    // after it. A fill outside that span finds both null and adds no rows, and the finished table
    // holds no pointer to something its caller owns.
    objects_ = objects;
    saved_ = saved;
    // The rows grow as they are filled; the count only reserves room.
    createMatrix(std::min(rows, 1 << 16), static_cast<int>(keyIds_.size()));
    objects_ = nullptr;
    saved_ = nullptr;
    return true;
}

void FKeyListMTM::setupColumns() {
    for (std::size_t i = 0; i < keyIds_.size(); ++i) {
        const int id = keyIds_[i];
        const bool text = id == yearKeyId || id == reportTypeKeyId;
        matrix_->setColumnTitle(static_cast<int>(i), keyValueName(id), text ? TextColumn : NumberColumn);
    }
}

// Reads whatever report and price the shared context holds at the moment, so the caller must load
// the report and set its price first.
void FKeyListMTM::writeValues(int row, int year, int reportType) {
    matrix_->setRowAttribute(row, 1, reportWord(year, reportType));
    FundReportContext& context = reportContext();
    for (std::size_t i = 0; i < keyIds_.size(); ++i)
        matrix_->setCellAt(row, static_cast<int>(i), floatCell(context.computeKeyValue(keyIds_[i])));
}

void FKeyListMTM::computeRow(int row, std::string_view code, bool record, std::vector<int>& inserted) {
    FundReportContext& context = reportContext();
    ReportChoice choice{year_, reportType_, secondaryReportTypes_, searchYears_};
    // Every close of the instrument's rows comes from one opening of its price file.
    std::optional<PriceDays> prices = priceDays(code);
    const float latest = priceAtYearEnd(prices, latestYear, currentYear_);
    // On failure the row is labelled with the year and type asked for, so it can still be edited
    // and saved. Only a recomputation clears the cells, as a row just appended by a fill has no
    // old values.
    if (!context.loadFundReport(code, choice, latest, 0)) {
        matrix_->setRowAttribute(row, 1, reportWord(year_, reportType_));
        if (record)
            clearRow(row);
        return;
    }
    context.setPriceAtYear(priceAtYearEnd(prices, choice.year, currentYear_));
    writeValues(row, choice.year, choice.reportType);
    if (showYears_ < 1)
        return;

    // The row's own name, which the fill or an earlier computation looked up.
    const std::string name(matrix_->getRowName(row));
    // With choice.year 2020 and showYears_ 3, the loop tries 2019, 2018 and 2017 and puts them
    // one, two and three rows below. It stops at the first year without a report: if 2018 has
    // none, 2017 is not tried.
    int year = choice.year;
    for (int j = 1; j <= showYears_; ++j) {
        ReportChoice earlier{year - 1, reportType_, secondaryReportTypes_, 0};
        if (!context.findFundReport(earlier) || !matrix_->insertRowAt(row + j, name, code))
            break;
        year = earlier.year;
        if (record)
            inserted.push_back(row + j);
        if (!lastPrice_)
            context.setPriceAtYear(priceAtYearEnd(prices, year, currentYear_));
        writeValues(row + j, year, earlier.reportType);
    }
}

void FKeyListMTM::showProgress(int index, int count) {
    if (!frame_ || index % rowsPerProgressStep != 0 || index == 0)
        return;
    // The bar runs under no message: whatever the line said before, such as "Klar" after a menu, no longer
    // holds while the table fills.
    if (index == rowsPerProgressStep)
        frame_->showStatusText({});
    frame_->setProgress(static_cast<float>(index) / static_cast<float>(count));
}

void FKeyListMTM::fill() {
    interrupted_ = false;
    const auto oneLock = readAtOnce();
    const KeptFolders folders;
    if (objects_)
        fillFromObjects();
    else if (saved_)
        fillFromBlock();
    else
        return;
    if (frame_)
        frame_->setProgress(0);
    if (interrupted_ && !windowTitle_.ends_with(']'))
        windowTitle_ = markInterrupted(windowTitle_, true);
}

void FKeyListMTM::fillFromObjects() {
    std::vector<int> unused;
    const std::vector<std::string>& codes = objects_->items();
    const auto names = objectNames();
    for (std::size_t i = 0; i < codes.size(); ++i) {
        showProgress(static_cast<int>(i), static_cast<int>(codes.size()));
        const int row = matrix_->appendRow(nameIn(names, codes[i]), codes[i]);
        computeRow(row, codes[i], false, unused);
        if (frame_ && frame_->userBreakRequested()) {
            // A break after the last object leaves a complete table, so it does not count as an
            // interruption.
            interrupted_ = i + 1 < codes.size();
            break;
        }
    }
}

void FKeyListMTM::fillFromBlock() {
    // Every saved row comes back with exactly its own report.
    const int year = year_;
    const int reportType = reportType_;
    // The years and types were settled before the table was saved, and rows of earlier years are
    // saved as rows of their own. Searching could move a row to another report, and showing years
    // would insert the earlier rows a second time.
    const int searchYears = std::exchange(searchYears_, 0);
    const int showYears = std::exchange(showYears_, 0);
    const int secondary = std::exchange(secondaryReportTypes_, 0);
    std::vector<int> unused;
    const int count = numberAt(*saved_, "ROWCOUNT").value_or(0);
    // The rows' entries are found in one walk of the block, not a search of it per row.
    const auto codes = numberedNodes(*saved_, "CODE", count);
    const auto years = numberedNodes(*saved_, "YEAR", count);
    const auto types = numberedNodes(*saved_, "TYPE", count);
    const auto names = objectNames();
    const auto entryOf = [](const auto& nodes, int i) -> std::optional<int> {
        const auto found = nodes.find(i);
        return found != nodes.end() ? found->second->asInt() : std::nullopt;
    };
    // The map runs in number order, which restores the saved order of the rows; a number without a
    // CODE entry gives no row.
    for (const auto& [i, node] : codes) {
        showProgress(i, count);
        const std::optional<std::string_view> code = node->asText();
        if (!code)
            continue;
        year_ = entryOf(years, i).value_or(year);
        reportType_ = entryOf(types, i).value_or(reportType);
        const int row = matrix_->appendRow(nameIn(names, *code), *code);
        computeRow(row, *code, false, unused);
        if (frame_ && frame_->userBreakRequested()) {
            interrupted_ = true;
            break;
        }
    }
    // The last row's year and type must not remain as the table's own settings, which
    // editRowSettings starts from.
    year_ = year;
    reportType_ = reportType;
    searchYears_ = searchYears;
    showYears_ = showYears;
    secondaryReportTypes_ = secondary;
}

// The rows come back in rising order, which editRowSettings relies on when it shifts them past
// inserted rows. Marked lines with a special flag are passed over, as they are when the whole
// table is taken.
std::vector<int> FKeyListMTM::rowsToEdit(bool currentRowOnly) const {
    const int current = selection() ? selection()->currentRow() : noRow;
    if (currentRowOnly && matrix_->isRow(current))
        return {current};
    std::vector<int> rows;
    if (selection()) {
        const std::vector<bool>& marks = selection()->markedRows();
        for (int row = 0; row < matrix_->rowCount() && row < static_cast<int>(marks.size()); ++row)
            if (marks[row] && matrix_->specialLineFlag(row) == 0)
                rows.push_back(row);
    }
    if (rows.empty() && matrix_->isRow(current) && matrix_->specialLineFlag(current) == 0)
        rows.push_back(current);
    if (rows.empty())
        for (int row = 0; row < matrix_->rowCount(); ++row)
            if (matrix_->specialLineFlag(row) == 0)
                rows.push_back(row);
    return rows;
}

bool FKeyListMTM::editRowSettings(VWindow* owner, bool currentRowOnly) {
    if (!matrix_)
        return false;
    const std::vector<int> rows = rowsToEdit(currentRowOnly);
    // Settled before anything is computed, since inserted rows would raise ordinaryRowCount.
    const bool wholeTable = static_cast<int>(rows.size()) == matrix_->ordinaryRowCount();
    const KeyListSettings noted = reportSettings();
    KeyListSettings present = noted;
    if (rows.size() == 1) {
        const Time word(matrix_->getRowAttribute(rows.front(), 1));
        present.year = word.getYear();
        present.reportType = word.getMonth();
    }
    const std::optional<KeyListSettings> chosen = runKeyValueSettingsDialog(owner, present);
    if (chosen) {
        setReportSettings(*chosen);
        const auto oneLock = readAtOnce();
        const KeptFolders folders;
        std::vector<int> inserted;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            showProgress(static_cast<int>(i), static_cast<int>(rows.size()));
            // Each row inserted so far lies above the rows still to come. For rows 2 and 5, two
            // earlier years inserted below row 2 move the second one to 5 + 2 = 7.
            const int row = rows[i] + static_cast<int>(inserted.size());
            computeRow(row, std::string(matrix_->getRowCode(row)), true, inserted);
            if (frame_ && frame_->userBreakRequested())
                break;
        }
        if (frame_)
            frame_->setProgress(0);
        matrix_->recomputeSpecials();
    }
    // Only a whole table takes the settings as its own; the price setting stays as chosen.
    if (!wholeTable)
        setReportSettings({noted.year, noted.searchYears, noted.showYears, noted.reportType,
                           noted.secondaryReportTypes, lastPrice_});
    return chosen.has_value();
}

void FKeyListMTM::saveSettings(ParameterBlock& block) const {
    FKeyListBaseMTM::saveSettings(block);
    block.setText("TITLE", windowTitle_);
    const int rows = matrix_ ? matrix_->ordinaryRowCount() : 0;
    block.setInt("ROWCOUNT", rows);
    // Special lines are skipped and use up no number: an ordinary, a special and another ordinary
    // row give CODE0 and CODE1, which agrees with a ROWCOUNT of 2.
    for (int row = 0, saved = 0; matrix_ && row < matrix_->rowCount(); ++row) {
        if (matrix_->specialLineFlag(row) != 0)
            continue;
        const Time word(matrix_->getRowAttribute(row, 1));
        const std::string index = std::to_string(saved++);
        block.setText("CODE" + index, matrix_->getRowCode(row));
        block.setInt("YEAR" + index, word.getYear());
        block.setInt("TYPE" + index, word.getMonth());
    }
}

}  // namespace morvalen

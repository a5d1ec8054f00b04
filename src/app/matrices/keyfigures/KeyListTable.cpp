/*
 * Holds which key values a table shows and how it chooses its reports, and moves these settings
 * between key lists, saved blocks and the table's fields. They arrive through `loadKeyList` for a
 * named list or `loadKeySettings` for a saved window, and both paths cap the year counts. Cell
 * texts come from the cell's bits together with the report type that a row attribute carries. The
 * remaining methods fetch prices, names and a read lock through the session, with an undefined
 * price or the instrument's code as the fallback.
 */
#include "app/matrices/keyfigures/KeyListTable.h"

#include <algorithm>
#include <array>
#include <bit>
#include <string>

#include "app/matrices/keyfigures/KeyFigureTexts.h"
#include "base/Texts.h"
#include "database/api/InstrumentCalls.h"
#include "database/api/SessionTable.h"
#include "database/sql/Transaction.h"
#include "foundation/core/ParameterBlock.h"
#include "foundation/core/Undefined.h"

namespace morvalen {
namespace {

/// As many years as the settings dialog offers; a block edited by hand may ask for a column per year of
/// the calendar, or a search that never ends.
constexpr int mostYears = 99;

std::string keyEntry(int index) {
    return "KEYVALUE" + std::to_string(index);
}

std::string reportTypeName(int type) {
    switch (type) {
    case forecastReport: return text(Text::ForecastName);
    case interimReport: return text(Text::InterimReportName);
    case annualReport: return text(Text::AnnualReportName);
    default: return {};
    }
}

/// The year, with the letter of a forecast or an interim report; an annual report shows the bare year.
std::string yearText(int year, int type) {
    // A report of 2003 reads "2003" when annual, and "2003 (x)" with the type's letter as x for a
    // forecast or interim one. A type that is none of the three gives "2003 ()".
    const std::string number = std::to_string(year);
    switch (type) {
    case annualReport: return number;
    case forecastReport: return number + " (" + text(Text::ForecastLetter) + ")";
    case interimReport: return number + " (" + text(Text::InterimLetter) + ")";
    default: return number + " ()";
    }
}

}  // namespace

// The context keeps a reference to the report source, so `reports` must not be null and `reports_`
// must stay declared before `reportContext_`: it is then built first and destroyed last.
FKeyListBaseMTM::FKeyListBaseMTM(ParameterBlock* defaults, int session,
                                 std::unique_ptr<FundReportSource> reports, int fallbackAccountType)
    : MatrixTableModel(defaults),
      session_(session),
      reports_(std::move(reports)),
      reportContext_(std::make_unique<FundReportContext>(*reports_, fallbackAccountType)) {}

FKeyListBaseMTM::~FKeyListBaseMTM() = default;

bool FKeyListBaseMTM::loadKeyList(const ParameterBlock& lists, int list, bool skipYearAndType,
                                  int currentYear) {
    const std::optional<std::vector<int>> ids = loadKeyIds(lists, list, skipYearAndType);
    const std::optional<KeyListSettings> settings = readKeyListSettings(lists, list, currentYear);
    // Both parts are read before a field is assigned, so a missing list leaves the table with its
    // former ids and settings.
    if (!ids || !settings)
        return false;
    keyIds_ = *ids;
    setReportSettings(*settings);
    return true;
}

void FKeyListBaseMTM::setReportSettings(const KeyListSettings& settings) {
    year_ = settings.year;
    // The cap works downwards: 50 years stay 50, 500 become 99.
    searchYears_ = std::min(settings.searchYears, mostYears);
    showYears_ = std::min(settings.showYears, mostYears);
    reportType_ = settings.reportType;
    secondaryReportTypes_ = settings.secondaryReportTypes;
    lastPrice_ = settings.lastPrice;
}

bool FKeyListBaseMTM::loadKeySettings(const ParameterBlock& block) {
    const auto number = [&](const std::string& name) -> std::optional<int> {
        const ParameterBlock::Node* node = block.findNode(name);
        return node ? node->asInt() : std::nullopt;
    };
    // LASTPRICE decides whether the block holds such settings at all. Without it nothing changes;
    // if another entry is missing, the rest is still taken and the result is false.
    const std::optional<int> last = number("LASTPRICE");
    if (!last)
        return false;
    bool complete = true;
    // A missing entry leaves its field at the former value and marks the block as incomplete.
    const auto take = [&](const char* name, int& out) {
        if (const std::optional<int> value = number(name))
            out = *value;
        else
            complete = false;
    };
    int count = 0;
    take("KEYVALUECOUNT", count);
    std::vector<int> ids;
    // The loop stops at the first gap, so a count far above the stored entries does not keep it
    // running. With a count of 5 and entries 0, 1 and 3, ids 0 and 1 are read.
    for (int i = 0; i < count; ++i) {
        const std::optional<int> id = number(keyEntry(i));
        if (!id) {
            complete = false;
            break;
        }
        // Ids that no key value has come only from a file edited by hand.
        if (*id >= 0 && *id < keyValueCount)
            ids.push_back(*id);
    }
    // The ids are replaced even when the block is incomplete; a missing count leaves the table
    // without key values.
    keyIds_ = std::move(ids);
    take("YEAR", year_);
    take("SEARCHYEARS", searchYears_);
    take("SHOWYEARS", showYears_);
    // The fields are filled directly here and not through `setReportSettings`, so the cap has to
    // be repeated.
    searchYears_ = std::min(searchYears_, mostYears);
    showYears_ = std::min(showYears_, mostYears);
    take("REPORTTYPE", reportType_);
    take("SECREPORTTYPE", secondaryReportTypes_);
    lastPrice_ = *last != 0;
    return complete;
}

void FKeyListBaseMTM::saveSettings(ParameterBlock& block) const {
    MatrixTableModel::saveSettings(block);
    block.setInt("KEYVALUECOUNT", static_cast<int>(keyIds_.size()));
    // The entries are numbered from 0 without gaps, as `loadKeySettings` needs, since it stops at
    // the first missing number.
    for (std::size_t i = 0; i < keyIds_.size(); ++i)
        block.setInt(keyEntry(static_cast<int>(i)), keyIds_[i]);
    block.setInt("YEAR", year_);
    block.setInt("SEARCHYEARS", searchYears_);
    block.setInt("SHOWYEARS", showYears_);
    block.setInt("REPORTTYPE", reportType_);
    block.setInt("SECREPORTTYPE", secondaryReportTypes_);
    block.setInt("LASTPRICE", lastPrice_ ? 1 : 0);
}

std::string FKeyListBaseMTM::getCellText(int row, int position) const {
    if (!matrix_ || !matrix_->isRow(row) || !matrix_->isColumn(position))
        return {};
    const Cell cell = matrix_->getValue(row, position);
    switch (matrix_->getColumnKind(position)) {
    case NumberColumn:
        // Markers are recognised by their exact bits. Without these cases they would be written as
        // the huge numbers they are.
        switch (cell) {
        case keymark::belowBits: return "< 0,01";
        case keymark::aboveBits: return "> 99";
        case keymark::notMeaningfulBits: return "NM";
        default: return MatrixTableModel::getCellText(row, position);
        }
    case TextColumn: {
        // An undefined cell stays empty, although the row attribute might still yield a type.
        if (cell == undefinedCell)
            return {};
        // The month of the date in row attribute 1 carries the report type, not a calendar month:
        // 2 means an interim report, 4 an annual one.
        const int type = Time(matrix_->getRowAttribute(row, 1)).getMonth();
        // Key ids follow the storage order of the columns, which can differ from the position
        // shown, so the position is translated before the lookup.
        const int storage = matrix_->storageIndex(position);
        const bool isYear =
            storage >= 0 && storage < static_cast<int>(keyIds_.size()) && keyIds_[storage] == yearKeyId;
        // The year is stored as a float in the cell's bits: 2003.0 is read back and truncated to
        // 2003.
        if (isYear)
            return yearText(truncateToInt(std::bit_cast<float>(cell)), type);
        return reportTypeName(type);
    }
    default: return MatrixTableModel::getCellText(row, position);
    }
}

void FKeyListBaseMTM::measureColumns() {
    // Must be asked before the base class measures, since that may create the widths. Later
    // measurements then leave the narrowing out.
    const bool first = !hasColumnWidths();
    MatrixTableModel::measureColumns();
    if (first)
        shrinkColumns(TextColumn, 3, 20);
}

std::optional<PriceDays> FKeyListBaseMTM::priceDays(std::string_view code) const {
    QXDatabase* database = db::sessionOf(session_);
    return database ? database->getPDBA().days(code) : std::nullopt;
}

float FKeyListBaseMTM::priceAtYearEnd(std::optional<PriceDays>& days, int year, int currentYear) const {
    QXRec record{};
    if (!days)
        return undefinedFloat;
    // With 2004 as the current year, a report of 2004 or later takes the latest close, while 2003
    // asks for 31 December 2003, unless the table wants the last price throughout.
    if (lastPrice_ || year >= currentYear)
        return days->getLastRecord(record) ? record.close : undefinedFloat;
    return days->getRecord(Time::date(year, 12, 31), record) ? record.close : undefinedFloat;
}

std::unique_ptr<db::ReadTransaction> FKeyListBaseMTM::readAtOnce() const {
    QXDatabase* database = db::sessionOf(session_);
    return database ? std::make_unique<db::ReadTransaction>(database->database()) : nullptr;
}

namespace {
/// As much of a name as the database calls give.
constexpr std::size_t longestName = 30;
}  // namespace

std::unordered_map<std::string, std::string> FKeyListBaseMTM::objectNames() const {
    const QXDatabase* database = db::sessionOf(session_);
    // In code mode the empty map makes `nameIn` answer with the code for each instrument.
    if (!database || database->inCodeMode())
        return {};
    std::unordered_map<std::string, std::string> names = database->getAllItemNames();
    // Cut to the length that `objectName` can return, so that both ways of reading give the same
    // name.
    for (auto& [code, name] : names)
        name.resize(std::min(name.size(), longestName));
    return names;
}

std::string FKeyListBaseMTM::nameIn(const std::unordered_map<std::string, std::string>& names,
                                    std::string_view code) {
    const auto found = names.find(std::string(code));
    return found == names.end() || found->second.empty() ? std::string(code) : found->second;
}

std::string FKeyListBaseMTM::objectName(std::string_view code) const {
    // The buffer is zeroed and the call is told of 31 of its 32 bytes, which leaves room for the
    // terminator.
    std::array<char, longestName + 2> name{};
    const std::string key(code);
    if (KessaDBGetObjName(session_, key.c_str(), name.data(), static_cast<int>(name.size() - 1)) == 0 ||
        name[0] == '\0')
        return key;
    return name.data();
}

void FKeyListBaseMTM::clearRow(int row) {
    if (!matrix_ || !matrix_->isRow(row))
        return;
    // Cells are addressed by storage index, where the key values come first. The smaller count
    // keeps the loop inside the matrix, and columns beyond the key ids keep their content.
    const int count = std::min(static_cast<int>(keyIds_.size()), matrix_->columnCount());
    for (int storage = 0; storage < count; ++storage)
        matrix_->setCellAt(row, storage, undefinedCell);
}

}  // namespace morvalen

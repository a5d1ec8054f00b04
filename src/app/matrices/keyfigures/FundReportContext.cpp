/*
 * Turns the stored columns of an instrument's reports into key values. Loading an instrument fixes
 * the column numbers, tax factor and sector for its account type, then finds a report and
 * remembers its year, type, index and factors. A key value is a raw formula over columns or other
 * keys, scaled afterwards by the unit factor or to percent. Columns are read from the report that
 * the source found or selected last, so code that looks at another year has to select the
 * remembered report again and put the factors back before it returns.
 */
#include "app/matrices/keyfigures/FundReportContext.h"

#include <array>
#include <bit>
#include <string>

#include "database/reports/ReportCalls.h"
#include "foundation/core/Undefined.h"

namespace morvalen {

// The view need not end in a null character, so a temporary string supplies one; it lives until
// the call has returned.
bool SessionFundReports::load(std::string_view code, std::int32_t& sector, std::int16_t& accountType) {
    return KessaDBFundLoadReport(session_, std::string(code).c_str(), &sector, &accountType) != 0;
}

std::optional<FundReportSource::Found> SessionFundReports::find(int periodCode, int year) {
    Found found;
    if (KessaDBFundGetReport(session_, periodCode, year, &found.index, &found.factor) == 0)
        return std::nullopt;
    return found;
}

// The factor starts as undefined, so a call that writes nothing yields "no factor", which the
// callers replace by 1.
float SessionFundReports::select(int index) {
    float factor = undefinedFloat;
    KessaDBFundGetReportByIdx(session_, index, &factor);
    return factor;
}

// The count also serves as the index of the newest report: callers pass it straight to select.
int SessionFundReports::reportCount() {
    int count = 0;
    KessaDBFundGetLastReport(session_, &count);
    return count;
}

float SessionFundReports::value(int column) {
    return KessaDBFundGetData(session_, column);
}

// 0 stands for a type without a period code; findFundReport skips it.
int periodCodeOf(int reportType) {
    switch (reportType) {
    case annualReport: return -1;
    case interimReport: return -21;
    case forecastReport: return -20;
    default: return 0;
    }
}

int accountTypeOfCountry(CountryCode country) {
    switch (country) {
    case CountryCode::Sweden:
    case CountryCode::Finland: return 22;
    case CountryCode::Denmark: return 5;
    case CountryCode::Norway: return 17;
    case CountryCode::France: return 7;
    default: return 0;
    }
}

// The result is still 0 when neither country has an account type; rulesOf and mappedSector then
// take their default branches.
int defaultAccountType(const IniFile& ini) {
    const int ofDatabase = accountTypeOfCountry(getCountryCode(ini, true));
    return ofDatabase != 0 ? ofDatabase : accountTypeOfCountry(getCountryCode(ini, false));
}

namespace keymark {
float notMeaningful() {
    return std::bit_cast<float>(notMeaningfulBits);
}
float below() {
    return std::bit_cast<float>(belowBits);
}
float above() {
    return std::bit_cast<float>(aboveBits);
}
// One comparison covers all markers only while notMeaningful is the lowest of them. An ordinary
// value that large would count as a marker too.
bool isMarker(float value) {
    return value >= notMeaningful();
}
}  // namespace keymark

namespace {

// The enumerators are row indexes of sectorColumns, so their order must match its rows.
enum SectorTable {
    turnoverTable,
    beforeDepreciationTable,
    afterDepreciationTable,
    afterFinancialTable,
    interestTable,
    otherFinancialTable,
    inventoryTable,
    freeLiabilitiesTable,
};

/// The report column of each item whose place depends on the sector, by sector index; 0 for none.
constexpr std::array<std::array<std::uint8_t, 8>, 8> sectorColumns{{
    {81, 82, 81, 81, 81, 81, 0, 0},
    {84, 0, 90, 84, 0, 84, 0, 0},
    {159, 0, 93, 91, 91, 159, 0, 0},
    {93, 0, 102, 102, 91, 93, 0, 0},
    {88, 148, 97, 97, 0, 88, 0, 0},
    {92, 0, 101, 101, 120, 92, 0, 0},
    {106, 0, 87, 110, 0, 106, 0, 0},
    {149, 0, 140, 146, 99, 149, 0, 0},
}};

constexpr float swedishTax = std::bit_cast<float>(0x3F3CAC08u);  // 0.737
constexpr float nordicTax = std::bit_cast<float>(0x3F3851ECu);   // 0.72

struct AccountRules {
    float taxFactor;
    int shareColumn;
    int unitColumn;
    int sectorCount;
};

// Type 22 takes the default branch. For type 7 the tax factor 0 removes column 28 from key 4, and
// the unit column 0 makes the unit factor 1. The last number is the highest mapped sector that
// loadFundReport accepts.
AccountRules rulesOf(int accountType) {
    switch (accountType) {
    case 5: return {nordicTax, 39, 73, 7};
    case 17: return {nordicTax, 39, 156, 3};
    case 7: return {0, 53, 0, 1};
    default: return {swedishTax, 39, 43, 6};
    }
}

/// The stored sector, 1-based, as the account type counts it.
int mappedSector(int accountType, int stored) {
    // For type 5 the stored sectors 7 to 12 become 2 to 7, so 9 gives 4, and others give 1. For
    // type 17 a 4 becomes 3 and a 3 becomes 1, while a 5 stays 5 and is then refused by the load,
    // whose limit for this type is 3.
    switch (accountType) {
    case 22: return stored;
    case 5: return stored >= 7 && stored <= 12 ? stored - 5 : 1;
    case 17: return stored == 4 ? 3 : stored == 3 ? 1 : stored;
    default: return 1;
    }
}

/// A value that takes part in arithmetic: neither undefined nor a marker.
bool usable(float value) {
    return isDefined(value) && !keymark::isMarker(value);
}

// For the optional parts of a sum: a missing column adds nothing instead of making the whole
// result undefined.
float orZero(float value) {
    return usable(value) ? value : 0.0f;
}

/// numerator / denominator, undefined when either is unusable or the divisor is 0.
float ratio(float numerator, float denominator) {
    if (!usable(numerator) || !usable(denominator) || denominator == 0)
        return undefinedFloat;
    return static_cast<float>(static_cast<double>(numerator) / denominator);
}

// Replaces only usable negative values; markers and undefined values come through unchanged.
float nonNegative(float value) {
    return usable(value) && value < 0 ? undefinedFloat : value;
}

enum class Scaling { scaled, percent, plain };

// Formulas give percent keys as fractions and scaled keys in the report's own unit. A key built
// from finished values must stay plain: key 44 averages values of key 15 that are already in
// percent, and a second factor of 100 would spoil it.
Scaling scalingOf(int id) {
    switch (id) {
    case 1:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 18:
    case 19:
    case 20:
    case 21:
    case 31:
    case 34:
    case 35:
    case 36:
    case 37:
    case 38:
    case 48:
    case 49: return Scaling::scaled;
    case 9:
    case 10:
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
    case 16:
    case 17:
    case 26:
    case 27:
    case 28:
    case 42:
    case 46:
    case 53:
    case 54:
    case 55:
    case 56:
    case 57:
    case 58: return Scaling::percent;
    default: return Scaling::plain;
    }
}

constexpr float million = 1'000'000;

}  // namespace

FundReportContext::FundReportContext(FundReportSource& source, int fallbackAccountType)
    : source_(source), fallbackAccountType_(fallbackAccountType) {}

// A stored account type of 0 is replaced by the fallback. Compute key values only after a true
// result, since on false the sector, price or report may still be those of the previous load.
bool FundReportContext::loadFundReport(std::string_view code, ReportChoice& choice, float latestClose,
                                       float priceAtYear) {
    lastClose_ = latestClose;
    std::int32_t storedSector = 0;
    std::int16_t storedType = 0;
    if (!source_.load(code, storedSector, storedType))
        return false;
    int type = storedType != 0 ? storedType : fallbackAccountType_;
    if (type == 6)
        type = 22;
    // Every load starts from the rules of its own account type; none keeps a value of the instrument
    // before it.
    const AccountRules rules = rulesOf(type);
    taxFactor_ = rules.taxFactor;
    shareColumn_ = rules.shareColumn;
    unitColumn_ = rules.unitColumn;
    sectorCount_ = rules.sectorCount;
    accountType_ = type;
    factorColumn_ = 0;
    const int sector = mappedSector(type, storedSector);
    // The sector later indexes sectorColumns without another check, so a value out of range has to
    // end here.
    if (sector < 1 || sector > sectorCount_)
        return false;
    sector_ = sector - 1;
    priceAtYear_ = priceAtYear;
    return findFundReport(choice);
}

// Writes the year and type found into choice, and leaves it untouched on false.
bool FundReportContext::findFundReport(ReportChoice& choice) {
    if (choice.searchYears < 0)
        return false;
    // The preferred type, then the mask's others in the turn 4, 2, 1, 4, ... that follows it.
    std::array<int, 3> order{choice.reportType, 0, 0};
    int count = 1;
    // A preferred type without a period code gets no substitutes, so the search then finds
    // nothing.
    if (periodCodeOf(choice.reportType) != 0) {
        // Preferred type 2 with mask 5 gives the order 2, 1, 4; with mask 4 it gives 2, 4 and
        // count 2, and the last slot is not read.
        int type = choice.reportType;
        for (int step = 0; step < 2; ++step) {
            type = type == forecastReport ? annualReport : type / 2;
            if ((choice.typeMask & type) != 0)
                order[count++] = type;
        }
    }
    // A nearer year wins over a preferred type: for 1996 with a range of 2, all types are tried in
    // 1996 before 1995, and then 1994.
    for (int year = choice.year; year >= choice.year - choice.searchYears; --year) {
        for (int i = 0; i < count; ++i) {
            const int code = periodCodeOf(order[i]);
            if (code == 0)
                continue;
            const std::optional<FundReportSource::Found> found = source_.find(code, year);
            if (!found)
                continue;
            reportIndex_ = found->index;
            reportYear_ = choice.year = year;
            reportType_ = choice.reportType = order[i];
            // Relies on find having left the report selected, because the unit is read from its
            // columns.
            unitFactor_ = unitFactorOfSelected();
            reportFactor_ = reportFactorOf(found->factor);
            return true;
        }
    }
    return false;
}

// A missing or zero unit counts as 1, so that scaling leaves the value as it is instead of wiping
// it out.
float FundReportContext::unitFactorOfSelected() {
    if (unitColumn_ == 0)
        return 1;
    const float unit = source_.value(unitColumn_);
    return isUndefined(unit) || unit == 0 ? 1.0f : unit;
}

float FundReportContext::reportFactorOf(float found) {
    const float factor = factorColumn_ != 0 ? source_.value(factorColumn_) : found;
    return isUndefined(factor) ? 1.0f : factor;
}

// Both the sector table and the account rules use 0 for "no column"; it must not reach the source.
float FundReportContext::column(int number) {
    return number == 0 ? undefinedFloat : source_.value(number);
}

float FundReportContext::sectorColumn(int table) {
    return column(sectorColumns[table][sector_]);
}

// 1,000,000 shares with a report factor of 2 count as 2,000,000; a factor that is undefined, zero
// or negative counts as 1.
float FundReportContext::shares() {
    const float count = column(shareColumn_);
    if (isUndefined(count))
        return undefinedFloat;
    const float factor = isUndefined(reportFactor_) || reportFactor_ <= 0 ? 1.0f : reportFactor_;
    return count * factor;
}

// A report year before 1994 is treated as having a successor without a query, which leaves key 0
// undefined for it.
bool FundReportContext::nextYearReportExists() {
    if (reportYear_ < 1994)
        return true;
    const bool exists = source_.find(periodCodeOf(annualReport), reportYear_ + 1).has_value() ||
                        source_.find(periodCodeOf(interimReport), reportYear_ + 1).has_value();
    // The searches above may have moved the selection, and later column reads need the remembered
    // report.
    source_.select(reportIndex_);
    return exists;
}

// Reads factor and count while the newest report is selected, then returns to the remembered one.
// The factor stays local, so reportFactor_ is not disturbed.
float FundReportContext::latestShareCount() {
    float factor = source_.select(source_.reportCount());
    if (factorColumn_ != 0)
        factor = source_.value(factorColumn_);
    if (isUndefined(factor) || factor <= 0)
        factor = 1;
    const float count = column(shareColumn_);
    source_.select(reportIndex_);
    return isUndefined(count) ? undefinedFloat : count * factor;
}

// There is one slot for the saved factors, so calls must be paired with leaveLatestReport and not
// nested. The year, index and price stay those of the remembered report.
void FundReportContext::enterLatestReport() {
    savedUnitFactor_ = unitFactor_;
    savedReportFactor_ = reportFactor_;
    const float factor = source_.select(source_.reportCount());
    unitFactor_ = unitFactorOfSelected();
    reportFactor_ = reportFactorOf(factor);
}

void FundReportContext::leaveLatestReport() {
    source_.select(reportIndex_);
    unitFactor_ = savedUnitFactor_;
    reportFactor_ = savedReportFactor_;
}

// Prefers the type of the remembered report and falls back to an annual one: an interim report of
// 1996 is compared with the interim report of 1995 or, without one, the annual report. The report
// found stays selected, and the caller has to select the remembered one again.
std::optional<FundReportSource::Found> FundReportContext::earlierReport(int year) {
    const int code = periodCodeOf(reportType_);
    std::optional<FundReportSource::Found> found = source_.find(code, year);
    if (!found && code != periodCodeOf(annualReport))
        found = source_.find(periodCodeOf(annualReport), year);
    return found;
}

// Computes with the factors of the selected report and puts the old ones back. It suits keys that
// only read columns, such as 15 and 38; a key that selects reports itself would go back to
// reportIndex_ in the middle.
float FundReportContext::keyValueOnSelected(int id, float reportFactor) {
    const float unit = unitFactor_;
    const float factor = reportFactor_;
    unitFactor_ = unitFactorOfSelected();
    reportFactor_ = reportFactorOf(reportFactor);
    const float value = computeKeyValue(id);
    unitFactor_ = unit;
    reportFactor_ = factor;
    return value;
}

// The plain mean of the yearly changes, not a compound rate, so three years need four reports.
// Values of 121, 110, 100 and 80 change by 0.1, 0.1 and 0.25, which gives 0.15 and is shown as 15
// percent. One missing or unusable year makes the result undefined.
float FundReportContext::averageGrowth(int source, int years, bool sourceIsColumn) {
    const auto scaled = [this](int number, float unit) {
        const float value = column(number);
        return usable(value) ? unit * value : undefinedFloat;
    };
    // Must be read before the loop, whose searches move the selection to earlier reports.
    float later = sourceIsColumn ? scaled(source, unitFactor_) : computeKeyValue(source);
    if (!usable(later))
        return undefinedFloat;
    double sum = 0;
    bool failed = false;
    for (int i = 1; i <= years && !failed; ++i) {
        const std::optional<FundReportSource::Found> found = earlierReport(reportYear_ - i);
        if (!found) {
            failed = true;
            break;
        }
        // Uses the earlier report's own unit, so that a change of unit between two years does not
        // look like growth.
        const float earlier = sourceIsColumn ? scaled(source, unitFactorOfSelected())
                                             : keyValueOnSelected(source, found->factor);
        const float change = ratio(later, earlier);
        // Two negative values give a positive ratio, so the sign of the later value is tested as
        // well as that of the ratio.
        if (!usable(earlier) || earlier == 0 || isUndefined(change) || change < 0 || later < 0) {
            failed = true;
            break;
        }
        sum += change - 1.0;
        later = earlier;
    }
    source_.select(reportIndex_);
    return failed || years <= 0 ? undefinedFloat : static_cast<float>(sum / years);
}

// Needs key 15 for the report year and the four years before it; one gap makes the average
// undefined. Values of 10, 12, 8, 14 and 6 give 10.
float FundReportContext::fiveYearAverage() {
    const float first = computeKeyValue(15);
    if (!usable(first))
        return undefinedFloat;
    double sum = first;
    bool failed = false;
    for (int i = 1; i <= 4 && !failed; ++i) {
        const std::optional<FundReportSource::Found> found = earlierReport(reportYear_ - i);
        const float value = found ? keyValueOnSelected(15, found->factor) : undefinedFloat;
        if (usable(value))
            sum += value;
        else
            failed = true;
    }
    source_.select(reportIndex_);
    return failed ? undefinedFloat : static_cast<float>(sum / 5);
}

float FundReportContext::computeKeyValue(int id, bool raw) {
    if (id < 0 || id >= keyValueCount)
        return undefinedFloat;
    const float value = formula(id);
    // Markers must leave here bit for bit, since multiplying one would turn it into an
    // ordinary-looking number or another marker.
    if (raw || !usable(value))
        return value;
    switch (scalingOf(id)) {
    case Scaling::scaled: return value * unitFactor_;
    case Scaling::percent: return static_cast<float>(static_cast<double>(value) * 100);
    case Scaling::plain: break;
    }
    return value;
}

// Gives the unscaled value of a key for the selected report. Undefined means that data is missing
// or the key has no formula; the notMeaningful marker is mostly used where the sector lacks the
// column.
float FundReportContext::formula(int id) {
    const auto c = [this](int number) { return column(number); };
    // c keeps a missing column undefined, while cp turns it into 0 for parts that may be absent.
    const auto cp = [this](int number) { return orZero(column(number)); };
    // k gives another key before scaling, K its finished value. Use k where the result is scaled
    // again or the unit cancels out, and K where the value meets a price; mixing them up applies
    // the unit twice or not at all.
    const auto k = [this](int key) { return computeKeyValue(key, true); };
    const auto K = [this](int key) { return computeKeyValue(key, false); };
    const auto has = [this](int table) { return sectorColumns[table][sector_] != 0; };
    // One unusable term makes the whole sum undefined, so optional terms have to come in through
    // cp.
    const auto sum = [](std::initializer_list<float> values) {
        double total = 0;
        for (const float value : values) {
            if (!usable(value))
                return undefinedFloat;
            total += value;
        }
        return static_cast<float>(total);
    };
    const auto times = [](float a, float b) { return usable(a) && usable(b) ? a * b : undefinedFloat; };
    const auto minus = [](float a, float b) {
        return usable(a) && usable(b) ? static_cast<float>(static_cast<double>(a) - b) : undefinedFloat;
    };
    const float nm = keymark::notMeaningful();
    const float turnover = sectorColumn(turnoverTable);
    const float price = priceAtYear_;

    switch (id) {
    // Uses the latest close and the newest share count, so it is given only for a report without a
    // successor. A close of 50 and 4,000,000 shares give 200, in millions.
    case 0:
        if (nextYearReportExists())
            return undefinedFloat;
        return ratio(times(lastClose_, latestShareCount()), million);
    case 1: return turnover;
    case 2: return c(16);
    case 3: return c(31);
    // Column 41 is required and the rest optional: 500 there and 100 in column 28 give 573.7 with
    // a tax factor of 0.737.
    case 4: return sum({c(41), taxFactor_ * cp(28), addColumn32ToEquity_ ? cp(32) : 0.0f});
    // Sectors without a column of their own build the value from two others; sector_ is
    // zero-based, so 1 is the second sector.
    case 5:
        if (has(beforeDepreciationTable))
            return sectorColumn(beforeDepreciationTable);
        return sector_ == 1 ? sum({c(84), c(138)}) : sum({c(91), c(89)});
    case 6: return has(afterDepreciationTable) ? sectorColumn(afterDepreciationTable) : nm;
    case 7: return has(afterFinancialTable) ? sectorColumn(afterFinancialTable) : nm;
    case 8: return c(11);
    case 9: return sector_ == 1 ? nm : ratio(k(5), turnover);
    case 10: return ratio(sector_ == 1 ? c(87) : k(6), turnover);
    case 11: {
        const float margin = has(beforeDepreciationTable)
                                 ? sum({sectorColumn(beforeDepreciationTable), cp(132), cp(134)})
                                 : c(8);
        return ratio(margin, turnover);
    }
    case 12: return averageGrowth(11, 3, true);
    case 13: return averageGrowth(sectorColumns[turnoverTable][sector_], 3, true);
    case 14: return averageGrowth(38, 3, false);
    case 15: return ratio(minus(c(11), cp(83)), k(4));
    case 16: {
        if (!has(beforeDepreciationTable) || !has(freeLiabilitiesTable))
            return undefinedFloat;
        const float result = sectorColumn(beforeDepreciationTable);
        const float employed = minus(c(31), sectorColumn(freeLiabilitiesTable));
        // Here the sector has its columns but the figures are unusable or the divisor is 0, hence
        // the marker; a sector without the columns gives undefined above.
        if (!usable(result) || !usable(employed) || employed == 0)
            return nm;
        return ratio(sum({result, cp(132), cp(134)}), employed);
    }
    case 17: {
        if (!has(beforeDepreciationTable))
            return undefinedFloat;
        const float result = sectorColumn(beforeDepreciationTable);
        const float total = c(31);
        if (!usable(result) || !usable(total) || total == 0)
            return nm;
        return ratio(sum({result, cp(132), cp(134)}), total);
    }
    case 18: return times(ratio(c(11), c(16)), million);
    case 19: return times(ratio(turnover, c(16)), million);
    // 50 in column 11 less 2 in column 83 is 48; times a million and divided by 12,000,000 shares
    // that gives 4, before the unit factor.
    case 20: return ratio(times(minus(c(11), cp(83)), million), shares());
    case 21: return ratio(times(k(4), million), shares());
    // Ratios from 99 up and from 0.01 down become markers. A price of 100 gives 25 with earnings
    // of 4 per share, the upper marker with 1, and the lower one with a loss.
    case 22: {
        const float earnings = ratio(price, K(20));
        if (!usable(earnings))
            return earnings;
        if (earnings >= 99)
            return keymark::above();
        return earnings <= 0.01f ? keymark::below() : earnings;
    }
    // turnover is a raw column, so the unit factor is applied here by hand; key 25 gets the same
    // effect from K(4).
    case 23: return ratio(times(price, shares()), times(times(unitFactor_, turnover), million));
    case 24: return ratio(price, K(21));
    case 25: return ratio(times(price, shares()), times(K(4), million));
    case 26: return ratio(K(38), price);
    case 27: return ratio(sum({k(4), cp(27)}), c(31));
    case 28:
        if (!has(inventoryTable))
            return nm;
        return ratio(minus(c(59), sectorColumn(inventoryTable)), c(55));
    // Both sides are in the report's unit, so it cancels out. Missing debt columns count as 0, but
    // without equity the key is marked.
    case 29: {
        const float equity = k(4);
        if (!usable(equity) || equity == 0)
            return nm;
        const float debt = cp(130) + orZero(sectorColumn(freeLiabilitiesTable)) + cp(104);
        return ratio(debt, equity + cp(27));
    }
    case 30:
        if (!has(afterDepreciationTable) || !has(interestTable) || !has(otherFinancialTable))
            return nm;
        return ratio(orZero(sectorColumn(afterDepreciationTable)) + cp(132) + cp(134),
                     sum({sectorColumn(interestTable), sectorColumn(otherFinancialTable)}));
    case 31: return c(95);
    case 32: return static_cast<float>(reportYear_);
    case 33: return static_cast<float>(reportType_);
    case 34: return c(59);
    case 35: return c(60);
    case 36: return c(55);
    case 37: return c(25);
    case 38: return c(42);
    case 39: return price;
    case 40: return ratio(times(price, shares()), times(K(31), million));
    case 41:
    // The price is still that of the report's year, so key 41 sets it against the earnings of the
    // newest report. Keys 22 and 20 select no report themselves, which keeps the newest one in
    // place until leaveLatestReport.
    case 43: {
        enterLatestReport();
        const float value = K(id == 41 ? 22 : 20);
        leaveLatestReport();
        return value;
    }
    case 42: return averageGrowth(11, 5, true);
    case 44: return fiveYearAverage();
    case 45: return shares();
    // Both keys are scaled by the same unit factor, so the raw values are enough.
    case 46: return nonNegative(ratio(k(38), k(20)));
    case 48: return has(interestTable) ? sectorColumn(interestTable) : nm;
    case 49: return c(104);
    case 52: return reportFactor_;
    case 53: return nonNegative(ratio(c(59), c(55)));
    case 54: return averageGrowth(41, 3, true);
    case 55: return averageGrowth(31, 3, true);
    case 56: return nonNegative(ratio(turnover, c(31)));
    case 57: return nonNegative(ratio(turnover, c(136)));
    case 58: return nonNegative(ratio(turnover, sectorColumn(inventoryTable)));
    default: return undefinedFloat;
    }
}

}  // namespace morvalen

/*
 * Carries the dialog's settings between the settings file, two records in memory and the smaller
 * records that features read. One list of keys, forEachKey, drives both directions: the
 * constructor walks it to parse values into the records, and save walks it to write them back.
 * showDialog edits copies and keeps them only if save succeeds. The two fill methods translate the
 * stored form, for instance from counts that start at 1 to counts that start at 0.
 */
#include "app/host/settings/QXSettings.h"

#include <algorithm>

#include "app/host/Messages.h"
#include "app/host/settings/ProgramIni.h"
#include "platform/CodePage.h"
#include "platform/Numbers.h"
#include "platform/Path.h"

namespace morvalen {
namespace {

constexpr std::size_t maxDateLength = 19;
constexpr std::size_t maxObjectLength = 38;
constexpr std::size_t maxCodeLength = 11;

/// Calls `visit(section, key, field)` for every key, in the order of the file.
template <class General, class Analysis, class Visit>
void forEachKey(General& general, Analysis& analysis, Visit visit) {
    // Loading and saving share this list, so a setting added here is both read and written, while
    // one left out keeps its default and is not stored. The records are template parameters so
    // that the constructor can pass them as mutable and save as const.
    visit(programSection, "StdPeriod", analysis.stdPeriod);
    visit(programSection, "StdPeriodInPres", analysis.stdPeriodInPres);
    visit(programSection, "UseModelStd", analysis.useModelStd);
    visit(programSection, "MaxVecLen", general.maxVecLen);
    visit(programSection, "LoadLastProfile", general.loadLastProfile);
    visit(programSection, "ShowAnalyst", general.showAnalyst);
    visit(programSection, "ShowUpdateIntraday", general.showUpdateIntraday);
    visit(programSection, "ConfirmExit", general.confirmExit);

    visit("ObjInfo", "ShowPeriod", general.showPeriod);
    visit("ObjInfo", "StartDate", general.startDate);
    visit("ObjInfo", "EndDate", general.endDate);
    visit("ObjInfo", "StartOfYear", general.startOfYear);
    visit("ObjInfo", "Today", general.today);
    visit("ObjInfo", "Color", general.color);
    visit("ObjInfo", "LatestProc", general.latestProc);
    visit("ObjInfo", "LatestVal", general.latestVal);
    visit("ObjInfo", "ShowPrice", general.showPrice);
    visit("ObjInfo", "High", general.high);
    visit("ObjInfo", "Low", general.low);
    visit("ObjInfo", "First", general.first);
    visit("ObjInfo", "Last", general.last);
    visit("ObjInfo", "Volyme", general.volume);
    visit("ObjInfo", "PE", general.pe);
    visit("ObjInfo", "Attribute", general.attribute);

    visit("KessaDB", "CheckDB", general.checkDB);
    visit("KessaDB", "Sync", general.sync);
    visit("KessaDB", "Language", general.language);
    visit("KessaDB", "ClearInfoDB", general.clearInfoDB);
    visit("KessaDB", "LoadDataRaw", analysis.loadDataRaw);

    visit("Guardian", "glstyle", analysis.glStyle);

    visit("Economic Settings", "InterestObject", analysis.interestObject);
    visit("Economic Settings", "InterestAdd", analysis.interestAdd);
    visit("Economic Settings", "Courtage", analysis.courtage);
    visit("Economic Settings", "Opt1", analysis.opt1);
    visit("Economic Settings", "Opt2", analysis.opt2);
    visit("Economic Settings", "Opt3", analysis.opt3);
    visit("Economic Settings", "FailOnNoData", analysis.failOnNoData);

    visit("Future Signals", "ShowInCharts", analysis.showInCharts);
    visit("Future Signals", "DelOldSignals", analysis.delOldSignals);
    visit("Future Signals", "DelAfterDays", analysis.delAfterDays);
}

/// An empty value leaves a number as it is. A flag is on only for 1.
template <class Field>
void parseValue(const std::string& value, Field& field) {
    // Text is handled before the test for emptiness, so an empty StartDate in the file replaces
    // the default date. For a flag whose default is true, an empty value keeps true, while "0" and
    // "2" both give false.
    if constexpr (std::is_same_v<Field, std::string>)
        field = value;
    else if (value.empty())
        return;
    else if constexpr (std::is_same_v<Field, bool>)
        field = leadingInt(value) == 1;
    else if constexpr (std::is_same_v<Field, float>)
        field = static_cast<float>(leadingDouble(value));
    else
        field = leadingInt(value);
}

template <class Field>
std::string formatValue(const Field& field) {
    // Flags are written as 1 or 0, which parseValue reads back unchanged. A float keeps two
    // decimals, so finer digits last only until the next start.
    if constexpr (std::is_same_v<Field, std::string>)
        return field;
    else if constexpr (std::is_same_v<Field, float>)
        return formatFixed(field, 2);
    else
        return std::to_string(static_cast<int>(field));
}

ChartPeriod toChartPeriod(int number) {
    // The number comes from a file and may be anything: -1 and 4 both give Day. The upper bound
    // relies on Intraday being the last enumerator.
    const bool known = number >= 0 && number <= static_cast<int>(ChartPeriod::Intraday);
    return known ? static_cast<ChartPeriod>(number) : ChartPeriod::Day;
}

}  // namespace

QXSettings::QXSettings(const IniFile& ini)
    : ini_(ini), codeAsName_(ini.getInt(programSection, "CodeAsName") == 1) {
    const auto document = ini.document();
    // A key that the file lacks leaves the member's initialiser in force. CodeAsName is read
    // separately above and is not in the key list, so save does not write it.
    forEachKey(general, analysis, [&](std::string_view section, std::string_view key, auto& field) {
        if (const auto value = document->find(section, key))
            parseValue(*value, field);
    });
    // The limits are applied once here, after parsing. Text that the dialog puts in the records is
    // not cut at this point, so the readers below cut again where they depend on a length.
    general.startDate = general.startDate.substr(0, maxDateLength);
    general.endDate = general.endDate.substr(0, maxDateLength);
    analysis.interestObject = analysis.interestObject.substr(0, maxObjectLength);
}

bool QXSettings::save() const {
    return ini_.update([&](IniDocument& document) {
        bool accepted = true;
        forEachKey(general, analysis, [&](std::string_view section, std::string_view key, const auto& field) {
            // After the first refusal the remaining keys are skipped, and the false result tells
            // update that the change failed.
            accepted = accepted && document.set(section, key, formatValue(field));
        });
        return accepted;
    });
}

bool QXSettings::showDialog(const Dialog& dialog) {
    // The dialog works on copies, so a cancelled dialog leaves the records untouched even if it
    // has already changed some fields.
    GeneralSettings newGeneral = general;
    AnalysisSettings newAnalysis = analysis;
    if (!dialog(newGeneral, newAnalysis))
        return false;
    // save reads the members, so the new values must be in place before it runs. After the swaps
    // the local copies hold the old values, ready to be moved back if saving fails.
    std::swap(general, newGeneral);
    std::swap(analysis, newAnalysis);
    if (save())
        return true;
    // Settings that the file does not hold would be lost at the next start, so none of them takes effect.
    general = std::move(newGeneral);
    analysis = std::move(newAnalysis);
    showErrorText(formatText("Inställningarna kunde inte sparas i %s."_1252, ini_.path()));
    return false;
}

void QXSettings::fillEconomicSettings(EconomicSettings& settings) const {
    // Shifts the stored numbers down by one: 3, 2, 1 become 2, 1, 0. Zero and negative numbers all
    // become -1, so no stored value yields anything lower.
    const auto countedFromZero = [](int type) { return std::max(type, 0) - 1; };
    // The whole record is replaced, so nothing the caller had in it survives. The object code is
    // cut from the 38 characters allowed in the settings to 11.
    settings = {
        .interestObject = analysis.interestObject.substr(0, maxCodeLength),
        .interestAdd = analysis.interestAdd,
        .courtage = analysis.courtage,
        .parameterTypes = {countedFromZero(analysis.opt1), countedFromZero(analysis.opt2),
                           countedFromZero(analysis.opt3)},
        .failOnNoData = analysis.failOnNoData,
        .showInCharts = analysis.showInCharts,
        .deleteOldSignals = analysis.delOldSignals,
        .deleteAfterDays = analysis.delAfterDays,
        .chartPeriod = {analysis.stdPeriodInPres, toChartPeriod(analysis.stdPeriod), analysis.useModelStd},
    };
}

void QXSettings::fillObjectInfoOptions(ObjectInfoOptions& options) const {
    // A detail flag counts only together with its group flag: with showPrice off, high is false
    // even if its own box is on. The percentage, value, P/E and attribute flags stand alone. Both
    // dates are filled in even when the start of the year or today is to be used instead.
    options = {
        .fromStartOfYear = general.showPeriod && general.startOfYear,
        .startDate = Time::parse(normaliseDateText(general.startDate)),
        .untilToday = general.showPeriod && general.today,
        .endDate = Time::parse(normaliseDateText(general.endDate)),
        .colour = general.color,
        .showPeriod = general.showPeriod,
        .latestPercent = general.latestProc,
        .latestValue = general.latestVal,
        .last = general.showPrice && general.last,
        .first = general.showPrice && general.first,
        .high = general.showPrice && general.high,
        .low = general.showPrice && general.low,
        .volume = general.showPrice && general.volume,
        .pe = general.pe,
        .attribute = general.attribute,
    };
}

std::string normaliseDateText(std::string_view text) {
    // Cutting comes first, and shorter text passes whole. "2012/01/02" becomes "2012-01-02", the
    // form of the default dates.
    std::string date(text.substr(0, maxDateLength));
    std::ranges::replace_if(date, path::isSeparator, '-');
    return date;
}

}  // namespace morvalen

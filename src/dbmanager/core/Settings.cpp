/*
 * Carries the options between their fields and the INI file, and checks a typed vector length.
 * Reading ends by deriving the two dates from the texts and DateRange; code that changes those
 * fields later has to call applyRange itself. The dates are not written, since the texts and the
 * switch are enough to rebuild them.
 */
#include "dbmanager/core/Settings.h"

#include <algorithm>

#include "platform/Numbers.h"
#include "platform/TextCase.h"

namespace morvalen::kasdb {
namespace {

bool yes(const IniFile& ini, std::string_view section, std::string_view key, bool fallback) {
    // Only the exact word "Yes" counts as true, so "yes" or "1" reads as false even where the
    // fallback is true.
    return ini.getString(section, key, fallback ? "Yes" : "No") == "Yes";
}

const char* yesNo(bool value) {
    return value ? "Yes" : "No";
}

}  // namespace

void Settings::read(const IniFile& ini) {
    DateRange = yes(ini, "Data", "DateRange", DateRange);
    // Ten characters hold a date such as "1900-01-01"; anything after them is cut off.
    StartText = ini.getString("Data", "StartDate", StartText).substr(0, 10);
    StopText = ini.getString("Data", "StopDate", StopText).substr(0, 10);
    // A hand-edited length outside the range would have the price buffer take all memory.
    const std::int32_t length = ini.getInt("Data", "MaxVecLen", MaxVecLen);
    // A length out of range falls back to the default and is not clamped: 20000 gives 4000, not
    // 16000.
    MaxVecLen = length >= 1 && length <= MaxVectorLength ? length : Settings{}.MaxVecLen;
    RawData = yes(ini, "Data", "RawData", RawData);
    EditFactors = yes(ini, "SplitData", "EditFact", EditFactors);
    CheckMsg = yes(ini, "Kasdb", "CheckMsg", CheckMsg);
    const std::string separator = ini.getString("Kasdb", "DecimalSeparator", ",");
    // Only the first character is used, and an empty value gives the comma.
    DecimalSeparator = separator.empty() ? ',' : separator[0];
    applyRange();
}

bool Settings::write(const IniFile& ini) const {
    return ini.update([&](IniDocument& document) {
        document.set("Data", "DateRange", yesNo(DateRange));
        document.set("Data", "StartDate", StartText);
        document.set("Data", "StopDate", StopText);
        document.set("Data", "MaxVecLen", std::to_string(MaxVecLen));
        document.set("Data", "RawData", yesNo(RawData));
        document.set("SplitData", "EditFact", yesNo(EditFactors));
        document.set("Kasdb", "CheckMsg", yesNo(CheckMsg));
        document.set("Kasdb", "DecimalSeparator", std::string(1, DecimalSeparator));
        return true;
    });
}

void Settings::applyRange() {
    // The texts are left untouched when the range is off, so switching it on again brings the same
    // dates back.
    if (DateRange) {
        StartDate = tools::TQXDate(StartText, 0);
        StopDate = tools::TQXDate(StopText, 0);
    } else {
        StartDate = tools::TQXDate(1900, 1, 1, 0);
        StopDate = tools::TQXDate(2100, 12, 31, 0);
    }
}

std::optional<int> Settings::vectorLength(std::string_view text) {
    // Nine digits make at most 999999999, which fits in 32 bits; ten might not. Signs and spaces
    // fail the digit test.
    if (text.empty() || text.size() > 9 || !std::ranges::all_of(text, [](char c) { return isDigit(c); }))
        return std::nullopt;
    const std::optional<std::int32_t> value = parseInt(text);
    if (!value || *value < 1 || *value > MaxVectorLength)
        return std::nullopt;
    return *value;
}

}  // namespace morvalen::kasdb

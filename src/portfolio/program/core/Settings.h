// MORPORT.INI: the open portfolio, the language, the grid's column order and the options of new trades.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace morvalen {
class IniFile;
}

namespace morvalen::morport {

using TColumnOrder = std::array<int, 11>;

struct TSettings {
    std::string CurrPort;  ///< the open portfolio's folder; empty for none
    int Language = 1;
    TColumnOrder ColIdx{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    bool UseCour = false;
    float CourProc = 0.015f;  ///< a fraction of the trade's value
    float CourMin = 99;
    bool UseDate = false;
    bool UsePart = false;
    std::string CurrObjCode = "190072";
};

/// Missing keys and values that cannot be read, or that lie beyond the bound of a number field, give the
/// defaults.
[[nodiscard]] TSettings ReadSettings(const IniFile& file, char separator);
bool WriteSettings(const IniFile& file, const TSettings& settings, char separator);

/// The ids in display order: eleven distinct ids 0 to 10, else 0 to 10.
[[nodiscard]] TColumnOrder ParseColumnOrder(std::string_view text);
[[nodiscard]] std::string ColumnOrderText(const TColumnOrder& order);

/// The standard courtage of a trade: its fraction of the value, but at least the minimum.
[[nodiscard]] float StandardCourtage(const TSettings& settings, float number, float price);

/// The parts of a new portfolio when the user does not keep it in parts: one per 100, or 10 for less than
/// 1,000.
[[nodiscard]] float DefaultParts(float cash);

}  // namespace morvalen::morport

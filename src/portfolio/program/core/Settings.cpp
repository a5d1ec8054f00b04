/*
 * Turns the program's ini file into a TSettings and back, and derives a trade's courtage and a new
 * portfolio's parts. ReadSettings replaces an unusable language, column order or courtage value
 * with its default. WriteSettings stores the same keys, and both need the same separator for the
 * courtage numbers to read back.
 */
#include "portfolio/program/core/Settings.h"

#include <algorithm>

#include "platform/IniFile.h"
#include "platform/Numbers.h"
#include "portfolio/program/core/Global.h"

namespace morvalen::morport {

// The order is taken whole or not at all: one unreadable, repeated or out-of-range id gives the
// standard order. Eleven distinct ids from 0 to 10 fill the eleven places, so no column can drop
// out of the grid.
TColumnOrder ParseColumnOrder(std::string_view text) {
    const TColumnOrder standard{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    TColumnOrder order{};
    std::array<bool, 11> seen{};
    std::string rest(text);
    for (std::size_t i = 0; i < order.size(); ++i) {
        const std::string field = i + 1 < order.size() ? CutField(rest, ',') : rest;
        const std::optional<std::int32_t> id = parseInt(field);
        if (!id || *id < 0 || *id > 10 || seen[static_cast<std::size_t>(*id)])
            return standard;
        seen[static_cast<std::size_t>(*id)] = true;
        order[i] = *id;
    }
    return order;
}

std::string ColumnOrderText(const TColumnOrder& order) {
    std::string text;
    for (const int id : order)
        text += (text.empty() ? "" : ",") + std::to_string(id);
    return text;
}

TSettings ReadSettings(const IniFile& file, char separator) {
    TSettings settings;
    settings.CurrPort = file.getString("MorPort", "CurrPort");
    settings.Language = file.getInt("MorPort", "Language", 1);
    if (settings.Language < 1 || settings.Language > 6)
        settings.Language = 1;
    settings.ColIdx = ParseColumnOrder(file.getString("Columns", "ColIdxArr"));
    settings.UseCour = file.getInt("Settings", "UseCour") == 1;
    // Zero is kept as a rate or minimum; a negative or unreadable number gives the fallback.
    const auto fraction = [&](std::string_view key, float fallback) {
        const std::optional<float> value = FieldNumber(file.getString("Settings", key), separator);
        return value && *value >= 0 ? *value : fallback;
    };
    settings.CourProc = fraction("CourProc", 0.015f);
    settings.CourMin = fraction("CourMin", 99);
    settings.UseDate = file.getInt("Settings", "UseDate") == 1;
    settings.UsePart = file.getInt("Settings", "UsePart") == 1;
    settings.CurrObjCode = file.getString("Settings", "CurrObjCode", "190072");
    return settings;
}

bool WriteSettings(const IniFile& file, const TSettings& settings, char separator) {
    return file.update([&](IniDocument& document) {
        document.set("MorPort", "CurrPort", settings.CurrPort);
        document.set("MorPort", "Language", std::to_string(settings.Language));
        document.set("Columns", "ColIdxArr", ColumnOrderText(settings.ColIdx));
        document.set("Settings", "UseCour", settings.UseCour ? "1" : "0");
        // Four decimals hold 0.015 as 0.0150; a finer rate is rounded when saved.
        document.set("Settings", "CourProc", FormatNumber(settings.CourProc, 4, separator));
        document.set("Settings", "CourMin", FormatNumber(settings.CourMin, 2, separator));
        document.set("Settings", "UseDate", settings.UseDate ? "1" : "0");
        document.set("Settings", "UsePart", settings.UsePart ? "1" : "0");
        document.set("Settings", "CurrObjCode", settings.CurrObjCode);
        return true;
    });
}

float StandardCourtage(const TSettings& settings, float number, float price) {
    // At a rate of 0.015 and a minimum of 99, 100 units at 50 come to 75 and so cost 99, while 100
    // units at 100 cost 150.
    const double courtage = static_cast<double>(settings.CourProc) * number * price;
    return static_cast<float>(std::max<double>(courtage, settings.CourMin));
}

float DefaultParts(float cash) {
    // 25,000 gives 250 parts; 1,000 and 500 both give 10.
    return cash >= 1000 ? cash / 100 : 10;
}

}  // namespace morvalen::morport

/*
 * Maps the settings to switches and a file name in one ini section, and back. Form and Target are
 * each spread over two switches, which load reads in a fixed order of precedence; save writes them
 * so that load finds the same choice again.
 */
#include "app/workspace/panel/OMDConf.h"

#include "platform/IniFile.h"

namespace morvalen {
namespace {

constexpr std::string_view section = "Analyst Settings";
constexpr std::size_t userSetLength = 499;

}  // namespace

void OMDConf::load(const IniFile& ini) {
    const auto isSet = [&](std::string_view key, bool fallback = false) {
        // Only the lowest bit counts: 1 and 3 are on, 2 is off.
        return (ini.getInt(section, key, fallback) & 1) != 0;
    };
    closePanel = isSet("Close", true);
    maximize = isSet("Max");
    lock = isSet("Lock");
    formFirst = isSet("Config");
    // "Array" wins over "Chart", so 1 in both gives CollectionTable. Without either key the
    // fallback gives Chart; Table needs "Chart" stored as off.
    form = isSet("Array") ? Form::CollectionTable : isSet("Chart", true) ? Form::Chart : Form::Table;
    target = isSet("Set") ? Target::CurrentList : isSet("UseUserSet") ? Target::UserSet : Target::CurrentItem;
    userSet = ini.getString(section, "UserSet").substr(0, userSetLength);
}

bool OMDConf::save(const IniFile& ini) const {
    const std::pair<std::string_view, bool> switches[] = {
        {"Array", form == Form::CollectionTable},
        {"Chart", form == Form::Chart},
        {"Close", closePanel},
        {"Config", formFirst},
        {"Lock", lock},
        {"Max", maximize},
        {"Set", target == Target::CurrentList},
    };
    // The file name stands between the switches and the last of them.
    return ini.update([&](IniDocument& document) {
        for (const auto& [key, on] : switches)
            document.set(section, key, on ? "1" : "0");
        return document.set(section, "UserSet", userSet) &&
               document.set(section, "UseUserSet", target == Target::UserSet ? "1" : "0");
    });
}

}  // namespace morvalen

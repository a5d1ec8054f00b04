// The key lists: which key figures a key-figure table shows, and in which order. Twelve numbered lists
// live in the key-list block (KEYLISTS.PB) with the report settings of the tables made from them.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/core/ParameterBlock.h"

namespace morvalen {

class VWindow;

inline constexpr int keyListCount = 12;
/// The list that the current-object table always shows; its settings have keys of their own.
inline constexpr int currentObjectList = 7;
/// The lists of the frame's key-figure menu.
inline constexpr int keyFigureMenuList = 9;
inline constexpr int userKeyList = 6;

/// The ids with a meaning of their own.
inline constexpr int yearKeyId = 32;
inline constexpr int reportTypeKeyId = 33;
inline constexpr int blankKeyId = 47;

/// The name of a key value; empty for an id that has none.
[[nodiscard]] std::string keyValueName(int id);

/// How a table made from a list chooses its reports.
struct KeyListSettings {
    int year = 0;  ///< 0 in the block means the current year
    int searchYears = 0;
    int showYears = 0;
    int reportType = 4;
    int secondaryReportTypes = 2;
    bool lastPrice = true;  ///< prices are the latest close rather than that of the report year
};

/// The nodes named by the stem and a number below the limit, as "KEYVALUE%d" names them, by number; of
/// two nodes of one name the first, which a look-up by that name finds. The block is walked once,
/// however many entries a count edited by hand claims.
[[nodiscard]] std::map<int, const ParameterBlock::Node*> numberedNodes(const ParameterBlock& block,
                                                                       std::string_view stem, int limit);

/// Empties the block and fills it with the built-in lists and settings.
void createDefaultKeyLists(ParameterBlock& lists);

/// The settings of a list; nothing when the list is missing. A stored year of 0 gives `currentYear`.
[[nodiscard]] std::optional<KeyListSettings> readKeyListSettings(const ParameterBlock& lists, int list,
                                                                 int currentYear);
/// Stores the settings of the current-object table; a year that is the current one is stored as 0, so
/// that the table follows the calendar. False, writing nothing, when its list is missing.
bool writeCurrentListSettings(ParameterBlock& lists, const KeyListSettings& settings, int currentYear);

/// The ids of a list that a table shows, in order: entries that are missing, of another type, outside
/// the known ids or without a name are passed over, except blank rows; with `skipYearAndType` also
/// the year and report type. Nothing when the list is missing.
[[nodiscard]] std::optional<std::vector<int>> loadKeyIds(const ParameterBlock& lists, int list,
                                                         bool skipYearAndType);
/// The names of a list's entries as the chooser shows them, blank rows as "<Tom rad>".
[[nodiscard]] std::vector<std::string> collectListNames(const ParameterBlock& lists, int list,
                                                        bool skipYearAndType);
/// The name of every id, in id order, so that a name's place is its id. Ids without a name, and with
/// `skipYearAndType` the year and report type, give an empty name.
[[nodiscard]] std::vector<std::string> collectAllKeyNames(bool skipYearAndType);
/// Rebuilds a list from chosen names, keeping its report settings. Unknown names are left out.
void writeKeyList(ParameterBlock& lists, const std::vector<std::string>& chosen, int list);

/// Lets the user choose a list's key values; true when confirmed, and then the list is rewritten.
/// `everyKey` offers blank rows among all keys, as the current-object table does.
bool editKeyValueList(VWindow* parent, ParameterBlock& lists, int list, bool skipYearAndType, bool everyKey);

}  // namespace morvalen

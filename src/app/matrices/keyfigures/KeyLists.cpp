/*
 * Stores, reads and edits the key lists that tell a table which key values to show and which
 * reports to use. Each list is a block named KEYLIST and its number, with ids and report settings,
 * while the year settings stand beside the blocks: one set for the current-object list and one
 * shared by the others. Editing turns ids into names for the chooser and the chosen names back
 * into ids, so both directions must use the same names. Reading tolerates gaps and unknown ids,
 * which are passed over.
 */
#include "app/matrices/keyfigures/KeyLists.h"

#include <algorithm>
#include <charconv>

#include "app/matrices/MatrixTexts.h"
#include "app/matrices/dialogs/TableDialogs.h"
#include "app/matrices/keyfigures/FundReportContext.h"
#include "app/matrices/keyfigures/KeyFigureTexts.h"
#include "base/Texts.h"
#include "foundation/core/ParameterBlock.h"
#include "platform/Strings.h"
#include "platform/TextCase.h"

namespace morvalen {
namespace {

// The text of a key value has this number plus its id, so id 7 is named by text 12107.
constexpr int keyNameBase = 12100;

std::string listName(int list) {
    return "KEYLIST" + std::to_string(list);
}

std::string entryName(int index) {
    return "KEYVALUE" + std::to_string(index);
}

/// An INT node, or a FLOAT node truncated.
std::optional<int> numberAt(const ParameterBlock& block, const std::string& name) {
    const ParameterBlock::Node* node = block.findNode(name);
    return node ? node->asInt() : std::nullopt;
}

// The preferred report type has no field because `createDefaultKeyLists` gives each list the
// annual report.
struct DefaultList {
    int lastPrice;
    int secondaryTypes;
    std::vector<int> ids;
};

std::vector<DefaultList> defaultLists() {
    const std::vector<int> sizes{0, 1, 2, 3, 4, 45, 32};
    const std::vector<int> current{39, 20, 22, 11, 45, 38, 26, 46, 0, 21, 25, 27, 1, 6, 7, 8, 4, 3};
    std::vector<int> standard = current;
    standard.push_back(yearKeyId);
    return {
        {0, 3, sizes},
        {0, 3, {1, 5, 6, 7, 8, 31, 32}},
        {0, 3, {9, 10, 11, 12, 13, 14, 54, 55, 32}},
        {0, 3, {15, 16, 17, 18, 19, 46, 56, 57, 58, 32}},
        {1, 3, {20, 21, 22, 23, 24, 25, 40, 26, 38, 39, 32}},
        {0, 3, {27, 28, 29, 30, 53, 32}},
        {0, 3, sizes},
        {0, 3, current},
        {0, 3, {34, 35, 36, 37, 49, 4, 3, 32}},
        {1, 0, {15, 44, 26, 21, 25, 41, 42, 43}},
        {1, 3, standard},
        {0, 3, {1,  5,  6,  48, 7,  31, 8,  47, 34, 35, 3,  37, 36, 4,  47, 2,  45, 39,
                47, 0,  9,  10, 30, 11, 46, 47, 13, 12, 14, 47, 28, 29, 27, 47, 16, 17,
                15, 26, 47, 19, 18, 47, 21, 20, 38, 23, 40, 22, 50, 51, 24, 25}},
    };
}

/// The ids of a list block in order, every stored one, or nothing for a missing list.
std::optional<std::vector<int>> storedIds(const ParameterBlock& lists, int list) {
    const ParameterBlock* block = lists.block(listName(list));
    if (!block)
        return std::nullopt;
    std::vector<int> ids;
    // Without a SIZE the limit is 0, no entry lies below it, and the list counts as empty, not as
    // missing.
    const int size = numberAt(*block, "SIZE").value_or(0);
    // Walks the nodes that exist instead of counting up to SIZE, so gaps are skipped and an
    // oversized SIZE costs no extra steps.
    for (const auto& [number, node] : numberedNodes(*block, "KEYVALUE", size))
        if (const std::optional<int> id = node->asInt())
            ids.push_back(*id);
    return ids;
}

bool isShown(int id, bool skipYearAndType) {
    if (id < 0 || id >= keyValueCount)
        return false;
    if (skipYearAndType && (id == yearKeyId || id == reportTypeKeyId))
        return false;
    // The blank row has no name by design and is let through by its id; another id without a text
    // stays hidden.
    return id == blankKeyId || !keyValueName(id).empty();
}

}  // namespace

std::map<int, const ParameterBlock::Node*> numberedNodes(const ParameterBlock& block, std::string_view stem,
                                                         int limit) {
    // The map puts the entries in numeric order, whatever their order in the block, with 10 after
    // 9. Its pointers lead into the block and are good as long as the block keeps its nodes.
    std::map<int, const ParameterBlock::Node*> nodes;
    for (const ParameterBlock::Node& node : block) {
        const std::string_view name = node.name;
        // The stem is compared without regard to case, and a name that is the bare stem has no
        // number to read.
        if (name.size() <= stem.size() || !equalNoCase(name.substr(0, stem.size()), stem))
            continue;
        const std::string_view digits = name.substr(stem.size());
        int number = 0;
        // With the stem KEYVALUE and a limit of 3, "keyvalue2" yields 2, while "KEYVALUE02",
        // "KEYVALUE2x" and "KEYVALUE3" are passed over. If two nodes have the same number, the
        // first one stays, because `emplace` does not overwrite.
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        // Only the number as it is written: no sign, no leading zeros.
        if (error == std::errc() && end == digits.data() + digits.size() && number >= 0 && number < limit &&
            digits == std::to_string(number))
            nodes.emplace(number, &node);
    }
    return nodes;
}

std::string keyValueName(int id) {
    // The blank row answers with an empty name like an unknown id, so callers test for
    // `blankKeyId` themselves.
    if (id < 0 || id >= keyValueCount || id == blankKeyId)
        return {};
    const char* found = findText(keyNameBase + id);
    if (!found)
        return {};
    std::string name = found;
    // Texts may contain line breaks, which become spaces to make the name a single line.
    // `writeKeyList` compares whole names, so its list must come from this same function.
    std::ranges::replace(name, '\n', ' ');
    std::ranges::replace(name, '\r', ' ');
    return name;
}

void createDefaultKeyLists(ParameterBlock& lists) {
    // Removes everything in the block first, including lists that the user has changed.
    lists.clearNodes();
    const std::vector<DefaultList> defaults = defaultLists();
    for (std::size_t list = 0; list < defaults.size(); ++list) {
        const DefaultList& entry = defaults[list];
        ParameterBlock& block = lists.addBlock(listName(static_cast<int>(list)));
        block.setInt("LASTPRICE", entry.lastPrice);
        block.setInt("REPORTTYPE", annualReport);
        block.setInt("SECREPORTTYPE", entry.secondaryTypes);
        block.setInt("SIZE", static_cast<int>(entry.ids.size()));
        for (std::size_t i = 0; i < entry.ids.size(); ++i)
            block.setInt(entryName(static_cast<int>(i)), entry.ids[i]);
    }
    // A year of 0 stands for the current year, which `readKeyListSettings` fills in, so the
    // default lists move on with the calendar.
    lists.setInt("YEAR", 0);
    lists.setInt("SHOWYEARS", 0);
    lists.setInt("SEARCHYEARS", 50);
    lists.setInt("CurrYEAR", 0);
    lists.setInt("CurrSHOWYEARS", 50);
    lists.setInt("CurrSEARCHYEARS", 50);
    lists.setInt("Version", 4);
}

std::optional<KeyListSettings> readKeyListSettings(const ParameterBlock& lists, int list, int currentYear) {
    const ParameterBlock* block = lists.block(listName(list));
    if (!block)
        return std::nullopt;
    // The current-object list reads "CurrYEAR" and its companions, the other lists plain "YEAR".
    // Report types and the price choice come from the list's own block in both cases.
    const std::string prefix = list == currentObjectList ? "Curr" : "";
    KeyListSettings settings;
    settings.year = numberAt(lists, prefix + "YEAR").value_or(0);
    if (settings.year == 0)
        settings.year = currentYear;
    settings.showYears = numberAt(lists, prefix + "SHOWYEARS").value_or(0);
    settings.searchYears = numberAt(lists, prefix + "SEARCHYEARS").value_or(0);
    settings.reportType = numberAt(*block, "REPORTTYPE").value_or(annualReport);
    settings.secondaryReportTypes = numberAt(*block, "SECREPORTTYPE").value_or(interimReport);
    settings.lastPrice = numberAt(*block, "LASTPRICE").value_or(1) != 0;
    return settings;
}

bool writeCurrentListSettings(ParameterBlock& lists, const KeyListSettings& settings, int currentYear) {
    // Checked before the first write, so a missing list leaves the year settings untouched as
    // well.
    ParameterBlock* block = lists.block(listName(currentObjectList));
    if (!block)
        return false;
    // The current year is stored as 0 so that it follows the calendar: 2004 saved in 2004 is read
    // as 2005 a year later, while 2003 saved in 2004 stays 2003.
    lists.setInt("CurrYEAR", settings.year == currentYear ? 0 : settings.year);
    lists.setInt("CurrSHOWYEARS", settings.showYears);
    lists.setInt("CurrSEARCHYEARS", settings.searchYears);
    block->setInt("LASTPRICE", settings.lastPrice ? 1 : 0);
    block->setInt("REPORTTYPE", settings.reportType);
    block->setInt("SECREPORTTYPE", settings.secondaryReportTypes);
    return true;
}

std::optional<std::vector<int>> loadKeyIds(const ParameterBlock& lists, int list, bool skipYearAndType) {
    std::optional<std::vector<int>> ids = storedIds(lists, list);
    // A missing list stays distinct from a list whose ids were all filtered out: the first gives
    // nothing, the second an empty vector.
    if (ids)
        std::erase_if(*ids, [&](int id) { return !isShown(id, skipYearAndType); });
    return ids;
}

std::vector<std::string> collectListNames(const ParameterBlock& lists, int list, bool skipYearAndType) {
    std::vector<std::string> names;
    // A missing list gives no names here, the same as an empty one. Blank rows get a text of their
    // own, since `keyValueName` has none for them.
    for (const int id : loadKeyIds(lists, list, skipYearAndType).value_or(std::vector<int>{}))
        names.push_back(id == blankKeyId ? text(Text::BlankRowName) : keyValueName(id));
    return names;
}

std::vector<std::string> collectAllKeyNames(bool skipYearAndType) {
    std::vector<std::string> names;
    // Skipped ids leave an empty string in their place, so that a name's index remains its id;
    // `writeKeyList` depends on that.
    for (int id = 0; id < keyValueCount; ++id)
        names.push_back(skipYearAndType && (id == yearKeyId || id == reportTypeKeyId) ? std::string()
                                                                                      : keyValueName(id));
    return names;
}

void writeKeyList(ParameterBlock& lists, const std::vector<std::string>& chosen, int list) {
    const std::vector<std::string> all = collectAllKeyNames(false);
    ParameterBlock block;
    // SIZE counts the chosen names, also those that match no key value. Of three names with an
    // unknown second one, entries 0 and 2 are written under a SIZE of 3, and `storedIds` steps
    // over the gap.
    block.setInt("SIZE", static_cast<int>(chosen.size()));
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        const std::string& name = chosen[i];
        // An empty name is not searched for, as it would match the empty place of the blank row or
        // of another id without a text.
        const auto found = name.empty() ? all.end() : std::ranges::find(all, name);
        if (found != all.end())
            block.setInt(entryName(static_cast<int>(i)), static_cast<int>(found - all.begin()));
        else if (name == text(Text::BlankRowName) || name == blankKeyRow())
            block.setInt(entryName(static_cast<int>(i)), blankKeyId);
    }
    // The former block is still in place here. Its report settings must be copied before
    // `setBlock` puts the new block under the same name, or an edit of the ids would lose them.
    const ParameterBlock* old = lists.block(listName(list));
    const auto kept = [&](const char* key, int fallback) {
        return old ? numberAt(*old, key).value_or(fallback) : fallback;
    };
    block.setInt("LASTPRICE", kept("LASTPRICE", 0));
    block.setInt("REPORTTYPE", kept("REPORTTYPE", annualReport));
    block.setInt("SECREPORTTYPE", kept("SECREPORTTYPE", interimReport));
    lists.setBlock(listName(list), std::move(block));
}

bool editKeyValueList(VWindow* parent, ParameterBlock& lists, int list, bool skipYearAndType, bool everyKey) {
    // The chooser holds blank rows as names of their own.
    std::vector<std::string> chosen = collectListNames(lists, list, skipYearAndType);
    // A blank row has one text in the list of names and another in the chooser. `writeKeyList`
    // accepts both, so the result needs no translation back.
    for (std::string& name : chosen)
        if (name == text(Text::BlankRowName))
            name = blankKeyRow();
    const std::optional<std::vector<std::string>> result =
        runKeyValueDialog(parent, Text::ChooseKeyValues, -1, collectAllKeyNames(skipYearAndType), chosen,
                          everyKey ? KeyListMode::KeyListAll : KeyListMode::KeyList);
    // Without a result from the dialog the lists stay as they were, and false tells the caller
    // that there is nothing to refresh.
    if (!result)
        return false;
    writeKeyList(lists, *result, list);
    return true;
}

}  // namespace morvalen

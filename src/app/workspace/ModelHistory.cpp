/*
 * Turns a recently used model into a comma-separated line and back; the number of fields tells the
 * form with an item from the one without.
 */
#include "app/workspace/ModelHistory.h"

#include "platform/Numbers.h"
#include "platform/Strings.h"

namespace morvalen {

std::string formatModelHistory(const ModelHistoryEntry& entry, std::string_view itemName) {
    if (entry.item.empty())
        return formatText("%s,-%s,%s", entry.name, entry.name, entry.category);
    return formatText("%s: %s,%s,%s,%s", entry.name, itemName, entry.item, entry.name, entry.category);
}

std::optional<ModelHistoryEntry> parseModelHistory(std::string_view line) {
    std::vector<std::string> fields;
    for (const std::string_view field : split(line, ','))
        if (!field.empty())
            fields.emplace_back(field);
    const std::size_t count = fields.size();
    if (count == 0)
        return std::nullopt;
    // "Trend,-Trend,Mine" gives three fields, the second of which is skipped. With one or two, the
    // category stays empty.
    if (count <= 3)
        return ModelHistoryEntry{fields[0], count == 3 ? fields[2] : "", ""};
    // Counted from the end, since the instrument's name may hold commas.
    const std::string& item = fields[count - 3];
    // "Trend: Alfa, Inc,ALF,Trend,Mine" has five fields, and the last three are used.
    return ModelHistoryEntry{fields[count - 2], fields[count - 1], item == "-" ? "" : item};
}

}  // namespace morvalen

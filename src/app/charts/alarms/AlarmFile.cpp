#include "app/charts/alarms/AlarmFile.h"

#include <string>
#include <unordered_map>

#include "platform/TextCase.h"

namespace morvalen {
namespace {

constexpr const char* countKey = "Len";
constexpr std::string_view levelKey = "GuardLevel";

}  // namespace

// Both walk the nodes once: a look-up by name for each of 16,000 levels would take seconds.

ParameterBlock alarmFileBlock(std::span<const GuardLevel* const> levels) {
    ParameterBlock file;
    file.setInt(countKey, static_cast<int>(levels.size()));
    int position = 0;
    for (const GuardLevel* level : levels) {
        auto block = std::make_shared<ParameterBlock>();
        level->save(*block);
        file.appendNode(
            {.name = std::string(levelKey) + std::to_string(position++), .value = std::move(block)});
    }
    return file;
}

bool hasLevelCount(const ParameterBlock& file) {
    return file.begin() == file.end() || file.intOr(countKey, -1) >= 0;
}

std::vector<const ParameterBlock*> storedAlarmLevels(const ParameterBlock& file) {
    // Each position is found by its name alone, as a look-up would find it: the first node of that name,
    // whatever the case of its letters, so "GuardLevel01" is no name of position 1.
    std::unordered_map<std::string, const ParameterBlock::Node*> byName;
    for (const ParameterBlock::Node& node : file) {
        if (startsWithNoCase(node.name, levelKey))
            byName.emplace(toLower(node.name), &node);
    }
    const std::string lowerKey = toLower(levelKey);
    std::vector<const ParameterBlock*> levels;
    for (int position = 0, count = file.intOr(countKey); position < count && !byName.empty(); ++position) {
        const auto found = byName.find(lowerKey + std::to_string(position));
        if (found == byName.end())
            continue;
        if (const ParameterBlock* block = found->second->asBlock())
            levels.push_back(block);
        byName.erase(found);
    }
    return levels;
}

}  // namespace morvalen

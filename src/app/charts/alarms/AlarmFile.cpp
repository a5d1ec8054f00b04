#include "app/charts/alarms/AlarmFile.h"

#include <map>

#include "platform/Numbers.h"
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
    const int count = file.intOr(countKey);
    std::map<int, const ParameterBlock*> byPosition;
    for (const ParameterBlock::Node& node : file) {
        if (!node.asBlock() || !startsWithNoCase(node.name, levelKey))
            continue;
        const int position = parseInt(std::string_view(node.name).substr(levelKey.size())).value_or(-1);
        if (position >= 0 && position < count)
            byPosition.emplace(position, node.asBlock());
    }
    std::vector<const ParameterBlock*> levels;
    for (const auto& [position, block] : byPosition)
        levels.push_back(block);
    return levels;
}

}  // namespace morvalen

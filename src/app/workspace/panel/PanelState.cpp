#include "app/workspace/panel/PanelState.h"

#include "app/workspace/ModelHistory.h"
#include "platform/IniFile.h"
#include "platform/Numbers.h"
#include "platform/Path.h"
#include "platform/Strings.h"
#include "platform/TextCase.h"

namespace morvalen {
namespace {

constexpr std::string_view boundsKey = "Frame";
constexpr std::string_view chosenKey = "ModelSet";
constexpr const char* caretSuffix = "Caret";
constexpr int largestCoordinate = 30'000;
// The lengths that are read of the stored values.
constexpr std::size_t boundsLength = 39;
constexpr std::size_t selectionLength = 199;

std::vector<int> parseNumbers(std::string_view list) {
    std::vector<int> numbers;
    for (const std::string_view field : split(list, ','))
        if (const auto number = parseInt(field))
            numbers.push_back(*number);
    return numbers;
}

std::string formatNumbers(const std::vector<int>& numbers) {
    std::string list;
    for (const int number : numbers)
        list += (list.empty() ? "" : ",") + std::to_string(number);
    return list;
}

std::optional<VRectangle> parseBounds(std::string_view list) {
    const std::vector<int> numbers = parseNumbers(list);
    if (numbers.size() != 4 || numbers[2] <= 0 || numbers[3] <= 0)
        return std::nullopt;
    for (const int number : numbers)
        if (number < -largestCoordinate || number > largestCoordinate)
            return std::nullopt;
    return VRectangle(VLocation{numbers[0], numbers[1]}, VSize{numbers[2], numbers[3]});
}

std::string escaped(char character) {
    return formatText("%%%02X", static_cast<unsigned char>(character));
}

bool isReserved(std::string_view key) {
    return equalNoCase(key, boundsKey) || equalNoCase(key, chosenKey) || path::matches(key, "History?") ||
           endsWithNoCase(key, caretSuffix);
}

void setBounds(IniDocument& document, const VRectangle& box) {
    document.set(modelSection, boundsKey, formatNumbers({box.left, box.top, box.width(), box.height()}));
}

}  // namespace

PanelState readPanelState(const IniFile& ini) {
    const std::optional<std::string> bounds = ini.find(modelSection, boundsKey);
    return {.bounds = bounds ? parseBounds(bounds->substr(0, boundsLength)) : std::nullopt,
            .chosenEntry = ini.getInt(modelSection, chosenKey),
            .boundsStored = bounds.has_value()};
}

PanelSelection readPanelSelection(const IniFile& ini, std::string_view entry) {
    std::string key = panelEntryKey(entry);
    // Earlier versions kept the separator's marks under the empty key.
    if (entry == panelSeparator && !ini.find(modelSection, key))
        key.clear();
    return {parseNumbers(ini.getString(modelSection, key).substr(0, selectionLength)),
            ini.getInt(modelSection, key + caretSuffix)};
}

void writePanelState(const IniFile& ini, const PanelState& state, std::string_view entry,
                     const PanelSelection& selection) {
    // Nothing of value is lost if this fails, and it is written at every click.
    std::ignore = ini.update([&](IniDocument& document) {
        if (state.bounds)
            setBounds(document, *state.bounds);
        document.set(modelSection, chosenKey, std::to_string(state.chosenEntry));
        if (const std::string key = panelEntryKey(entry); !key.empty()) {
            document.set(modelSection, key, formatNumbers(selection.indexes));
            document.set(modelSection, key + caretSuffix, std::to_string(selection.caret));
        }
        return true;
    });
}

void writePanelBounds(const IniFile& ini, const VRectangle& bounds) {
    std::ignore = ini.update([&](IniDocument& document) {
        setBounds(document, bounds);
        return true;
    });
}

void writePanelChosenEntry(const IniFile& ini, int entry) {
    std::ignore = ini.update([&](IniDocument& document) {
        document.set(modelSection, chosenKey, std::to_string(entry));
        return true;
    });
}

std::string panelEntryKey(std::string_view entry) {
    constexpr std::string_view special = "=[];#%";
    std::string key;
    for (const char character : entry) {
        if (static_cast<unsigned char>(character) < ' ' || special.find(character) != special.npos)
            key += escaped(character);
        else if (character != ' ')
            key += character;
    }
    return isReserved(key) ? key.substr(0, key.size() - 1) + escaped(key.back()) : key;
}

}  // namespace morvalen

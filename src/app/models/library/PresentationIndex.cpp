/*
 * Turns the text of the index into categories with their entries and back again, and decides which
 * names and files may stand in it. A presentation takes two lines, its name behind a mark and then
 * its file, and belongs to the last category read before it. Parsing and formatting share the
 * marks and keep no state between calls, so a change to the layout has to be made in both.
 */
#include "app/models/library/PresentationIndex.h"

#include <algorithm>
#include <utility>

#include "app/models/PresentationTexts.h"
#include "platform/Numbers.h"
#include "platform/Path.h"
#include "platform/Strings.h"
#include "platform/TextCase.h"

namespace morvalen {
namespace {

constexpr std::string_view categoryMark = "**";
constexpr std::string_view presentationMark = "*";
constexpr std::string_view commentMark = "~";

constexpr std::size_t longestLine = 255;
constexpr std::size_t longestName = 38;

// The parameter is unsigned because bytes above 0x7F could otherwise be negative and pass for
// control characters.
bool hasControlCharacter(std::string_view text) {
    return std::ranges::any_of(text, [](unsigned char c) { return c < ' ' || c == 0x7F; });
}

}  // namespace

PresentationIndex parsePresentationIndex(std::string_view text) {
    PresentationIndex index;
    std::optional<std::string_view> awaitingFile;
    for (std::string_view line : splitLines(text)) {
        line = line.substr(0, longestLine);
        if (line.empty() || line.starts_with(commentMark))
            continue;
        // A name is good for the next line only, blank lines and comments aside. In "*Trend",
        // "**New", "a.qxx" the category line uses up the name, and the file is ignored.
        const auto name = std::exchange(awaitingFile, std::nullopt);
        // Must be tested before the single mark, which a category line starts with as well.
        if (line.starts_with(categoryMark))
            index.push_back({std::string(line.substr(categoryMark.size())), {}});
        else if (line.starts_with(presentationMark))
            awaitingFile = line.substr(presentationMark.size());
        else if (name && !index.empty() && isValidPresentationFileName(line))
            index.back().entries.push_back({std::string(*name), std::string(line)});
    }
    return index;
}

std::string formatPresentationIndex(const PresentationIndex& index) {
    std::string text;
    for (const XPresentationCategory& category : index) {
        text.append(categoryMark).append(category.name).append("\r\n");
        for (const auto& [name, file] : category.entries)
            text.append(presentationMark).append(name).append("\r\n").append(file).append("\r\n");
    }
    return text;
}

int findPresentationInCategory(std::string_view name, const XPresentationCategory& category) {
    const auto& entries = category.entries;
    const auto found =
        std::ranges::find_if(entries, [&](auto& entry) { return equalNoCase(entry.name, name); });
    return found == entries.end() ? -1 : static_cast<int>(found - entries.begin());
}

bool isValidPresentationName(std::string_view name, Feedback feedback) {
    // A comma, a star or a square bracket is refused anywhere, and so is a hyphen between spaces:
    // "Trend - Long" fails, "Trend-Long" passes.
    const bool isValid = !name.empty() && name.size() <= longestName && !name.starts_with(' ') &&
                         name.find_first_of(",*[]") == name.npos && name.find(" - ") == name.npos &&
                         !hasControlCharacter(name);
    return isValid || refuse(feedback, invalidNameMessage(name));
}

std::string invalidNameMessage(std::string_view name) {
    return formatText("\"%s\"\n%s", name, text(Text::InvalidName));
}

bool isValidPresentationFileName(std::string_view file) {
    // Such a file would not survive being written and read back: parsing would cut the line or
    // take it for a name or a comment.
    if (file.size() > longestLine || file.starts_with(presentationMark) || file.starts_with(commentMark) ||
        hasControlCharacter(file))
        return false;
    // Both separators count, so "sub\a.qxx" is checked as "sub" and "a.qxx", and one bad step
    // refuses the whole.
    const std::string steps = replaceAll(file, "\\", "/");
    return std::ranges::all_of(split(steps, '/'), path::isPlainName);
}

}  // namespace morvalen

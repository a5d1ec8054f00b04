/*
 * Turns the text of an update file into sections, one per header key in falling key order, each
 * with its parsed data lines. Lines hands out one line at a time and parseLatestUpdate sorts them:
 * a header opens or reopens a section, news is skipped, and data lines go to the open section
 * until one fails to parse. Sections left without data are dropped at the end.
 */
#include "app/matrices/lists/LatestUpdate.h"

#include <algorithm>

#include "platform/Numbers.h"

namespace morvalen {

namespace {

constexpr std::size_t longestLine = 255;

bool isCodeCharacter(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '$' ||
           c == '&' || c == '-';
}

bool isNumberCharacter(char c) {
    return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
}

/// Lines as the file holds them, each cut to the longest that is read.
class Lines {
public:
    explicit Lines(std::string_view text) : text_(text) {}

    // A last line without a line break is still returned, while a break at the very end gives no
    // extra empty line.
    bool next(std::string_view& line) {
        if (at_ >= text_.size())
            return false;
        std::size_t end = text_.find('\n', at_);
        if (end == std::string_view::npos)
            end = text_.size();
        line = text_.substr(at_, end - at_);
        at_ = end + 1;
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        line = line.substr(0, longestLine);
        return true;
    }

private:
    std::string_view text_;
    std::size_t at_ = 0;
};

/// A data line: its code, then up to four values, each after a comma.
bool parseDataLine(std::string_view line, UpdateLine& out) {
    std::size_t at = 0;
    while (at < line.size() && isCodeCharacter(line[at]))
        ++at;
    if (at == 0)
        return false;
    out = {std::string(line.substr(0, at)), {}};
    out.values.fill(undefinedFloat);
    // A value left out keeps its place: "AB,1.5,,2" gives 1.5, undefined, 2 and undefined. Reading
    // stops when a value is followed by anything but a comma, and the remaining values stay
    // undefined.
    for (float& value : out.values) {
        if (at >= line.size() || line[at] != ',')
            break;
        const std::size_t start = ++at;
        while (at < line.size() && isNumberCharacter(line[at]))
            ++at;
        if (at > start)
            value = static_cast<float>(leadingDouble(line.substr(start, at - start)));
    }
    return true;
}

bool isHeader(std::string_view line) {
    return line.size() == 7 && line[0] == '#';
}

// The header "#240315" gives the key "24-03-15".
std::string keyOf(std::string_view header) {
    return std::string(header.substr(1, 2)) + "-" + std::string(header.substr(3, 2)) + "-" +
           std::string(header.substr(5, 2));
}

}  // namespace

std::vector<UpdateSection> parseLatestUpdate(std::string_view text) {
    std::vector<UpdateSection> sections;
    Lines lines(text);
    std::string_view line;
    UpdateSection* current = nullptr;
    bool inData = false;
    while (lines.next(line)) {
        if (line == "#NEWSSTART") {
            while (lines.next(line) && line != "#NEWSSTOP") {
            }
            current = nullptr;
            continue;
        }
        if (line.starts_with('#')) {
            current = nullptr;
            if (!isHeader(line))
                continue;
            const std::string key = keyOf(line);
            // Newest first; the keys compare as text.
            auto place = std::ranges::find_if(sections, [&](const UpdateSection& s) { return s.key <= key; });
            // The place found holds either an equal key, whose section is reused, or the first
            // smaller one, before which the new section goes. With 24-03-15 and 24-03-13 present,
            // 24-03-14 lands between them.
            if (place == sections.end() || place->key != key)
                place = sections.insert(place, UpdateSection{key, {}});
            // An insertion can move the sections in memory, so the pointer is taken afresh at each
            // header.
            current = &*place;
            inData = true;
            continue;
        }
        if (!current || !inData || line.starts_with('%'))
            continue;
        UpdateLine data;
        if (parseDataLine(line, data))
            current->lines.push_back(std::move(data));
        else
            inData = false;  // the rest up to the next header is no data
    }
    std::erase_if(sections, [](const UpdateSection& section) { return section.lines.empty(); });
    return sections;
}

}  // namespace morvalen

/*
 * Holds a settings text as its lines and parses them afresh on each call, so lines that no change
 * touches keep their spelling. Small helpers read one line as a heading, a key or a value; linesOf
 * uses them to find a section's range, and lineOf to find a key inside it. Lookups and changes by
 * section name start from these two, and text joins the lines again.
 */
#include "platform/IniDocument.h"

#include "platform/Strings.h"
#include "platform/TextCase.h"

namespace morvalen {
namespace {

std::optional<std::string_view> headingOf(std::string_view line) {
    line = trimmed(line);
    if (!line.starts_with('['))
        return std::nullopt;
    line.remove_prefix(1);
    // Without a closing bracket rfind gives npos and the rest of the line counts, so "[Fonts" and
    // "[ Fonts ] x" both name Fonts.
    return trimmed(line.substr(0, line.rfind(']')));
}

std::optional<std::string_view> keyOf(std::string_view line) {
    line = trimmed(line);
    const auto equals = line.find('=');
    if (equals == line.npos || line.starts_with(';') || line.starts_with('['))
        return std::nullopt;
    return trimmed(line.substr(0, equals));
}

std::string_view unwrapped(std::string_view value) {
    value = trimmed(value);
    const bool quoted =
        value.size() >= 2 && value.front() == value.back() && (value[0] == '"' || value[0] == '\'');
    return quoted ? value.substr(1, value.size() - 2) : value;
}

// Needs a line that keyOf accepted. Only the first equals sign splits, so a=b=c has the value b=c.
std::string_view valueOf(std::string_view line) {
    return unwrapped(line.substr(line.find('=') + 1));
}

bool isOneLine(std::string_view text) {
    // The explicit length puts the NUL into the set; a plain literal would end before it.
    return text.find_first_of(std::string_view("\r\n\0", 3)) == text.npos;
}

}  // namespace

IniDocument::IniDocument(std::string_view text) {
    for (const auto line : splitLines(text))
        lines_.emplace_back(line);
}

std::pair<std::size_t, std::size_t> IniDocument::linesOf(std::string_view section) const {
    const auto opens = [&](std::string_view line) {
        const auto heading = headingOf(line);
        return heading && equalNoCase(*heading, trimmed(section));
    };
    std::size_t first = 0;
    while (first < lines_.size() && !opens(lines_[first]))
        ++first;
    // An empty range at the end of the lines gives the callers' loops nothing to do and lets set
    // append the section there.
    if (first == lines_.size())
        return {first, first};
    std::size_t end = first + 1;
    while (end < lines_.size() && !headingOf(lines_[end]))
        ++end;
    return {first, end};
}

std::optional<std::size_t> IniDocument::lineOf(std::string_view section, std::string_view key) const {
    for (auto [line, end] = linesOf(section); line < end; ++line)
        if (const auto name = keyOf(lines_[line]); name && equalNoCase(*name, trimmed(key)))
            return line;
    return std::nullopt;
}

std::optional<std::string> IniDocument::find(std::string_view section, std::string_view key) const {
    const auto line = lineOf(section, key);
    return line ? std::optional(std::string(valueOf(lines_[*line]))) : std::nullopt;
}

std::vector<std::string> IniDocument::sections() const {
    std::vector<std::string> names;
    for (const auto& line : lines_)
        if (const auto heading = headingOf(line))
            names.emplace_back(*heading);
    return names;
}

std::vector<IniDocument::Entry> IniDocument::entries(std::string_view section) const {
    std::vector<Entry> result;
    for (auto [line, end] = linesOf(section); line < end; ++line)
        if (const auto key = keyOf(lines_[line]))
            result.emplace_back(*key, valueOf(lines_[line]));
    return result;
}

bool IniDocument::set(std::string_view section, std::string_view key, std::string_view value) {
    key = trimmed(key);
    // A value that reading would strip is wrapped once more: "a" with its own quotes is stored as
    // ""a"" and loses just the outer pair.
    const std::string assignment =
        unwrapped(value) == value ? "=" + std::string(value) : "=\"" + std::string(value) + '"';
    const std::string newLine = std::string(key) + assignment;
    // Parsing the new line back catches keys such as a=b, which would read as a, and ;a, which
    // would be a comment. Nothing has changed yet, so a refusal leaves the lines alone.
    if (key.empty() || keyOf(newLine) != key || !isOneLine(newLine) || !isOneLine(section))
        return false;

    if (const auto line = lineOf(section, key)) {
        lines_[*line] = std::string(*keyOf(lines_[*line])) + assignment;
        return true;
    }
    auto [first, end] = linesOf(section);
    if (first == end) {
        lines_.push_back('[' + std::string(trimmed(section)) + ']');
        ++end;
    }
    // Blank lines and comments at a section's end introduce the next one.
    while (end > first + 1 && !keyOf(lines_[end - 1]))
        --end;
    // Here end is at least first + 1, so the key goes below its heading even when the section has
    // no keys.
    lines_.insert(lines_.begin() + end, newLine);
    return true;
}

void IniDocument::removeKey(std::string_view section, std::string_view key) {
    // Removing just the first of two equal keys would bring the second into force.
    while (const auto line = lineOf(section, key))
        lines_.erase(lines_.begin() + *line);
}

void IniDocument::removeSection(std::string_view section) {
    const auto [first, end] = linesOf(section);
    lines_.erase(lines_.begin() + first, lines_.begin() + end);
}

std::string IniDocument::text() const {
    std::string result;
    for (const auto& line : lines_)
        result.append(line).append("\r\n");
    return result;
}

}  // namespace morvalen

/*
 * Cuts, joins and copies narrow text. The functions that cut return views into the caller's
 * characters and allocate no text, so the original must outlive their results, while replacing and
 * copying make new text. Line splitting is built on field splitting and then tidies the line ends.
 */
#include "platform/Strings.h"

namespace morvalen {

std::string_view trimmed(std::string_view text) {
    // Plain comparisons: every field of an imported line is trimmed.
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    std::size_t first = 0;
    std::size_t end = text.size();
    while (first < end && blank(text[first]))
        ++first;
    while (end > first && blank(text[end - 1]))
        --end;
    return text.substr(first, end - first);
}

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> fields;
    // The separator is skipped along with its field, so "a;;b" gives "a", "" and "b".
    for (auto end = text.find(separator); end != text.npos; end = text.find(separator)) {
        fields.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    fields.push_back(text);
    return fields;
}

std::pair<std::string_view, std::string_view> splitAtFirst(std::string_view text, char separator) {
    const std::size_t position = text.find(separator);
    if (position == text.npos)
        return {text, {}};
    return {text.substr(0, position), text.substr(position + 1)};
}

std::vector<std::string_view> splitLines(std::string_view text) {
    auto lines = split(text, '\n');
    // `split` returns at least one field, so `back()` is valid. "a\n\n" loses only its last empty
    // field and keeps "a" and "".
    if (lines.back().empty())
        lines.pop_back();
    for (auto& line : lines)
        if (line.ends_with('\r'))
            line.remove_suffix(1);
    return lines;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would be found at 0 forever without shortening the text.
    for (auto found = text.find(from); found != text.npos && !from.empty(); found = text.find(from)) {
        result.append(text.substr(0, found)).append(to);
        text.remove_prefix(found + from.size());
    }
    return result.append(text);
}

std::size_t copyText(std::string_view text, char* buffer, std::ptrdiff_t capacity) {
    if (!buffer || capacity <= 0)
        return 0;
    // One place is kept for the terminator: "hello" into 4 characters copies 3.
    const std::size_t length = text.copy(buffer, static_cast<std::size_t>(capacity) - 1);
    buffer[length] = '\0';
    return length;
}

}  // namespace morvalen

/*
 * Cuts the clicked word out of a line and decides whether it may be opened as an address. Both
 * steps answer with nothing instead of failing.
 */
#include "app/matrices/info/InfoLinks.h"

#include <array>

#include "platform/TextCase.h"

namespace morvalen {
namespace {

constexpr std::size_t shortestLink = 6;

// The cast keeps characters above 127 from counting as negative, which would end a word at an
// accented letter.
bool isWordCharacter(char character) {
    return static_cast<unsigned char>(character) > ' ';
}

bool startsWithFolded(std::string_view word, std::string_view prefix) {
    return word.size() >= prefix.size() && toLower(word.substr(0, prefix.size())) == prefix;
}

}  // namespace

std::string wordAtCaret(std::string_view line, int caret) {
    if (caret < 0 || static_cast<std::size_t>(caret) >= line.size())
        return {};
    std::size_t start = static_cast<std::size_t>(caret);
    while (start > 0 && line[start] != ' ')
        --start;
    if (line[start] == ' ')
        ++start;
    std::size_t end = static_cast<std::size_t>(caret);
    while (end < line.size() && isWordCharacter(line[end]))
        ++end;
    return start < end ? std::string(line.substr(start, end - start)) : std::string();
}

std::optional<std::string> linkAddress(std::string_view word) {
    if (word.size() < shortestLink)
        return std::nullopt;
    static constexpr std::array schemes{"http://", "https://", "ftp://", "ftps://"};
    for (const std::string_view scheme : schemes) {
        if (startsWithFolded(word, scheme))
            return word.size() > scheme.size() ? std::optional<std::string>(word) : std::nullopt;
    }
    if (startsWithFolded(word, "www"))
        return "http://" + std::string(word);
    return std::nullopt;
}

}  // namespace morvalen

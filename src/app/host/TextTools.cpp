#include "app/host/TextTools.h"

#include "platform/Strings.h"
#include "platform/TextCase.h"

namespace morvalen {
namespace {

std::string withoutBlanks(std::string_view text) {
    std::string result(text);
    std::erase_if(result, [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
    return result;
}

}  // namespace

std::optional<std::string_view> nextField(std::optional<std::string_view>& rest,
                                          std::string_view separators) {
    if (!rest)
        return std::nullopt;
    const std::string_view text = *rest;
    const std::size_t end = text.find_first_of(separators);
    if (end == std::string_view::npos)
        rest.reset();
    else
        rest = text.substr(end + 1);
    return text.substr(0, end);
}

int matchIgnoringBlanks(std::string_view text, std::string_view candidate) {
    const std::string prefix = withoutBlanks(text);
    const std::string whole = withoutBlanks(candidate);
    return startsWithNoCase(whole, prefix) ? static_cast<int>(whole.size() - prefix.size()) : -1;
}

std::string removeAmpersands(std::string_view text) {
    return replaceAll(text, "&", "");
}

std::string collapseDoubleAmpersands(std::string_view text) {
    return replaceAll(text, "&&", "&");
}

std::string doubleCharacter(std::string_view text, char character) {
    return replaceAll(text, std::string(1, character), std::string(2, character));
}

}  // namespace morvalen

#include "builtins/bridge/Session.h"

#include <algorithm>

#include "platform/TextCase.h"

namespace morvalen::builtins {
namespace {

/// An abbreviation leaves out one stretch of the name, as BSELL and BUYS do of BUYSELL. Case counts.
bool abbreviates(std::string_view given, std::string_view name) {
    const auto common = std::ranges::mismatch(given, name).in1 - given.begin();
    return name.substr(common).ends_with(given.substr(common));
}

}  // namespace

std::optional<std::size_t> matchName(std::string_view given, std::span<const std::string_view> names) {
    const auto isAbbreviated = [given](std::string_view name) { return abbreviates(given, name); };
    auto match = std::ranges::find_if(names, [given](auto name) { return equalNoCase(given, name); });
    if (match == names.end() && std::ranges::count_if(names, isAbbreviated) == 1)
        match = std::ranges::find_if(names, isAbbreviated);
    if (match == names.end())
        return std::nullopt;
    return match - names.begin();
}

}  // namespace morvalen::builtins

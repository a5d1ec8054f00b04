/*
 * Cuts the text into commands by counting bracket depth, then splits each at its first parenthesis
 * and its commas.
 */
#include "app/shell/dde/DdeCommand.h"

#include <utility>

namespace morvalen::dde {
namespace {

constexpr std::size_t mostArguments = 10;

VerbCall parseCall(std::string_view text) {
    std::size_t separator = text.find('(');
    VerbCall call{std::string(text.substr(0, separator))};
    // An argument counts only once a comma or closing parenthesis ends it: "A(x,y)" gives x and y,
    // "A(x,y" only x.
    while (separator != text.npos && call.arguments.size() < mostArguments) {
        text.remove_prefix(separator + 1);
        separator = text.find(',');
        if (separator == text.npos)
            separator = text.find(')');
        if (separator != text.npos)
            call.arguments.emplace_back(text.substr(0, separator));
    }
    return call;
}

}  // namespace

std::vector<VerbCall> parseExecuteText(std::string_view text) {
    std::vector<VerbCall> calls;
    std::string command;
    int depth = 0;
    // Inner brackets vanish: "[A[B]]" is the single command "AB".
    for (const char c : text) {
        if (c == '[')
            ++depth;
        else if (c != ']')
            command += c;
        else if (depth == 0)
            return calls;
        else if (--depth == 0)
            calls.push_back(parseCall(std::exchange(command, {})));
    }
    // An unclosed last command still counts.
    if (!command.empty())
        calls.push_back(parseCall(command));
    return calls;
}

}  // namespace morvalen::dde

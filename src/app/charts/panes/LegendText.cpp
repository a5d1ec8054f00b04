/*
 * Fills legend templates with values from a parameter block, and puts bar periods into words. A
 * template is cut at its percent signs, the name before the comma is looked up in the block, and
 * the type after it decides how the value is written. A failure at any of these steps is passed up
 * as an empty optional, so the caller gets the whole text or none of it.
 */
#include "app/charts/panes/LegendText.h"

#include "app/charts/panes/PaneTexts.h"
#include "app/host/Instruments.h"
#include "platform/Numbers.h"
#include "platform/TextCase.h"

namespace morvalen {
namespace {

// The kind of value in the node limits which type words are accepted: a text asked for as "int"
// gives nothing. The type word may be in any case.
std::optional<std::string> formatParameter(const ParameterBlock::Node& node, std::string_view type,
                                           const AppContext& context) {
    const auto is = [type](std::string_view name) { return equalNoCase(type, name); };
    if (const auto value = node.asText()) {
        if (is("string"))
            return std::string(*value);
        if (is("itemcode"))
            return getObjectNameOrCode(*value, context);
        // Keeps what follows the last separator, so "lists/large" gives "large". Without a
        // separator the search yields npos, and adding 1 wraps it to 0, which keeps the whole
        // name.
        if (is("set"))
            return std::string(value->substr(value->find_last_of("\\/:") + 1));
    } else if (const auto number = node.asFloat()) {
        if (is("float"))
            return formatText("%g", *number);
        if (is("int"))
            return std::to_string(*node.asInt());
        if (is("yesno"))
            return text(*node.asInt() != 0 ? Text::LegendYes : Text::LegendNo);
    } else if (const auto time = node.asTime(); time && is("time")) {
        return time->hasTimeOfDay() ? time->formatTime() : time->formatDate();
    }
    return std::nullopt;
}

/// `placeholder` is what stands between two percent signs.
std::optional<std::string> expandPlaceholder(std::string_view placeholder, const ParameterBlock& parameters,
                                             const AppContext& context) {
    // Two percent signs side by side stand for one literal percent sign.
    if (placeholder.empty())
        return "%";
    const std::size_t comma = placeholder.find(',');
    // A comma in first place means that the name is missing, and no comma that the type is.
    if (comma == 0 || comma == std::string_view::npos)
        return std::nullopt;
    const ParameterBlock::Node* node = parameters.findNode(placeholder.substr(0, comma));
    return node ? formatParameter(*node, placeholder.substr(comma + 1), context) : std::nullopt;
}

}  // namespace

std::optional<std::string> expandLegendText(std::string_view pattern, const ParameterBlock& parameters,
                                            const AppContext& context) {
    std::string expanded;
    // With Period 20, "Medel %Period,int%" adds "Medel " and "20" in one round and leaves an empty
    // rest, which ends the loop. The pattern is a view held by value, so shortening it does not
    // touch the caller's text.
    for (std::size_t open; (open = pattern.find('%')) != std::string_view::npos;) {
        const std::size_t close = pattern.find('%', open + 1);
        // A percent sign without a partner rejects the whole template, even if earlier
        // placeholders were filled.
        if (close == std::string_view::npos)
            return std::nullopt;
        const auto value = expandPlaceholder(pattern.substr(open + 1, close - open - 1), parameters, context);
        if (!value)
            return std::nullopt;
        expanded.append(pattern.substr(0, open)).append(*value);
        pattern.remove_prefix(close + 1);
    }
    return expanded.append(pattern);
}

std::string describeBarPeriod(std::string_view period) {
    constexpr std::pair<std::string_view, TextId> named[] = {
        {"Day", Text::LegendDay},
        {"Week", Text::LegendWeek},
        {"Month", Text::LegendMonth},
        {"0", Text::LegendEveryTrade},
    };
    for (const auto& [key, name] : named) {
        if (period == key)
            return text(name);
    }
    // Any other period is inserted as it stands, without a check that it is a number. Just "1"
    // takes the singular word.
    return formatText("%s: %s %s", text(Text::LegendInterval), period,
                      text(period == "1" ? Text::LegendMinute : Text::LegendMinutes));
}

}  // namespace morvalen

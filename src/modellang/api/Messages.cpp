/*
 * Turns message ids into readable text and fills the error records that C callers receive.
 * messageText looks up the text and inserts the arguments; makeError expects finished text, so
 * messageText runs first, as in Refusal::record.
 */
#include "modellang/api/Messages.h"

#include "base/Texts.h"
#include "platform/Strings.h"

namespace morvalen::modellang {
namespace {

constexpr std::string_view catalogue = "modellang";
constexpr std::string_view placeholder = "%s";

std::string_view LoadMessage(std::int32_t language, Message message) {
    // Any language code but FX_LANGUAGE_SWEDISH gets English.
    const Language written = language == FX_LANGUAGE_SWEDISH ? Language::Swedish : Language::English;
    return viewOf(findText(static_cast<int>(message), catalogue, written));
}

}  // namespace

std::string messageText(std::int32_t language, Message message,
                        std::initializer_list<std::string_view> arguments) {
    std::string_view rest = LoadMessage(language, message);
    std::string text;
    // Only the remainder is searched, so a "%s" inside an argument stays as it is. Surplus
    // arguments are dropped; placeholders without an argument remain.
    for (const std::string_view argument : arguments) {
        const std::size_t place = rest.find(placeholder);
        if (place == std::string_view::npos)
            break;
        text.append(rest.substr(0, place)).append(argument);
        rest.remove_prefix(place + placeholder.size());
    }
    return text.append(rest);
}

FXError makeError(FXErrorKind kind, Message message, std::string_view library, std::string_view function,
                  std::string_view text) {
    FXError error{};
    copyText(function, error._szFunctionName);
    copyText(library, error._szLibraryName);
    error._iKindOfError = kind;
    error._iMessageId = static_cast<std::int32_t>(message);
    copyText(text, error._szText);
    return error;
}

std::string QualifiedFunctionName(std::string_view library, std::string_view function) {
    // "Std" and "Abs" give "Std.Abs"; an empty library gives "Abs" without a dot.
    return std::string(library).append(library.empty() ? "" : ".").append(function);
}

}  // namespace morvalen::modellang

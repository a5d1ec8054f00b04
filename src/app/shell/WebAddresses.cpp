/*
 * Builds web addresses from the settings and opens them in the browser. For an instrument, its
 * code is translated for the chosen feed, percent-encoded and placed in the configured address.
 */
#include "app/shell/WebAddresses.h"

#include "app/host/AppContext.h"
#include "database/Qxdll.h"
#include "foundation/ui/desktop/Desktop.h"
#include "platform/Numbers.h"
#include "platform/Path.h"

namespace morvalen {
namespace {

constexpr std::string_view webSection = "WWW";
constexpr std::string_view codeMark = "%s";
constexpr int auxCodeLength = 40;

bool isUnreserved(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
           std::string_view("-._~").find(c) != std::string_view::npos;
}

std::string percentEncoded(std::string_view text) {
    std::string encoded;
    for (const char byte : path::nativeSpelling(text)) {
        // The cast to unsigned char matters for bytes above 0x7F: 0xE5 must give "%E5", not a
        // sign-extended number.
        if (isUnreserved(byte))
            encoded += byte;
        else
            encoded += formatText("%%%02X", static_cast<unsigned char>(byte));
    }
    return encoded;
}

/// The code by which the web site knows the instrument.
std::string webCode(const AppContext& context, const std::string& code) {
    // Feed 0 means that the program's own code is used as it is.
    const int feed = context.ini().getInt(webSection, "Feed");
    if (feed == 0 || code.empty())
        return code;
    // Zero-filled, with one byte more for the terminator, so the result is empty if no code is
    // written. itemWebAddress then returns no address.
    char auxCode[auxCodeLength + 1] = {};
    KessaDBGetAuxFromItemCode(context.session(), code.c_str(), feed, auxCode, sizeof auxCode);
    return auxCode;
}

}  // namespace

std::string withScheme(std::string_view address) {
    const auto mark = address.find("://");
    const bool hasScheme = mark != std::string_view::npos && mark < address.find_first_of("/?#");
    return (hasScheme ? "" : "http://") + std::string(address);
}

void openWebAddress(std::string_view address) {
    if (!address.empty())
        openWebPage(withScheme(address));
}

std::string itemWebAddress(const AppContext& context, std::string_view code) {
    std::string address = context.ini().getString(webSection, "URL");
    const std::string name = percentEncoded(webCode(context, std::string(code)));
    if (address.empty() || name.empty())
        return {};
    // Only the first mark is replaced. An address without one gets the code at its end.
    const auto mark = address.find(codeMark);
    return mark == std::string::npos ? address + name : address.replace(mark, codeMark.size(), name);
}

}  // namespace morvalen

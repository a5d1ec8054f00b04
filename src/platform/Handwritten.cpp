#include "platform/Handwritten.h"

#include "platform/CodePage.h"
#include "platform/Path.h"
#include "platform/Strings.h"

namespace morvalen {
namespace {

bool isUtf8(std::string_view text) {
    while (!text.empty())
        if (codepage::takeUtf8(text) == codepage::replacement)
            return false;
    return true;
}

}  // namespace

std::string decodeHandwritten(std::string_view bytes) {
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    if (bytes.starts_with(byteOrderMark))
        bytes.remove_prefix(byteOrderMark.size());
    if (!isUtf8(bytes))
        return std::string(bytes);
    // A backslash is a separator here, and not a character of a native name that needs its escape.
    return replaceAll(path::fromNative(bytes), path::fromNative("\\"), "\\");
}

}  // namespace morvalen

#include "platform/Handwritten.h"

#include "platform/CodePage.h"
#include "platform/Path.h"
#include "platform/Strings.h"

namespace morvalen {
namespace {

/// A malformed sequence costs one byte; the three bytes of a real U+FFFD are UTF-8 like any other.
bool isUtf8(std::string_view text) {
    while (!text.empty()) {
        const std::size_t before = text.size();
        if (codepage::takeUtf8(text) == codepage::replacement && before - text.size() == 1)
            return false;
    }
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

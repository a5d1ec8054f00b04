#include "base/BasePaths.h"

#include <algorithm>

#include "platform/CodePage.h"
#include "platform/Environment.h"
#include "platform/File.h"
#include "platform/Path.h"

namespace morvalen {
namespace {

constexpr std::size_t longestValue = 258;

bool isUtf8(std::string_view text) {
    while (!text.empty())
        if (codepage::takeUtf8(text) == codepage::replacement)
            return false;
    return true;
}

/// Users write this file by hand, and their editors save UTF-8. Swedish in Windows-1252 is never valid as
/// that.
std::string readSettings() {
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    std::string text = files::read("morvalen.ini").value_or("");
    if (text.starts_with(byteOrderMark))
        text.erase(0, byteOrderMark.size());
    std::ranges::replace(text, '\\', '/');  // a separator here, where a native name could hold one
    return isUtf8(text) ? path::fromNative(text) : text;
}

}  // namespace

BasePaths::BasePaths() : settings_(readSettings()) {
    const auto base = configured("basePath");
    base_ = base ? *base : userDataFolder() + "Morvalen/";
    data_ = configured("dataPath", base_).value_or(base ? base_ + "AppData/" : base_);
    documents_ = configured("documentsPath", base_)
                     .value_or(base ? base_ + "Documents/" : userDocumentsFolder() + "Morvalen/");
    models_ = documents_ + "Models/";
}

const std::string& BasePaths::GetBase(BaseFolder folder) const {
    return folder == BaseFolder::Documents ? documents_ : folder == BaseFolder::Models ? models_ : data_;
}

std::optional<std::string> BasePaths::configured(std::string_view key, std::string_view origin) const {
    const std::string value = settings_.find("Morvalen", key).value_or("");
    const std::string expanded = expandVariables(value);
    if (value.empty() || value.size() > longestValue || expanded.size() > longestValue)
        return std::nullopt;
    return path::withSeparator(path::absolute(path::join(origin, expanded)));
}

}  // namespace morvalen

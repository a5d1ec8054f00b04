/*
 * Works out the base, data, documents and models folders once, in the constructor, from the
 * settings in morvalen.ini or else from the user's own folders. The base comes first because
 * relative data and documents overrides are taken from it.
 */
#include "base/BasePaths.h"

#include "platform/Environment.h"
#include "platform/File.h"
#include "platform/Handwritten.h"
#include "platform/Path.h"

namespace morvalen {
namespace {

constexpr std::size_t longestValue = 258;

}  // namespace

BasePaths::BasePaths() : settings_(decodeHandwritten(files::read("morvalen.ini").value_or(""))) {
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
    // The length is checked before and after expansion, as variables can make a short value long;
    // a value that is too long counts as not set.
    if (value.empty() || value.size() > longestValue || expanded.size() > longestValue)
        return std::nullopt;
    return path::withSeparator(path::absolute(path::join(origin, expanded)));
}

}  // namespace morvalen

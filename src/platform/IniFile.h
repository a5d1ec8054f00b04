// A settings file on disk. Reads see the file as it is now; a write is atomic and safe beside other
// programs' writes. A missing file reads as empty, and one that cannot be read is never written.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/File.h"
#include "platform/IniDocument.h"

namespace morvalen {

class IniFile {
public:
    explicit IniFile(std::string_view path, files::SaveOptions options = {})
        : path_(path), options_(options) {}

    [[nodiscard]] const std::string& path() const { return path_; }

    /// The whole content, for many reads in a row.
    [[nodiscard]] std::shared_ptr<const IniDocument> document() const;

    [[nodiscard]] std::optional<std::string> find(std::string_view section, std::string_view key) const;
    [[nodiscard]] std::string getString(std::string_view section, std::string_view key,
                                        std::string_view fallback = {}) const;
    /// The value's leading digits; the fallback when the key is missing or empty.
    [[nodiscard]] std::int32_t getInt(std::string_view section, std::string_view key,
                                      std::int32_t fallback = 0) const;

    bool setString(std::string_view section, std::string_view key, std::string_view value) const;
    bool setInt(std::string_view section, std::string_view key, std::int32_t value) const;
    bool removeKey(std::string_view section, std::string_view key) const;
    bool removeSection(std::string_view section) const;

    /// Makes several changes in one write; none is made if `change` answers false. It must not write a
    /// settings file itself.
    [[nodiscard]] bool update(const std::function<bool(IniDocument&)>& change) const;

private:
    std::string path_;
    files::SaveOptions options_;
};

}  // namespace morvalen

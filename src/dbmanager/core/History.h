// The File menu's history of the database manager: up to five set files and objects, the latest on top.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/IniFile.h"

namespace morvalen::kasdb {

class History {
public:
    static constexpr std::size_t MaxEntries = 5;

    /// Top first: set-file paths, and object names as they are.
    [[nodiscard]] const std::vector<std::string>& entries() const { return entries_; }
    /// A known entry moves to the top; a sixth drops the oldest.
    void add(std::string_view entry);

    /// [LastFiles] History1 is the top; reading stops at the first empty key.
    void read(const IniFile& ini);
    bool write(const IniFile& ini) const;

    /// "&1 entry", for the menu.
    [[nodiscard]] static std::string caption(std::size_t index, std::string_view entry);
    /// An absolute path that ends in ".qxs" or ".QXS"; anything else names an object.
    [[nodiscard]] static bool isSetFile(std::string_view entry);
    [[nodiscard]] static bool sameEntry(std::string_view a, std::string_view b);

private:
    std::vector<std::string> entries_;
};

}  // namespace morvalen::kasdb

// The text of a settings file: [section] and key=value lines.
//
// Sections and keys match without regard to case, and the first of two equal ones counts. A value loses
// the blanks and one pair of quotes around it. A change keeps comments and order.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace morvalen {

class IniDocument {
public:
    using Entry = std::pair<std::string, std::string>;

    IniDocument() = default;
    explicit IniDocument(std::string_view text);

    [[nodiscard]] std::optional<std::string> find(std::string_view section, std::string_view key) const;
    [[nodiscard]] std::vector<std::string> sections() const;
    [[nodiscard]] std::vector<Entry> entries(std::string_view section) const;

    /// Refuses a name or value that would not read back, or would change the meaning of other lines.
    bool set(std::string_view section, std::string_view key, std::string_view value);
    void removeKey(std::string_view section, std::string_view key);
    void removeSection(std::string_view section);

    [[nodiscard]] std::string text() const;

private:
    /// The lines of a section from its heading on, the end excluded; empty when there is none.
    [[nodiscard]] std::pair<std::size_t, std::size_t> linesOf(std::string_view section) const;
    [[nodiscard]] std::optional<std::size_t> lineOf(std::string_view section, std::string_view key) const;

    std::vector<std::string> lines_;
};

}  // namespace morvalen

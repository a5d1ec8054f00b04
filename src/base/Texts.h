// Numbered texts. The build makes each folder's .texts table into constants in `Text` and a `TextTable`.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace morvalen {

enum class Language {
    Danish = 1030,
    English = 1033,
    Finnish = 1035,
    French = 1036,
    Norwegian = 1044,
    Swedish = 1053,
};

/// Each deliverable numbers its texts in a catalogue of its own; this is the main application's.
inline constexpr std::string_view applicationCatalogue = "application";

struct TextId {
    const char* catalogue = "";
    int id = 0;
    const char* text = "";  ///< in the first language that its table gives
};

[[nodiscard]] inline std::string text(const TextId& id) {
    return id.text;
}

/// The text in that language, else in English, else as `text(id)`.
[[nodiscard]] std::string text(const TextId& id, Language language);

/// For ids that come from a file or a caller. Null when no loaded table has the id in that language.
[[nodiscard]] const char* findText(int id, std::string_view catalogue = applicationCatalogue,
                                   Language language = Language::Swedish);

struct TextEntry {
    const char* catalogue = "";
    int id = 0;
    Language language = Language::Swedish;
    const char* text = "";
};

/// Makes a table known to `findText`; only generated code creates one.
struct TextTable {
    explicit TextTable(std::span<const TextEntry> entries);
};

}  // namespace morvalen

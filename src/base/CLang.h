// A text in the language chosen for the process, falling back to English.
#pragma once

#include <optional>
#include <string>

#include "base/Texts.h"

namespace morvalen {

class CLang : public std::u16string {
public:
    /// Chooses the catalogue that bare ids refer to. Call it before any other thread starts.
    static void Init(std::string_view catalogue, Language language);
    static void SetLanguage(Language language);
    [[nodiscard]] static Language GetLanguage();

    /// Nothing when the text is missing or empty in that language.
    [[nodiscard]] static std::optional<std::u16string> LoadString(int id, Language language);

    explicit CLang(int id) { Load(id); }
    explicit CLang(const TextId& id) { Load(id.id); }

    /// True only when the current language has the text. One that English lacks too reads "[----]".
    bool Load(int id);

    [[nodiscard]] std::string narrow() const;
};

}  // namespace morvalen

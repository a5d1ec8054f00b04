// The portfolio program's numbered texts in the language the user chose.
#pragma once

#include <string>

#include "base/Texts.h"

namespace morvalen::morport {

/// Texts 1 to 218 of the catalogue "morport", and the names of the six languages.
class TLanguage {
public:
    static constexpr int TextCount = 218;

    /// Ids count from 1 (Swedish) to 6 (Finnish); any other id gives Swedish.
    explicit TLanguage(int id = 1);

    [[nodiscard]] int Id() const { return id_; }
    [[nodiscard]] Language AsLanguage() const;
    /// A number above 218 gives text 218, one below 1 gives text 1.
    [[nodiscard]] std::string GetText(int number) const;
    [[nodiscard]] static int GetLanguageCount() { return 6; }
    /// The same in every language; an id outside 1 to 6 gives the first.
    [[nodiscard]] static std::string GetLanguageName(int id);

private:
    int id_ = 1;
};

/// A text of the program's own table beyond the 218, in the language of `language`.
[[nodiscard]] std::string OwnText(const TextId& id, const TLanguage& language);

}  // namespace morvalen::morport

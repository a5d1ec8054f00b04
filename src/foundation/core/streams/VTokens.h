// The table that tells a token stream which tokens there are.
#pragma once

#include <bitset>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/VString.h"
#include "foundation/core/collections/VDictionary.h"

namespace morvalen {

/// As a dictionary it holds the keywords.
class VTokens : public VDictionary {
public:
    V_COPYABLE_CLASS(VTokens, VDictionary);

    /// The codes of the token classes. A single-character token has its character as code, and a keyword
    /// the one that it was given, above 127 by convention.
    enum Code : int {
        End = 0,
        Integer = 1,
        Real = 2,
        Punctuation = 3,
        Word = 4,
        Control = 5,
        WhiteSpace = 11
    };

    VTokens() = default;
    VTokens(const VTokens& other) : VDictionary() { *this = other; }
    VTokens& operator=(const VTokens& other);

    /// Enables a class; any other code adds a single-character token. False when that is there already.
    bool addClass(int code);
    /// Adds a keyword. False for the code of a class, or a text that is a keyword already.
    bool addToken(int code, TextArg text);
    /// Resets, and enables every class.
    void allClasses();

    [[nodiscard]] bool has(Code tokenClass) const { return classes_[tokenClass]; }
    [[nodiscard]] bool hasNumbers() const { return has(Integer) || has(Real); }
    /// The code of a keyword, or 0.
    [[nodiscard]] int codeOf(TextArg text) const;
    /// The code of a single-character token or a keyword, or 0.
    [[nodiscard]] int codeOfToken(TextArg text) const;
    /// Whether any token can begin with `character`. None begins outside ASCII.
    [[nodiscard]] bool canStart(int character) const {
        return character >= 0 && character < asciiCount && starts_[static_cast<std::size_t>(character)];
    }

    [[nodiscard]] static bool isWhiteSpace(int character);
    [[nodiscard]] static bool isPunctuation(int character);
    /// A letter, a digit or "_".
    [[nodiscard]] static bool isWordCharacter(int character);

    void reset() override;
    bool assign(const VObject& source) override { return assignFrom(*this, source); }

private:
    static constexpr int asciiCount = 128;

    struct Keyword : VString {
        Keyword(TextArg text, int tokenCode) : VString(text), code(tokenCode) {}
        int code = 0;
    };

    [[nodiscard]] bool classStartsWith(int character) const;
    void buildTable();

    std::bitset<WhiteSpace + 1> classes_;
    std::string singleCharacters_;
    std::vector<std::unique_ptr<Keyword>> keywords_;
    std::bitset<asciiCount> starts_;
};

}  // namespace morvalen

// Token classes, single-character tokens and keywords.
#include "foundation/core/streams/VTokens.h"

#include <algorithm>
#include <array>

#include "platform/TextCase.h"

namespace morvalen {
namespace {

// Keeps the table that tells a tokenizer what a token is: enabled classes, single characters and
// keywords. Additions end in buildTable, which works out afresh which ASCII characters can start a
// token, so that canStart needs a single lookup. The keyword objects belong to keywords_, while
// the inherited dictionary finds the same objects by their text; both must change together.
constexpr std::array<int, 6> classCodes{VTokens::Integer, VTokens::Real,    VTokens::Punctuation,
                                        VTokens::Word,    VTokens::Control, VTokens::WhiteSpace};

bool isClassCode(int code) {
    return std::ranges::find(classCodes, code) != classCodes.end();
}

}  // namespace

bool VTokens::isWhiteSpace(int character) {
    return character == ' ' || character == '\t' || character == '\n' || character == '\f' ||
           character == '\r';
}

bool VTokens::isPunctuation(int character) {
    return character > ' ' && character <= '~' && (character == '_' || !isWordCharacter(character));
}

bool VTokens::isWordCharacter(int character) {
    const char narrow = static_cast<char>(character);
    // The range test guards the narrowing: 321 would otherwise pass as "A".
    return character >= 0 && character < asciiCount && (isLetter(narrow) || isDigit(narrow) || narrow == '_');
}

VTokens& VTokens::operator=(const VTokens& other) {
    if (this != &other) {
        VTokens::reset();
        classes_ = other.classes_;
        singleCharacters_ = other.singleCharacters_;
        // Keywords are made anew, so this dictionary refers to objects that it owns.
        for (const auto& keyword : other.keywords_)
            addToken(keyword->code, *keyword);
        // Needed when there are no keywords, since then no addToken call has built the table.
        buildTable();
    }
    return *this;
}

bool VTokens::addClass(int code) {
    const char character = static_cast<char>(code);
    // Class codes take precedence, so character 11 cannot become a single-character token.
    // Enabling a class twice still returns true.
    if (isClassCode(code))
        classes_.set(static_cast<std::size_t>(code));
    else if (containsChar(character, singleCharacters_))
        return false;
    else
        singleCharacters_ += character;
    buildTable();
    return true;
}

bool VTokens::addToken(int code, TextArg text) {
    auto keyword = std::make_unique<Keyword>(text, code);
    // The dictionary is tried last, so a text refused earlier never enters it; a duplicate is
    // freed on return.
    if (isClassCode(code) || text.empty() || !add(keyword.get(), keyword.get()))
        return false;
    keywords_.push_back(std::move(keyword));
    buildTable();
    return true;
}

void VTokens::allClasses() {
    reset();
    for (const int code : classCodes)
        addClass(code);
}

int VTokens::codeOf(TextArg text) const {
    const VString key(text);
    const auto* keyword = static_cast<const Keyword*>(lookup(&key));
    return keyword ? keyword->code : 0;
}

int VTokens::codeOfToken(TextArg text) const {
    if (text.size() == 1 && containsChar(text.front(), singleCharacters_))
        return static_cast<unsigned char>(text.front());
    return codeOf(text);
}

void VTokens::reset() {
    // Emptied first, while the keywords it refers to still exist.
    VDictionary::reset();
    keywords_.clear();
    singleCharacters_.clear();
    classes_.reset();
    starts_.reset();
}

bool VTokens::classStartsWith(int character) const {
    if (isWhiteSpace(character))
        return has(WhiteSpace);
    // Digits depend on the number classes alone, even though isWordCharacter accepts them.
    if (isDigit(static_cast<char>(character)))
        return hasNumbers();
    if (character < ' ' || character > '~')
        return character != 0 && has(Control);
    return (has(Word) && isWordCharacter(character)) || (has(Punctuation) && isPunctuation(character));
}

void VTokens::buildTable() {
    for (int character = 0; character < asciiCount; ++character)
        starts_[static_cast<std::size_t>(character)] = classStartsWith(character);
    // Added after the loop, which overwrites the whole table. The mask keeps the index below 128,
    // as bitset::set throws beyond its size.
    for (const char character : singleCharacters_)
        starts_.set(static_cast<std::size_t>(character & 0x7F));
    for (const auto& keyword : keywords_)
        starts_.set(static_cast<std::size_t>(keyword->charAt(0) & 0x7F));
}

}  // namespace morvalen

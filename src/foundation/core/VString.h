// The class library's string: Windows-1252 text that collections compare without regard to case.
#pragma once

#include <string>
#include <string_view>

#include "base/Texts.h"
#include "foundation/core/TextArg.h"
#include "foundation/core/VMemory.h"
#include "foundation/core/VObject.h"

namespace morvalen {

class VString : public VObject {
public:
    V_COPYABLE_CLASS(VString, VObject);

    VString() = default;
    explicit VString(TextArg text) { VString::append(text); }
    VString(const VString& other) : VString(TextArg(other.view())) {}
    VString(VString&& other) noexcept;
    VString& operator=(const VString& other);
    VString& operator=(VString&& other) noexcept;

    /// Never null, and always terminated.
    [[nodiscard]] const char* chars() const { return buffer_.data() ? buffer_.data() : ""; }
    [[nodiscard]] std::string_view view() const { return {chars(), static_cast<std::size_t>(length_)}; }
    [[nodiscard]] std::string str() const { return std::string(view()); }
    operator std::string_view() const { return view(); }

    [[nodiscard]] virtual int length() const { return length_; }
    [[nodiscard]] bool isEmpty() const { return length() == 0; }
    /// The terminator at `length()`, and 0xFF beyond it.
    [[nodiscard]] char charAt(int index) const;

    /// Copies the text and its terminator; `destination` must have room.
    char* copyChars(char* destination) const;
    /// Copies at most `maximum` characters and a terminator; returns their number.
    virtual int getText(char* buffer, int maximum);
    /// Copies the characters before the first `stop`, and a terminator, into `size` bytes at most.
    int copyUntil(char* buffer, int size, char stop) const;

    /// These return the length of the text that they were given, which may be part of this string.
    virtual int assign(TextArg text);
    virtual int append(TextArg text);
    int assignString(const VString& other) { return assign(TextArg(other.view())); }
    int appendString(const VString& other) { return append(other.view()); }
    void assignChar(char character) { assign(std::string_view(&character, 1)); }
    virtual void appendChar(char character) {
        if (makeRoom(static_cast<std::size_t>(length_) + 1)) {
            char* const end = buffer_.data() + length_++;
            end[0] = character;
            end[1] = '\0';
        }
    }
    /// With a pattern as for `formatText`.
    template <class... Arguments>
    int format(std::string_view pattern, const Arguments&... arguments) {
        return assign(formatText(pattern, arguments...));
    }
    template <class... Arguments>
    int appendFormat(std::string_view pattern, const Arguments&... arguments) {
        return append(formatText(pattern, arguments...));
    }
    /// Takes a numbered text and returns its length; 0, and no change, when there is none.
    int loadResource(int id);
    int loadResource(const TextId& id) { return assign(id.text); }

    virtual void reserve(int characters);
    [[nodiscard]] VString concat(TextArg other) const;
    void toUpper();
    void toLower();
    /// Removes white space and control characters from both ends.
    void trim();

    /// The order of the language, with case; `compare` is the same without.
    [[nodiscard]] int compareText(TextArg text) const;

    void reset() override;
    bool assign(const VObject& source) override;
    [[nodiscard]] bool isEqual(const VObject& other) const override;
    /// Unlike `isEqual` this tells upper case from lower. It decides the order of a `VSet`, which users see.
    [[nodiscard]] int hash() const override;
    [[nodiscard]] int compare(const VObject& other) const override;

protected:
    static constexpr std::size_t maxLength = 0x7FFFFFFE;

    /// Room for `characters` and a terminator; the caller then sets the length.
    [[nodiscard]] bool makeRoom(std::size_t characters) {
        return characters < buffer_.room() || (characters <= maxLength && buffer_.reserve(characters + 1));
    }
    /// Replaces all from `offset` on; false when there is no memory.
    bool store(int offset, std::string_view text);
    /// Ends the text at `length`, for which there must be room.
    void endAt(int length) {
        length_ = length;
        if (buffer_.data())
            buffer_.data()[length] = '\0';
    }

    VBuffer buffer_;
    int length_ = 0;
};

[[nodiscard]] bool containsChar(char character, TextArg text);

}  // namespace morvalen

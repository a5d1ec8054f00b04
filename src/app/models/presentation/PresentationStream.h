// The fields of a presentation file: terminated texts, one-byte counts and positions, and its version.
#pragma once

#include "modellang/api/FXTypes.h"
#include "platform/Bytes.h"

namespace morvalen {

/// The first version of the file that has each thing.
namespace fileversion {
constexpr int lineTypes = 2;
constexpr int rgbColours = 3;
constexpr int levelLines = 4;
constexpr int tableOptions = 6;
constexpr int defaults = 7;
constexpr int current = 7;
}  // namespace fileversion

/// The position byte of something that is absent.
constexpr int noPosition = 255;

class PresentationReader : public ByteReader {
public:
    explicit PresentationReader(std::string_view bytes) : ByteReader(bytes) {}

    int byte() { return read<std::uint8_t>(); }
    bool flag() { return byte() != 0; }

    std::string string() {
        std::string result;
        while (const char c = read<char>())
            result += c;
        return result;
    }

    FXVarType variableType() {
        const int code = byte();
        if (code <= FX_VARTYPE_TIMEVECTOR)
            return static_cast<FXVarType>(code);
        fail();
        return FX_VARTYPE_INTEGER;
    }

    [[nodiscard]] bool has(int firstVersion) const { return version >= firstVersion; }

    int version = fileversion::current;
};

/// A value that does not fit its field makes `ok` false for good.
class PresentationWriter : public ByteWriter {
public:
    void byte(int value) {
        if (value < 0 || value > UINT8_MAX)
            fail();
        write<std::uint8_t>(static_cast<std::uint8_t>(value));
    }

    /// A position in a list, or -1 for none.
    void position(int index) { byte(index < 0 ? noPosition : index); }

    void string(std::string_view text) {
        bytes(text.substr(0, text.find('\0')));
        zeros(1);
    }

    /// Reserved fields hold -1.
    template <ByteField T>
    void reserved(int count) {
        while (count-- > 0)
            write<T>(-1);
    }

    /// A count byte and the elements' own records.
    template <class List, class... Context>
    void records(const List& list, const Context&... context) {
        byte(list.count());
        for (const auto& element : list)
            element.write(*this, context...);
    }

    void fail() { ok_ = false; }
    [[nodiscard]] bool ok() const { return ok_; }

private:
    bool ok_ = true;
};

}  // namespace morvalen

// Little-endian fields in and out of a byte string, for the binary file formats.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

namespace morvalen {

static_assert(std::endian::native == std::endian::little);

template <class T>
concept ByteField = std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;

/// Reads fields off the front of untrusted bytes. A read past the end gives zero or nothing and makes
/// `ok` false for good, so a caller may read a whole record and test once.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : rest_(bytes) {}

    template <ByteField T>
    T read() {
        T value{};
        if (const auto field = bytes(sizeof value); !field.empty())
            std::memcpy(&value, field.data(), sizeof value);
        return value;
    }

    std::string_view bytes(std::size_t count) {
        if (count > rest_.size())
            fail();
        const auto taken = rest_.substr(0, count);
        rest_.remove_prefix(taken.size());
        return taken;
    }

    /// A field of `width` bytes whose text ends at the first NUL, if it has one.
    std::string_view text(std::size_t width) {
        const auto field = bytes(width);
        return field.substr(0, field.find('\0'));
    }

    void skip(std::size_t count) { bytes(count); }

    /// For a field that was there but made no sense.
    void fail() {
        ok_ = false;
        rest_ = {};
    }

    [[nodiscard]] bool ok() const { return ok_; }
    [[nodiscard]] bool atEnd() const { return rest_.empty(); }
    [[nodiscard]] std::size_t remaining() const { return rest_.size(); }

private:
    std::string_view rest_;
    bool ok_ = true;
};

class ByteWriter {
public:
    /// The field's type is always spelled out: `write<std::int16_t>(count)`.
    template <ByteField T>
    void write(std::type_identity_t<T> value) {
        bytes_.append(reinterpret_cast<const char*>(&value), sizeof value);
    }

    void bytes(std::string_view bytes) { bytes_ += bytes; }
    void zeros(std::size_t count) { bytes_.append(count, '\0'); }

    /// A field of `width` bytes: the text, cut to leave room for a NUL, then zeros.
    void text(std::string_view text, std::size_t width) {
        text = text.substr(0, width - 1);
        bytes(text);
        zeros(width - text.size());
    }

    [[nodiscard]] std::size_t size() const { return bytes_.size(); }
    [[nodiscard]] const std::string& data() const { return bytes_; }
    [[nodiscard]] std::string take() { return std::move(bytes_); }

private:
    std::string bytes_;
};

}  // namespace morvalen

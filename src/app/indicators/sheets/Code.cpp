// The text lines in which a specification stores compiled code.
#include "app/indicators/sheets/Code.h"

namespace morvalen::sheets {

namespace {

constexpr std::size_t bytesPerLine = 20;
constexpr std::size_t bytesPerGroup = 5;
constexpr std::size_t digitsPerGroup = 8;
constexpr std::size_t bitsPerDigit = 5;
// A character's place is its value, so "@" is 0 and "o" is 31. Changing the order would make
// stored code unreadable.
constexpr std::string_view digits = "@ABCDEFGHIJKLMNO`abcdefghijklmno";

std::string encodeLine(std::string_view bytes) {
    // The line begins with its byte count as one digit, so it can hold at most 31 bytes;
    // encodeCode passes no more than 20.
    std::string line(1, digits[bytes.size()]);
    for (std::size_t start = 0; start < bytes.size(); start += bytesPerGroup) {
        std::uint64_t group = 0;
        // Five bytes make 40 bits, or eight digits of five bits, highest first. A short group is
        // filled with zeros: the single byte 0xFF gives "A" for the count, then "ol" and six "@".
        for (std::size_t i = start; i < start + bytesPerGroup; ++i)
            group = group << 8 | (i < bytes.size() ? static_cast<std::uint8_t>(bytes[i]) : 0U);
        for (std::size_t i = digitsPerGroup; i-- > 0;)
            line += digits[(group >> i * bitsPerDigit) % digits.size()];
    }
    return line;
}

bool decodeLine(std::string_view line, std::string& code) {
    // With foreign characters ruled out here, the find() calls below cannot miss.
    if (line.empty() || line.find_first_not_of(digits) != std::string_view::npos)
        return false;
    const std::size_t count = digits.find(line.front());
    // Rounds up to whole groups: a count of 7 gives (7 + 4) / 5 = 2, so the line needs at least 17
    // characters. All checks come before the first append, so a refused line adds nothing.
    const std::size_t groups = (count + bytesPerGroup - 1) / bytesPerGroup;
    if (count == 0 || count > bytesPerLine || line.size() < 1 + groups * digitsPerGroup)
        return false;

    for (std::size_t number = 0; number < groups; ++number) {
        std::uint64_t group = 0;
        for (const char digit : line.substr(1 + number * digitsPerGroup, digitsPerGroup))
            group = group << bitsPerDigit | digits.find(digit);
        for (std::size_t i = bytesPerGroup; i-- > 0;)
            code += static_cast<char>(group >> i * 8);
    }
    return true;
}

}  // namespace

ParameterBlock encodeCode(std::string_view code) {
    ParameterBlock lines;
    // 45 bytes become lines of 20, 20 and 5, named VSl#0 to VSl#2. Empty code gives an empty
    // block.
    for (std::size_t start = 0; start < code.size(); start += bytesPerLine) {
        lines.appendNode({.name = formatText("VSl#%d", lines.count()),
                          .value = VString(encodeLine(code.substr(start, bytesPerLine)))});
    }
    return lines;
}

std::optional<std::string> decodeCode(const ParameterBlock& lines) {
    std::string code;
    for (const ParameterBlock::Node& line : lines) {
        // Lines are joined in the block's order and their names are not looked at. A node without
        // text is read as an empty line, which decodeLine refuses.
        if (!decodeLine(line.asText().value_or(""), code))
            return std::nullopt;
    }
    return code;
}

int parameterNumber(std::string_view name) {
    // Skips two characters without looking at them, so HP12 gives 12; the prefix is the caller's
    // concern. A name of two characters or fewer gives 0.
    return name.size() > 2 ? leadingInt(name.substr(2)) : 0;
}

}  // namespace morvalen::sheets

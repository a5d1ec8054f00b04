#include "platform/CodePage.h"

#include <algorithm>

namespace morvalen {
namespace {

constexpr char unknown = '?';

constexpr std::u16string_view upperHalfOf850 =
    u"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜø£Ø×ƒ"
    u"áíóúñÑªº¿®¬½¼¡«»░▒▓│┤ÁÂÀ©╣║╗╝¢¥┐"
    u"└┴┬├─┼ãÃ╚╔╩╦╠═╬¤ðÐÊËÈıÍÎÏ┘┌█▄¦Ì▀"
    u"ÓßÔÒõÕµþÞÚÛÙýÝ¯´\u00AD±‗¾¶§÷¸°¨·¹³²■\u00A0";
static_assert(upperHalfOf850.size() == 0x80);

bool isAscii(char c) {
    return static_cast<unsigned char>(c) < 0x80;
}

constexpr char32_t highSurrogates = 0xD800;
constexpr char32_t lowSurrogates = 0xDC00;

constexpr bool isSurrogate(char32_t code) {
    return code >= highSurrogates && code < lowSurrogates + 0x400;
}

void appendUtf8(std::string& utf8, char32_t code) {
    if (code < 0x80) {
        utf8 += static_cast<char>(code);
        return;
    }
    const int following = code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    constexpr unsigned char leads[] = {0, 0xC0, 0xE0, 0xF0};
    utf8 += static_cast<char>(leads[following] | code >> (6 * following));
    for (int shift = 6 * (following - 1); shift >= 0; shift -= 6)
        utf8 += static_cast<char>(0x80 | (code >> shift & 0x3F));
}

char narrowOf(char32_t code) {
    return codepage::fromUnicode(code).value_or(unknown);
}

template <class Result, class Text, class Convert>
Result convertEach(Text text, Convert convert) {
    Result result(text.size(), 0);
    std::ranges::transform(text, result.begin(), convert);
    return result;
}

}  // namespace

std::u16string toWide(std::string_view narrow) {
    return convertEach<std::u16string>(narrow, codepage::toUnicode);
}

std::string toNarrow(std::u16string_view wide) {
    return convertEach<std::string>(wide, narrowOf);
}

std::string toUtf8(std::string_view narrow) {
    // The ASCII characters, which most texts and every path of the database consist of, stay as they are.
    const auto plain =
        std::ranges::find_if(narrow, [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    std::string utf8(narrow.begin(), plain);
    if (plain == narrow.end())
        return utf8;
    utf8.reserve(narrow.size() + 8);
    for (const char c : narrow.substr(static_cast<std::size_t>(plain - narrow.begin())))
        appendUtf8(utf8, codepage::toUnicode(c));
    return utf8;
}

std::string toUtf8(std::u16string_view wide) {
    std::string utf8;
    utf8.reserve(wide.size());
    for (std::size_t i = 0; i < wide.size(); ++i) {
        char32_t code = wide[i];
        if (isSurrogate(code)) {
            const bool paired = code < lowSurrogates && i + 1 < wide.size() && isSurrogate(wide[i + 1]) &&
                                wide[i + 1] >= lowSurrogates;
            code = paired ? 0x10000 + ((code - highSurrogates) << 10 | (wide[++i] - lowSurrogates))
                          : codepage::replacement;
        }
        appendUtf8(utf8, code);
    }
    return utf8;
}

std::string fromUtf8(std::string_view utf8) {
    std::string narrow;
    narrow.reserve(utf8.size());
    while (!utf8.empty())
        narrow += narrowOf(codepage::takeUtf8(utf8));
    return narrow;
}

std::string toCodePage850(std::string_view narrow) {
    return convertEach<std::string>(narrow, [](char c) {
        if (isAscii(c))
            return c;
        const auto position = upperHalfOf850.find(codepage::toUnicode(c));
        return position == upperHalfOf850.npos ? unknown : static_cast<char>(0x80 + position);
    });
}

std::string fromCodePage850(std::string_view text) {
    return convertEach<std::string>(text, [](char c) {
        return isAscii(c) ? c : narrowOf(upperHalfOf850[static_cast<unsigned char>(c) - 0x80]);
    });
}

}  // namespace morvalen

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
    std::string utf8;
    utf8.reserve(narrow.size());
    for (const char c : narrow) {
        if (isAscii(c)) {
            utf8 += c;
            continue;
        }
        const char16_t code = codepage::toUnicode(c);
        if (code < 0x800) {
            utf8 += static_cast<char>(0xC0 | code >> 6);
        } else {
            utf8 += static_cast<char>(0xE0 | code >> 12);
            utf8 += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        }
        utf8 += static_cast<char>(0x80 | (code & 0x3F));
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

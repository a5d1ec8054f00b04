/*
 * Wraps calls of the portfolio library for callers that hold TIndexDate and string views. A date
 * goes in as a QXPortDate and comes back in the caller's own variable, and the library's integer
 * answer becomes a bool. The lookups of names and codes turn a zero answer into an empty string.
 */
#include "indexprog/core/PortDLL.h"

#include <algorithm>
#include <cstring>

namespace morvalen::indexprog {

void copyText(std::string_view text, char* field, std::size_t size) {
    // One byte is kept for the ending null, so size must be at least 1. "ABC" in a field of 12
    // gives 3 characters and 9 zeros.
    const std::size_t length = std::min(text.size(), size - 1);
    std::memcpy(field, text.data(), length);
    std::memset(field + length, 0, size - length);
}

bool PortGetPrice(QXPortHandle handle, std::string_view code, TIndexDate& date, float& price) {
    QXPortDate portDate = ToPortDate(date);
    // A view need not end in a null, so the library gets a string made for the call, which lives
    // until the call returns.
    const bool found = QXPortGetPrice(handle, std::string(code).c_str(), &portDate, &price) != 0;
    // The caller's date is overwritten whether or not a price was found.
    date = FromPortDate(portDate);
    return found;
}

bool PortGetCurrencyPrice(QXPortHandle handle, std::string_view code, int currency, float& rate,
                          TIndexDate& date) {
    QXPortDate portDate = ToPortDate(date);
    const bool found = QXPortGetCurrencyPrice(handle, std::string(code).c_str(),
                                              static_cast<std::int16_t>(currency), &portDate, &rate) != 0;
    date = FromPortDate(portDate);
    return found;
}

bool PortGetLastPrice(QXPortHandle handle, std::string_view code, int currency, float& price,
                      TIndexDate& date) {
    QXPortDate portDate = ToPortDate(date);
    const bool found = QXPortGetLastPrice(handle, std::string(code).c_str(),
                                          static_cast<std::int16_t>(currency), &price, &portDate) != 0;
    date = FromPortDate(portDate);
    return found;
}

bool PortCalculate(QXPortHandle handle, std::optional<TIndexDate> start, bool fromStart) {
    // With neither a date nor fromStart the library is not called and the answer is false.
    if (!start)
        return fromStart && QXPortCalculate(handle, nullptr, 1) != 0;
    const QXPortDate portDate = ToPortDate(*start);
    return QXPortCalculate(handle, &portDate, fromStart ? 1 : 0) != 0;
}

std::string NameOf(QXPortHandle handle, std::string_view code) {
    char name[32] = {};
    return QXPortGetName(handle, std::string(code).c_str(), name, sizeof name) != 0 ? name : "";
}

std::string CodeOf(QXPortHandle handle, std::string_view name) {
    char code[12] = {};
    return QXPortGetCode(handle, std::string(name).c_str(), code, sizeof code) != 0 ? code : "";
}

}  // namespace morvalen::indexprog

/*
 * Prices a holding and converts between a quantity and an amount of money. A dialog sets the unit
 * price and the typed edit, follow fills the other edit, and quantityOf reads the resulting
 * quantity by the same path. The edits are texts with two decimals, so a derived quantity is
 * rounded as it is shown.
 */
#include "indexprog/core/TradeEntry.h"

#include "foundation/core/Undefined.h"
#include "indexprog/core/PortDLL.h"
#include "indexprog/core/TextRoutines.h"

#include <algorithm>

namespace morvalen::indexprog {

float UnitPrice(QXPortHandle handle, std::string_view code, int currency, TIndexDate date) {
    float price = undefinedFloat;
    float rate = undefinedFloat;
    if (code.empty() || !PortGetPrice(handle, code, date, price) ||
        !PortGetCurrencyPrice(handle, code, currency, rate, date))
        return 0;
    return price * rate;
}

bool TradeEntry::follow() {
    const std::string& typed = mode == EntryMode::Quantity ? quantity : amount;
    std::string& other = mode == EntryMode::Quantity ? amount : quantity;
    if (typed.empty()) {
        other.clear();
        return true;
    }
    const std::optional<double> value = ReadAmount(typed);
    if (!value)
        return false;
    if (mode == EntryMode::Quantity)
        other = Amount(*value * unitPrice);
    else
        other = Amount(unitPrice > 0 ? *value / unitPrice : 0);
    return true;
}

std::optional<float> TradeEntry::quantityOf() const {
    const std::string& typed = mode == EntryMode::Quantity ? quantity : amount;
    if (typed.empty() || !ReadAmount(typed))
        return std::nullopt;
    if (mode == EntryMode::Quantity)
        return static_cast<float>(*ReadAmount(typed));
    // An amount at a tiny price can stand for more than a field takes.
    TradeEntry followed = *this;
    followed.follow();
    const std::optional<double> quantity = ReadAmount(followed.quantity);
    return quantity ? std::optional(static_cast<float>(*quantity)) : std::nullopt;
}

bool IsValidCode(std::string_view code) {
    // The range begins after the blank, so a blank fails, as do letters outside ASCII.
    return std::ranges::all_of(code.substr(0, 20), [](char c) {
        return c >= '!' && c <= '~' && std::string_view(",./:;\\|").find(c) == std::string_view::npos;
    });
}

}  // namespace morvalen::indexprog

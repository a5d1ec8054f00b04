// What the holding and transaction dialogs share: the unit price, and a quantity or an amount of money.
#pragma once

#include "indexprog/core/IndexDate.h"
#include "portfolio/library/QXPort.h"

#include <optional>
#include <string>
#include <string_view>

namespace morvalen::indexprog {

/// The price on or before the date times the currency's rate at the price's date; 0 when either is unknown.
/// Currency -1 is the holding's own.
[[nodiscard]] float UnitPrice(QXPortHandle handle, std::string_view code, int currency, TIndexDate date);

enum class EntryMode { Quantity, Amount };

/// The two edits of a dialog: the one of the mode is typed, the other follows it.
struct TradeEntry {
    EntryMode mode = EntryMode::Amount;
    std::string quantity;
    std::string amount;
    float unitPrice = 0;

    /// Fills the edit that follows; false, changing nothing, when the typed text is no amount.
    bool follow();
    /// The quantity that the entry stands for; nothing when the typed text is empty or no amount, or when
    /// the quantity that an amount stands for lies beyond the bound of a field.
    [[nodiscard]] std::optional<float> quantityOf() const;
};

/// Whether a code may name an index: printable, without , . / : ; \ or |. An empty code passes.
[[nodiscard]] bool IsValidCode(std::string_view code);

}  // namespace morvalen::indexprog

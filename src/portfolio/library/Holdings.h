// The holdings of a portfolio (table FONDSEC) and the currencies they are quoted in (table FONDCURR).
#pragma once

#include "database/sql/RecTable.h"
#include "foundation/core/Time.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace morvalen {
class PriceData;
}

namespace morvalen::portfolio {

/// What a portfolio holds of one object. Its quantity is the sum of the object's transactions.
struct Holding {
    std::string code;
    float quantity = 0;
    std::int16_t currency = 0;
    /// What split adjustments added since the last ordinary transaction; only shown.
    float splitQuantity = 0;
};

struct Currency {
    std::int16_t no = 0;
    std::string rateCode;  ///< the instrument whose close is the rate
    std::string name;
    std::int16_t units = 1;  ///< the foreign units that one close quotes
};

inline constexpr std::int16_t homeCurrency = 0;
inline constexpr std::int16_t holdingsCurrency = -1;

class Holdings {
public:
    /// `fond` is the owner's current portfolio, which every call works on.
    explicit Holdings(const std::string& fond) : fond_(fond) {}

    /// Creates the tables when they are missing, and gives a new currency table its seventeen rows.
    [[nodiscard]] bool open();

    [[nodiscard]] std::optional<Holding> find(std::string_view code);
    /// The portfolio's holdings in code order.
    [[nodiscard]] std::optional<Holding> first();
    [[nodiscard]] std::optional<Holding> next();
    [[nodiscard]] std::vector<Holding> all();
    /// Stores the holding of the current portfolio, new or not.
    bool write(const Holding& holding);
    bool remove(std::string_view code);
    /// Every holding of that portfolio.
    bool removeAll(std::string_view fond);
    /// Whether object `a` is held by a portfolio whose code starts as `b` does.
    bool isHeldBy(std::string_view a, std::string_view b, std::size_t length);

    [[nodiscard]] std::optional<Currency> currency(std::int16_t no);
    [[nodiscard]] std::optional<std::string> firstCurrencyName();
    [[nodiscard]] std::optional<std::string> nextCurrencyName();
    /// Home units for one unit of the currency at the date: 1 for the home currency, undefined without a
    /// rate.
    [[nodiscard]] float currencyRate(PriceData& prices, std::int16_t no, Time date);

private:
    std::optional<Holding> readCurrent();

    const std::string& fond_;
    RecTable holdings_{"FONDSEC"};
    RecTable currencies_{"FONDCURR"};
};

/// Compares two codes as far as `length` characters, or to a terminator both share.
[[nodiscard]] bool sameCodeStart(std::string_view a, std::string_view b, std::size_t length);

}  // namespace morvalen::portfolio

// The account of one simulation run: its cash, positions and the record of its deals.
#pragma once

#include <array>
#include <bit>
#include <functional>
#include <optional>

#include "app/indicators/simulation/TradedPrices.h"

namespace morvalen::simulation {

inline constexpr double startingCash = 100;
inline constexpr double daysPerYear = 365.25;
/// An amount or a price below this counts as nothing.
inline constexpr double negligible = 0.001;

struct Deal {
    double figure = 0;  ///< percent of the entry price for shares, points for rates
    double days = 0;
};

/// The long or the short side of the account.
struct Position {
    bool isOpen = false;
    double units = 0;
    double entryPrice = 0;
    int entryPeriod = 0;

    // The closed deals
    int deals = 0;
    int profitableDeals = 0;
    double resultSum = 0;
    double days = 0;
    std::optional<Deal> best;
    std::optional<Deal> worst;
};

struct Transaction {
    double price = 0;
    double courtage = 0;
    std::optional<double> result;  ///< for each unit, of the deal that it closed
};

/// Growth by compound interest. A series has few different steps, whose factors are remembered.
class InterestCurve {
public:
    explicit InterestCurve(double percent);

    /// Without interest every factor is exactly 1, and cash stays as it is to the bit.
    [[nodiscard]] bool isFlat() const { return yearlyGrowth_ == 1; }

    [[nodiscard]] double growthOver(float days) {
        // Adding 2^23 leaves the nearest whole number in the lowest bits, more cheaply than a conversion.
        const auto slot = std::bit_cast<std::uint32_t>(days + 0x1p23F) % slotCount;
        if (std::bit_cast<std::uint32_t>(days) != std::bit_cast<std::uint32_t>(days_[slot])) [[unlikely]]
            calculate(slot, days);
        return factors_[slot];
    }

private:
    static constexpr std::size_t slotCount = 32;

    [[gnu::cold]] void calculate(std::size_t slot, float days);

    double yearlyGrowth_ = 1;
    std::array<float, slotCount> days_{};
    std::array<double, slotCount> factors_{};
};

class TradeAccount {
public:
    /// The settings have no undefined value. The inputs are checked, and outlive the account. The best and
    /// the worst value and deals, which only a report needs, are followed with `keepsExtremes`.
    TradeAccount(const TradeSettings& settings, const TradeInputs& inputs, bool keepsExtremes,
                 PeriodValues values = PeriodValues::Written);

    /// Is told of each transaction when it has been made.
    using Listener = std::function<void(const Position& side, const Transaction& transaction)>;

    /// Follows the events of the inputs, and writes the value of every period unless they are skipped. The
    /// listener may be empty.
    void tradeToEnd(const Listener& listener);

    [[nodiscard]] int period() const { return period_; }
    [[nodiscard]] double portfolioValue() const;

    [[nodiscard]] bool tradesShares() const { return mode_ == TradeMode::Shares; }
    [[nodiscard]] double cash() const { return cash_; }
    [[nodiscard]] const Position& longSide() const { return long_; }
    [[nodiscard]] const Position& shortSide() const { return short_; }
    [[nodiscard]] double bestValue() const { return bestValue_; }
    [[nodiscard]] double worstValue() const { return worstValue_; }
    [[nodiscard]] double interestIncome() const { return interestIncome_; }
    [[nodiscard]] double totalCourtage() const { return totalCourtage_; }

    /// For each unit, if the open position were closed now.
    [[nodiscard]] double longResult() const;
    [[nodiscard]] double shortResult() const;

    /// From that period to the last of the inputs.
    [[nodiscard]] double daysSince(int period) const;
    /// Percent of the whole run, an open position included.
    [[nodiscard]] double timeInMarket(const Position& side) const;

private:
    /// What the short position adds to the account's value: its sale, less the cost of covering it.
    struct ShortHolding {
        double proceeds = 0;
        double unitsWithCourtage = 0;

        [[nodiscard]] double valueAt(double price) const { return proceeds - unitsWithCourtage * price; }
    };

    /// Acts on the events of the current period.
    void trade(const Listener& listener);
    // An entry gives nothing when money or price is lacking.
    std::optional<Transaction> enterLong();
    Transaction exitLong();
    std::optional<Transaction> enterShort();
    Transaction exitShort();

    /// Ends the periods from the current one to `last` without a further transaction: credits the interest
    /// of each, and writes its value to the output when values are written.
    void holdUntil(int last);

    [[nodiscard]] bool sellsShort() const { return shortShare_ > 0; }
    [[nodiscard]] double buyPrice() const { return buyPrice_.at(period_); }
    [[nodiscard]] double sellPrice() const { return sellPrice_.at(period_); }
    [[nodiscard]] ShortHolding shortHolding() const;
    /// Counts the current value among the best and the worst.
    void noteValue();
    void creditInterest();
    void holdShares(int last);
    void holdCash(int last);
    void open(Position& side, double price, double units) const;
    void close(Position& side, double result) const;
    Transaction charge(const Transaction& transaction);

    const TradeInputs& inputs_;
    bool keepsExtremes_ = false;
    bool writesValues_ = true;
    TradeMode mode_ = TradeMode::Shares;
    double courtageBuy_ = 0;  ///< fractions, these three
    double courtageSell_ = 0;
    double shortShare_ = 0;
    double spread_ = 0;
    TradedPrice buyPrice_;
    TradedPrice sellPrice_;
    InterestCurve interest_;
    int finalPeriod_ = 0;  ///< the last that can be traded: a price of the next period needs one more

    int period_ = 0;
    int interestBase_ = 0;  ///< the period up to which interest is credited
    double cash_ = startingCash;
    Position long_;
    Position short_;
    double bestValue_ = 0;
    double worstValue_ = 0;
    double interestIncome_ = 0;
    double totalCourtage_ = 0;
};

/// The yearly growth in percent that multiplies by `growth` in that many days.
[[nodiscard]] double yearlyPercent(double growth, double days);

}  // namespace morvalen::simulation

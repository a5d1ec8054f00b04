// The records of a portfolio: its trades and cash entries as they lie in trans.txt and cash.txt, and the
// holdings that the trades add up to at a date.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace morvalen {
class IniFile;
}

namespace morvalen::morport {

enum TransType : std::uint8_t {
    Sale = 0,
    Purchase = 1,
    CurrencyChange = 2,
    WatchSet = 3,
    GoalOff = 4,
    StopOff = 5,
    SplitOrIssue = 6,  ///< its kind lies in `Courtage`, the number before it in `Goal`
};

/// A stop level: none, a percentage below the highest price since it was set, or a fixed price. Files hold
/// the kind plus one.
enum StopKind : std::uint8_t { NoStop = 0, PercentStop = 1, PriceStop = 2 };

struct TTransRec {
    std::string Date;  ///< "yyyy-mm-dd"
    std::string Code;
    std::string CurrencyObject;  ///< empty for none
    std::string CurrencyDivisor = "1";
    std::uint8_t TransType = Purchase;
    float Number = 0;
    float Price = 0;
    float Amount = 0;  ///< in the home currency, courtage included
    float Courtage = 0;
    float CurrencyFactor = 1;
    float Goal = 0;
    float Stop = 0;
    bool UseGoal = false;
    std::uint8_t StopKind = NoStop;
};

struct TCashRec {
    std::string Date;
    std::uint8_t Direction = 1;  ///< 1 money in, anything else money out
    float Amount = 0;
    float Parts = 0;  ///< unsigned; the direction gives the sign
};

struct TPortRec {
    std::string Code;
    std::string CurrencyObject;
    std::string CurrencyDivisor;
    std::string FactorDate;
    std::string GoalDate;
    std::string StopDate;
    float Number = 0;
    float AvgPrice = 0;  ///< per unit in the instrument's currency, courtage included
    float Cost = 0;      ///< in the home currency
    float CurrencyFactor = 1;
    float Goal = 0;
    float Stop = 0;
    bool UseGoal = false;
    std::uint8_t StopKind = NoStop;
};

/// A line of trans.txt in any of its three forms (6, 13 or 14 fields); nothing when it is malformed. A
/// 13-field line takes its divisor from the settings.
[[nodiscard]] std::optional<TTransRec> ReadTransLine(std::string_view line, char separator,
                                                     const IniFile& settings);
/// Always the 14-field form, without a line end.
[[nodiscard]] std::string WriteTransLine(const TTransRec& trans, char separator);

[[nodiscard]] std::optional<TCashRec> ReadCashLine(std::string_view line, char separator);
[[nodiscard]] std::string WriteCashLine(const TCashRec& cash, char separator);

/// Insert after every record of the same date, so that the lists stay in date order.
void InsertTrans(std::vector<TTransRec>& list, TTransRec trans);
void InsertCash(std::vector<TCashRec>& list, TCashRec cash);

}  // namespace morvalen::morport

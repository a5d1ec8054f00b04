/*
 * Converts trades and cash entries between their TAB-separated lines and records, and inserts
 * records into lists by date. A reader splits the line, passes the fields through a `FieldReader`
 * that gathers failures, and returns a record only if none failed. Trade lines are accepted in
 * three lengths but written in the longest one, so saving brings shorter lines up to the full
 * form.
 */
#include "portfolio/program/core/Records.h"

#include <algorithm>

#include "platform/Numbers.h"
#include "portfolio/program/core/Global.h"

namespace morvalen::morport {
namespace {

// Empty fields are kept: "a", TAB, TAB, "b" gives three, and an empty line gives one empty field.
// The views point into the caller's line.
std::vector<std::string_view> splitTabs(std::string_view line) {
    std::vector<std::string_view> fields;
    for (;;) {
        const std::size_t tab = line.find('\t');
        fields.push_back(line.substr(0, tab));
        if (tab == std::string_view::npos)
            return fields;
        line.remove_prefix(tab + 1);
    }
}

/// Reads fields in turn and remembers whether any of them was not what it should be.
class FieldReader {
public:
    // A failed field yields 0 and marks the whole reading as bad for good, so a caller may read on
    // and ask `good` once at the end, but must ask before using the values.
    explicit FieldReader(char separator) : separator_(separator) {}

    float number(std::string_view field) {
        const std::optional<float> value = FieldNumber(field, separator_);
        good_ = good_ && value.has_value();
        return value.value_or(0);
    }
    int whole(std::string_view field) {
        const std::optional<std::int32_t> value = parseInt(field);
        good_ = good_ && value.has_value();
        return value.value_or(0);
    }
    void require(bool condition) { good_ = good_ && condition; }
    [[nodiscard]] bool good() const { return good_; }

private:
    char separator_;
    bool good_ = true;
};

// The courtage is what separates the amount from number times price. Buying 100 at 10 for 1010
// gives 1010 - 1000 = 10, and selling them for 990 gives 1000 - 990 = 10. A split or issue gets 0.
float computedCourtage(const TTransRec& trans) {
    const double product = static_cast<double>(trans.Number) * trans.Price;
    if (trans.TransType == Purchase)
        return static_cast<float>(trans.Amount - static_cast<float>(product));
    if (trans.TransType == Sale)
        return static_cast<float>(static_cast<float>(product) - trans.Amount);
    return 0;
}

}  // namespace

std::optional<TTransRec> ReadTransLine(std::string_view line, char separator, const IniFile& settings) {
    std::vector<std::string_view> fields = splitTabs(line);
    if (fields.size() > 14) {
        // Everything after the thirteenth TAB is the divisor, TABs and all.
        std::size_t position = 0;
        // More than 14 fields means at least 13 TABs, so each find succeeds and `position` ends
        // just after the thirteenth.
        for (int tab = 0; tab < 13; ++tab)
            position = line.find('\t', position) + 1;
        fields.resize(13);
        fields.push_back(line.substr(position));
    }
    // Six fields hold only the trade itself, 13 add courtage, currency, goal and stop, and 14 also
    // the divisor. Any other count is refused before a field is indexed.
    if (fields.size() != 6 && fields.size() != 13 && fields.size() != 14)
        return std::nullopt;

    FieldReader read(separator);
    TTransRec trans;
    trans.Date = fields[0];
    trans.Code = fields[1];
    const int type = read.whole(fields[2]);
    // The type is checked before it is narrowed to a byte; a number out of range fails the line
    // even if its low byte would look valid.
    read.require(type >= Sale && type <= SplitOrIssue);
    trans.TransType = static_cast<std::uint8_t>(type);
    trans.Number = read.number(fields[3]);
    trans.Price = read.number(fields[4]);
    trans.Amount = read.number(fields[5]);
    read.require(IsValidDateText(trans.Date));
    bool undefinedCourtage = true;
    if (fields.size() >= 13) {
        undefinedCourtage = fields[6] == "Undef";
        if (!undefinedCourtage)
            trans.Courtage = read.number(fields[6]);
        trans.CurrencyFactor = read.number(fields[7]);
        trans.CurrencyObject = fields[8] == "NoObj" ? std::string_view() : fields[8];
        trans.UseGoal = read.whole(fields[9]) == 1;
        trans.Goal = read.number(fields[10]);
        const int kind = read.whole(fields[11]);
        // The file counts stop kinds from 1 and the record from 0, so 1 to 3 become 0 to 2, and
        // `WriteTransLine` adds the 1 again. Another whole number means no stop and doesn't fail
        // the line.
        trans.StopKind = kind >= 1 && kind <= 3 ? static_cast<std::uint8_t>(kind - 1) : std::uint8_t{NoStop};
        trans.Stop = read.number(fields[12]);
        if (fields.size() == 14)
            trans.CurrencyDivisor = fields[13].empty() ? std::string("0") : std::string(fields[13]);
        else
            trans.CurrencyDivisor = CurrencyDivisorOf(trans.CurrencyObject, settings);
    }
    if (!read.good())
        return std::nullopt;
    // Done last, as it needs the type, number, price and amount already read.
    if (undefinedCourtage)
        trans.Courtage = computedCourtage(trans);
    return trans;
}

std::string WriteTransLine(const TTransRec& trans, char separator) {
    const auto number = [separator](float value, int decimals) {
        return FormatNumber(value, decimals, separator);
    };
    // The order must match the field indexes in `ReadTransLine`. The divisor goes last without a
    // TAB after it, because the reader takes everything behind the thirteenth TAB as the divisor.
    std::string line;
    for (const std::string& field :
         {trans.Date, trans.Code, std::to_string(trans.TransType), number(trans.Number, 2),
          number(trans.Price, 2), number(trans.Amount, 2), number(trans.Courtage, 2),
          number(trans.CurrencyFactor, 4),
          trans.CurrencyObject.empty() ? std::string("NoObj") : trans.CurrencyObject,
          std::string(trans.UseGoal ? "1" : "0"), number(trans.Goal, 2), std::to_string(trans.StopKind + 1),
          number(trans.Stop, 2)})
        line += field + '\t';
    return line + trans.CurrencyDivisor;
}

std::optional<TCashRec> ReadCashLine(std::string_view line, char separator) {
    const std::vector<std::string_view> fields = splitTabs(line);
    FieldReader read(separator);
    read.require(fields.size() >= 4);
    // Returns early because the lines below index the first four fields.
    if (!read.good())
        return std::nullopt;
    TCashRec cash;
    cash.Date = fields[0];
    read.require(IsValidDateText(cash.Date));
    const int direction = read.whole(fields[1]);
    // Only 1 is kept as 1; any other whole number becomes 0, while text that is no number fails
    // the line.
    cash.Direction = direction == 1 ? 1 : 0;
    cash.Amount = read.number(fields[2]);
    // The rest of the line is the parts field, as the original reader took it.
    cash.Parts = read.number(line.substr(fields[0].size() + fields[1].size() + fields[2].size() + 3));
    if (!read.good())
        return std::nullopt;
    return cash;
}

std::string WriteCashLine(const TCashRec& cash, char separator) {
    // Parts are written with five decimals, amounts with two.
    return cash.Date + '\t' + (cash.Direction == 1 ? "1" : "0") + '\t' +
           FormatNumber(cash.Amount, 2, separator) + '\t' + FormatNumber(cash.Parts, 5, separator);
}

// Goes in before the first later date, so a trade lands after those already there on the same day.
// The list must be in date order beforehand. `RealisedGains` depends on this order: a sale placed
// before its purchase would open a short holding.
void InsertTrans(std::vector<TTransRec>& list, TTransRec trans) {
    const auto later =
        std::find_if(list.begin(), list.end(), [&](const TTransRec& item) { return item.Date > trans.Date; });
    list.insert(later, std::move(trans));
}

void InsertCash(std::vector<TCashRec>& list, TCashRec cash) {
    // The search is finished before the record is moved, since it compares against the record's
    // own date.
    const auto later =
        std::find_if(list.begin(), list.end(), [&](const TCashRec& item) { return item.Date > cash.Date; });
    list.insert(later, std::move(cash));
}

}  // namespace morvalen::morport

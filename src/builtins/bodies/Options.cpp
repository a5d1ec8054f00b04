// Option values and their sensitivities along a price series, and the days to expiry.

#include <chrono>
#include <optional>

#include "builtins/OptionModel.h"
#include "builtins/Volatility.h"
#include "builtins/bodies/Support.h"

namespace morvalen::builtins::bodies {
namespace {

constexpr int volatilityPeriod = 50;
constexpr float tradingDaysPerYear = 250;
constexpr double calendarDaysPerYear = 365;

// Sets only what stays the same for the whole series; price, time and volatility are filled in for
// each element. Any nonzero isCall means a call.
OptionTerms contract(float strike, double rate, int isCall) {
    return {.strike = strike, .rate = rate, .isCall = isCall != 0};
}

/// Sets each element to measure(the option on that day), with the volatility of the prices themselves.
template <class Measure>
void valueEachDay(Call& call, Reals prices, Reals days, OptionTerms option, RealsOut out, Measure measure) {
    constexpr Index lead = 2 * volatilityPeriod - 1;
    constexpr Index fewestPrices = 2 * volatilityPeriod + 2;
    // With 102 elements or more the lead is 99; a shorter call asks for its entire length as lead.
    if (!call.consume(call.size() >= fewestPrices ? lead : call.size(), out))
        return;

    // The volatility comes from the whole price series at once and is in percent, so 20 is handed
    // to the model as 0.2 below.
    std::vector<float> percent(prices.size());
    closeToCloseVolatility(prices, volatilityPeriod, tradingDaysPerYear, percent);
    for (Index i = lead; i < call.size(); ++i) {
        option.underlying = prices[i];
        option.years = days[i] / calendarDaysPerYear;
        option.volatility = percent[i] / 100.0;
        // The measure is only run where volatility and days are both defined. The option is one
        // object reused for each element, so all three changing terms must be set before this.
        out[i] = bothDefined(percent[i], days[i]) ? static_cast<float>(measure(option)) : undefinedFloat;
    }
}

/// The central difference of the price when all the given terms move together.
template <double OptionTerms::*... terms>
double sensitivity(const OptionTerms& option) {
    // The step is absolute and the same for every term: 0.001 in price, in years, in volatility or
    // in rate. The result is thus per whole unit of the term, so a rate moves by 1 and not by one
    // percent.
    constexpr double step = 0.001;
    const auto priceMovedBy = [option](double move) {
        // A fresh copy each time, so that the move up does not carry over into the move down.
        OptionTerms moved = option;
        ((moved.*terms += move), ...);
        return optionPrice(moved);
    };
    return (priceMovedBy(step) - priceMovedBy(-step)) / (2 * step);
}

/// Twice the textbook's gamma: the difference spans two steps and is divided by one.
double deltaChange(const OptionTerms& option) {
    // One percent of the price: at 50 the deltas are taken at 50.5 and 49.5. The lower bound keeps
    // the divisor from being 0 when the price is.
    const double step = std::max(0.01 * option.underlying, 1e-5);
    OptionTerms above = option;
    OptionTerms below = option;
    above.underlying += step;
    below.underlying -= step;
    return (optionDelta(above) - optionDelta(below)) / step;
}

/// A date as it was written. The day may be 0 or 32, since a real cannot hold every yyyymmdd.
struct WrittenDate {
    int year = 0;
    int month = 0;
    int day = 0;

    /// Reads yyyymmdd or yymmdd.
    static std::optional<WrittenDate> read(int digits) {
        constexpr int highestDate = 9999'12'31;
        constexpr int firstYearOfLastCentury = 50;
        if (digits < 0 || digits > highestDate)
            return std::nullopt;
        // A six-digit date leaves a year below 100: 491231 is read as 2049 and 501231 as 1950.
        // Month and day are not checked here, as dayNumber() copes with those out of range.
        int year = digits / 10000;
        if (year < 100)
            year += year < firstYearOfLastCentury ? 2000 : 1900;
        return WrittenDate{year, digits / 100 % 100, digits % 100};
    }

    /// A month or day beyond its range runs on into the next one.
    [[nodiscard]] Index dayNumber() const {
        namespace chrono = std::chrono;
        // Months are added to 1 January, a day that every month has, so no invalid date can arise
        // on the way. Day 32 of January comes out as 1 February, and day 0 of March as the last of
        // February.
        const auto firstOfMonth = chrono::year(year) / chrono::January / 1 + chrono::months(month - 1);
        return chrono::sys_days(firstOfMonth).time_since_epoch().count() + day - 1;
    }
};

/// Years and months have the given lengths; where a length is 0 the calendar decides.
Index daysFromTo(WrittenDate from, WrittenDate to, Index daysPerYear, Index daysPerMonth) {
    Index days = 0;
    if (daysPerMonth != 0) {
        days += (to.day - from.day) + daysPerMonth * (to.month - from.month);
        from = {from.year, to.month, to.day};
    }
    if (daysPerYear != 0) {
        days += daysPerYear * (to.year - from.year);
        from.year = to.year;
    }
    return days + to.dayNumber() - from.dayNumber();
}

}  // namespace

// The rate is a fraction here, while the functions below take a percentage: 0.05 here matches 5
// there.
Status optionValue(Call& call, Reals prices, Reals days, float strike, float rate, int isCall, RealsOut out) {
    if (strike < 0 || rate < 0)
        return Status::BadParameter;
    valueEachDay(call, prices, days, contract(strike, rate, isCall), out, optionPrice);
    return Status::Ok;
}

void delta(Call& call, Reals prices, Reals days, float strike, float percent, int isCall, RealsOut out) {
    valueEachDay(call, prices, days, contract(strike, percent / 100.0, isCall), out, optionDelta);
}

void gamma(Call& call, Reals prices, Reals days, float strike, float percent, int isCall, RealsOut out) {
    valueEachDay(call, prices, days, contract(strike, percent / 100.0, isCall), out, deltaChange);
}

// Price and time are moved together, so this is the combined slope along both and not the one
// along time alone.
void theta(Call& call, Reals prices, Reals days, float strike, float percent, int isCall, RealsOut out) {
    valueEachDay(call, prices, days, contract(strike, percent / 100.0, isCall), out,
                 sensitivity<&OptionTerms::underlying, &OptionTerms::years>);
}

void eta(Call& call, Reals prices, Reals days, float strike, float percent, int isCall, RealsOut out) {
    valueEachDay(call, prices, days, contract(strike, percent / 100.0, isCall), out,
                 sensitivity<&OptionTerms::volatility>);
}

void epsilon(Call& call, Reals prices, Reals days, float strike, float percent, int isCall, RealsOut out) {
    valueEachDay(call, prices, days, contract(strike, percent / 100.0, isCall), out,
                 sensitivity<&OptionTerms::rate>);
}

// Needs no lead of earlier prices, since the volatility is sought from the option's own price on
// the same day. Elements with a missing input or without a bracket stay undefined, and where there
// is a bracket its lower end is the answer.
Status impliedVolatility(Reals prices, Reals optionPrices, Reals days, float strike, float rate, int isCall,
                         RealsOut out) {
    if (std::abs(strike) < nearZero)
        return Status::BadParameter;
    setUndefined(out);
    OptionTerms option = contract(strike, rate, isCall);
    for (Index i = 0; i < std::ssize(out); ++i) {
        if (!bothDefined(prices[i], optionPrices[i]) || isUndefined(days[i]))
            continue;
        option.underlying = prices[i];
        option.years = days[i] / calendarDaysPerYear;
        if (const auto bracket = bracketImpliedVolatility(option, optionPrices[i]))
            out[i] = static_cast<float>(bracket->lower);
    }
    return Status::Ok;
}

Status daysLeft(Integers dates, float reference, int daysPerYear, int daysPerMonth, RealsOut out) {
    // A year of 0 days means the calendar's and passes with any month length; otherwise a year
    // must not be shorter than a month.
    if (daysPerYear != 0 && daysPerYear < daysPerMonth)
        return Status::BadDayCount;
    // Read once for all dates; if it is no readable date, every result is undefined.
    const auto to = WrittenDate::read(integerOrUndefined(reference));
    // Dates after the reference give negative counts.
    std::ranges::transform(dates, out.begin(), [&](int date) {
        const auto from = WrittenDate::read(date);
        return from && to ? static_cast<float>(daysFromTo(*from, *to, daysPerYear, daysPerMonth))
                          : undefinedFloat;
    });
    return Status::Ok;
}

}  // namespace morvalen::builtins::bodies

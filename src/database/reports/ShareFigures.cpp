/*
 * Works out yearly share figures from the reports already loaded into a JReportFile. The file's
 * kind, or else the caller's default, selects a set of accounts, and that decides which value
 * numbers stand for earnings, equity and the rest. The years are then filled backwards from the
 * newest one with an annual or interim report. The single figure returned is earnings per share,
 * from a following report where there is one. Missing amounts mostly travel through as undefined
 * floats and do not stop the calculation.
 */
#include "database/reports/ShareFigures.h"

#include "foundation/core/Undefined.h"

#include <ranges>

namespace morvalen::db {

namespace {

/// The national sets of accounts, which keep the same amounts under different value numbers.
enum class Mode { Swedish = 1, Danish = 2, Norwegian = 3 };

constexpr int earliestYear = 1986;
constexpr int shareCount = 39;
// Keeps divisions away from zero and from tiny divisors that would blow up the result.
constexpr float smallestDivisor = 0.01F;

// The file's kind goes before the default. Kind 5 with type 6 gives no mode even when the default
// is valid, while a kind not listed here with default 2 gives Danish.
std::optional<Mode> modeOf(const JReportFile& reports, int defaultMode) {
    const int type = reports.type();
    switch (reports.kind()) {
    case 5: return type == 5 || (type >= 7 && type <= 12) ? std::optional(Mode::Danish) : std::nullopt;
    case 6:
    case 22: return Mode::Swedish;
    case 17: return Mode::Norwegian;
    default: return defaultMode >= 1 && defaultMode <= 3 ? std::optional(Mode(defaultMode)) : std::nullopt;
    }
}

/// A missing second amount counts as nothing.
float plus(float amount, float further) {
    // A missing first amount stays missing: 5 and undefined give 5, but undefined and 5 give
    // undefined.
    return isDefined(amount) && isDefined(further) ? amount + further : amount;
}

float percentage(float part, float whole) {
    // A part of 5 and a whole of 40 give 12.5. A whole of 0.01 or less, negative ones included,
    // gives undefined.
    return isDefined(part) && whole > smallestDivisor ? part * 100 / whole : undefinedFloat;
}

/// The amounts of one report, under the names that the figures use.
class Accounts {
public:
    // Holds a reference and an index, so it must not be used after the reports are loaded anew or
    // rearranged.
    Accounts(const JReportFile& reports, int index, Mode mode)
        : reports_(reports), index_(index), mode_(mode) {}

    [[nodiscard]] float factor() const {
        // The Norwegian accounts carry the factor as a value of the report itself.
        return mode_ == Mode::Norwegian ? at(41) : reports_.cumulativeFactor(index_);
    }

    [[nodiscard]] float dividend() const {
        if (mode_ == Mode::Danish)
            return at(danishNumbers().dividend);
        return at(mode_ == Mode::Swedish ? 42 : 155);
    }

    [[nodiscard]] float earnings() const {
        if (mode_ == Mode::Danish)
            return plus(at(60), at(11));
        return at(mode_ == Mode::Swedish ? 56 : 50);
    }

    [[nodiscard]] float operatingResult() const { return at(mode_ == Mode::Swedish ? 57 : 60); }

    [[nodiscard]] float equity() const {
        if (mode_ == Mode::Danish)
            return at(danishNumbers().equity);
        if (mode_ == Mode::Norwegian)
            return orZero(26) + orZero(25);
        // Missing parts count as 0, here and in the Norwegian sum. A report with none of them has
        // an equity of 0, which percentage turns into undefined.
        return orZero(32) + orZero(41) + 0.7F * orZero(28);
    }

    [[nodiscard]] float turnover() const {
        const int type = reports_.type();
        if (mode_ == Mode::Swedish)
            return at(type == 2 ? 82 : 81);
        if (mode_ == Mode::Norwegian) {
            // Value 31 is used only when value 29 is missing or 0. Otherwise the turnover is 0 and
            // the percentage based on it is undefined.
            if (type == 2)
                return orZero(29) == 0 ? at(31) : 0;
            return at(type == 4 ? 101 : 1);
        }
        if (type == 5 || type == 11)
            return at(type == 5 ? 29 : 103);
        if (type >= 8 && type <= 10)
            return at(1);
        // Type 7 adds values 84 and 81. The types left over, such as 12, add 84 and 104.
        return orZero(84) + orZero(type == 7 ? 81 : 104);
    }

    [[nodiscard]] float perShare() const {
        // Earnings of 50 with 10 shares and a factor of 2 give 50 / 20 = 2.5. The product is used
        // only once all its parts are known to be defined.
        const float shares = at(shareCount) * factor();
        const bool known = isDefined(earnings()) && isDefined(at(shareCount)) && isDefined(factor());
        return known && shares != 0 ? earnings() / shares : undefinedFloat;
    }

private:
    struct DanishNumbers {
        int dividend;
        int equity;
    };

    [[nodiscard]] DanishNumbers danishNumbers() const {
        constexpr std::pair<int, DanishNumbers> byType[] = {
            {5, {173, 168}}, {7, {184, 176}}, {11, {158, 161}}, {12, {170, 135}}};
        for (const auto& [type, numbers] : byType) {
            if (type == reports_.type())
                return numbers;
        }
        // Types 8 to 10 come here, and so does any unlisted type when the Danish accounts were
        // chosen by default.
        return {155, 145};
    }

    [[nodiscard]] float at(int number) const { return reports_.value(index_, number); }
    [[nodiscard]] float orZero(int number) const { return isDefined(at(number)) ? at(number) : 0; }

    const JReportFile& reports_;
    int index_;
    Mode mode_;
};

TradvisYear figuresOfYear(const JReportFile& reports, int year, Mode mode) {
    const int index = reports.findAnnual(year);
    TradvisYear figures{static_cast<std::int16_t>(index),
                        year,
                        undefinedFloat,
                        undefinedFloat,
                        undefinedFloat,
                        undefinedFloat};
    if (index == 0)
        return figures;
    const Accounts accounts(reports, index, mode);
    // Too small to divide by: the adjusted value becomes 0 and the figure per share stays
    // undefined. Otherwise a dividend of 6 with a factor of 2 gives 3.
    if (accounts.factor() < smallestDivisor) {
        figures.adjustedValue = 0;
    } else {
        figures.perShare = accounts.perShare();
        if (isDefined(accounts.dividend()))
            figures.adjustedValue = accounts.dividend() / accounts.factor();
    }
    figures.percentageA = percentage(accounts.operatingResult(), accounts.turnover());
    figures.percentageB = percentage(accounts.earnings(), accounts.equity());
    return figures;
}

}  // namespace

std::optional<float> shareFigures(const JReportFile& reports, int defaultMode, int currentYear,
                                  std::span<TradvisYear> years) {
    using Kind = JReportFile::AnnualKind;
    const std::optional<Mode> mode = modeOf(reports, defaultMode);
    int newestYear = currentYear;
    Kind kind = Kind::Forecast;
    // Goes back past years with no report or just a forecast. With a forecast for 2024 and an
    // interim report for 2023 it stops at 2023, and kind is then Interim. Without any such year it
    // ends at 1985.
    while (newestYear >= earliestYear &&
           (reports.findAnnual(newestYear, &kind) == 0 || kind == Kind::Forecast))
        --newestYear;
    if (!mode || newestYear < earliestYear)
        return std::nullopt;

    int year = newestYear;
    // Filled from the back, so the last record is the newest year and the records stay oldest
    // first.
    for (TradvisYear& figures : std::views::reverse(years))
        figures = figuresOfYear(reports, year--, *mode);

    // After an annual report, a forecast or interim report for the next year is preferred. After
    // an interim report, the same year is looked up again and gives that report.
    int latest = reports.findAnnual(kind == Kind::Annual ? newestYear + 1 : newestYear, &kind);
    // Falls back on the newest year, which has a report because the loop above stopped there, so
    // the index is not 0.
    if (latest == 0 || kind == Kind::Annual)
        latest = reports.findAnnual(newestYear);
    float figure = Accounts(reports, latest, *mode).perShare();
    if (mode == Mode::Danish) {
        // Takes the newest yearly figure that is defined. If there is none, the answer is an
        // undefined float, which is still a result, unlike nullopt.
        for (auto figures = years.rbegin(); figures != years.rend() && isUndefined(figure); ++figures)
            figure = figures->perShare;
    }
    return figure;
}

}  // namespace morvalen::db

/*
 * Reads and writes numbers in one spelling whatever the process locale: parsing and plain output
 * go through from_chars and to_chars, printf-style output through snprintf under a "C" locale set
 * for the moment. The strict parsers want the trimmed text used up to its end, while the leading
 * ones stop where the number stops. A Formatter serves one run: it eats its format from the front,
 * collects a Conversion, takes the next argument and lets that argument's stored type choose the
 * append overload. Numbers end in print; strings and single characters are padded by hand.
 */
#include "platform/Numbers.h"

#include <QLocale>
#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>

#include "platform/Strings.h"
#include "platform/TextCase.h"

namespace morvalen {
namespace {

/// What from_chars accepts: it takes neither blanks nor a plus sign.
std::string_view withoutLead(std::string_view text) {
    text = trimmed(text);
    // A plus before a minus stays, so that "+-5" fails in from_chars instead of being read as -5.
    if (text.starts_with('+') && !text.substr(1).starts_with('-'))
        text.remove_prefix(1);
    return text;
}

template <class Number>
std::optional<Number> parseWhole(std::string_view text) {
    text = withoutLead(text);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // No error is not enough: "12abc" reads as 12 but leaves three characters over. Empty text is
    // an error of from_chars itself.
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

template <class Number>
std::string shortest(Number value) {
    // From 1e-5 up to, but not including, 1e15 the digits are written out, beyond that with an
    // exponent: 1234.5 gives "1234.5", 1e20 gives "1e+20". The bounds keep the fixed form well
    // within the buffer, as the result of to_chars is not checked. Zero lies below the lower bound
    // and so is named apart.
    const bool plain = value == 0 || (std::abs(value) >= 1e-5 && std::abs(value) < 1e15);
    const auto style = plain ? std::chars_format::fixed : std::chars_format::scientific;
    char buffer[64];
    return {buffer, std::to_chars(std::begin(buffer), std::end(buffer), value, style).ptr};
}

/// One "%-8.2f" of a format.
struct Conversion {
    std::string flags;
    int width = 0;
    // Negative means that none was given, which is also how snprintf takes a negative precision
    // passed for ".*".
    int precision = -1;
    char type = 0;
};

class Formatter {
public:
    Formatter(std::string_view format, std::span<const FormatArgument> arguments)
        : rest_(format), arguments_(arguments) {}

    std::string run() {
        for (auto percent = rest_.find('%'); percent != rest_.npos; percent = rest_.find('%')) {
            result_ += rest_.substr(0, percent);
            rest_.remove_prefix(percent + 1);
            const Conversion conversion = takeConversion();
            // Type 0 means that the format ended inside a conversion; like "%%" it prints a
            // percent sign and takes no argument for a value.
            if (conversion.type == '%' || conversion.type == 0)
                result_ += '%';
            else
                std::visit([&](auto value) { append(conversion, value); }, takeArgument());
        }
        return std::move(result_.append(rest_));
    }

private:
    // Bounds width and precision alike, which print relies on for the size of its buffer.
    static constexpr int widest = 4096;

    std::string_view takeAnyOf(std::string_view characters) {
        const auto taken = rest_.substr(0, rest_.find_first_not_of(characters));
        rest_.remove_prefix(taken.size());
        return taken;
    }

    FormatArgument takeArgument() {
        // Once the arguments are used up this gives a string, which takeCount reads as 0 because
        // it holds no integer.
        return next_ < arguments_.size() ? arguments_[next_++] : std::string_view("");
    }

    int takeCount() {
        if (takeAnyOf("*").empty())
            return std::min(leadingInt(takeAnyOf("0123456789")), widest);
        const FormatArgument argument = takeArgument();
        const auto* count = std::get_if<std::int64_t>(&argument);
        // A count from an argument may be negative: as a width it aligns to the left, as a
        // precision it counts as none.
        return count ? static_cast<int>(std::clamp<std::int64_t>(*count, -widest, widest)) : 0;
    }

    Conversion takeConversion() {
        Conversion conversion;
        // The parts are taken in the order in which printf spells them, and a '*' uses up its
        // argument before the value does. "%-8.2lf" gives the flag "-", width 8, precision 2 and
        // type 'f'.
        conversion.flags = takeAnyOf("-+ #0");
        conversion.width = takeCount();
        if (!takeAnyOf(".").empty())
            conversion.precision = takeCount();
        // Length modifiers are dropped, since print is given the one that fits the type it passes.
        takeAnyOf("hlLz");
        if (!rest_.empty()) {
            conversion.type = rest_.front();
            rest_.remove_prefix(1);
        }
        return conversion;
    }

    static bool isOneOf(char type, std::string_view types) { return types.find(type) != types.npos; }
    static bool isReal(char type) { return isOneOf(type, "feEgG"); }

    void append(const Conversion& conversion, std::string_view text) {
        if (conversion.precision >= 0)
            text = text.substr(0, conversion.precision);
        const std::size_t width = std::abs(conversion.width);
        // The smaller of the two is subtracted because the sizes are unsigned: a text longer than
        // the width would otherwise wrap around to an enormous padding. "%-6.3s" with "abcdef"
        // gives "abc" and three blanks.
        const std::string padding(width - std::min(width, text.size()), ' ');
        if (conversion.width < 0 || isOneOf('-', conversion.flags))
            result_.append(text).append(padding);
        else
            result_.append(padding).append(text);
    }

    void append(const Conversion& conversion, double value) {
        // A real under an integer or string conversion, such as %d, is printed as %g, so snprintf
        // is not told to read a double as something else.
        print(conversion, std::string(1, isReal(conversion.type) ? conversion.type : 'g'), value);
    }

    void append(const Conversion& conversion, std::int64_t value) {
        if (isReal(conversion.type)) {
            append(conversion, static_cast<double>(value));
        } else if (conversion.type == 'c') {
            // Goes through the string overload, which keeps a zero character; print would end its
            // text there.
            append(conversion, std::string(1, static_cast<char>(value)));
        } else if (isOneOf(conversion.type, "uxXo")) {
            // A negative value shows its low 32 bits, as an int does in printf: -1 under %x gives
            // "ffffffff", not sixteen digits. Other values keep all their bits.
            const unsigned long long bits = value < 0 ? static_cast<std::uint32_t>(value) : value;
            print(conversion, std::string("ll") + conversion.type, bits);
        } else {
            print(conversion, "lld", static_cast<long long>(value));
        }
    }

    template <class Number>
    void print(const Conversion& conversion, const std::string& type, Number value) {
        // Made once and kept for the life of the program. uselocale changes the calling thread
        // alone, and the previous locale must be put back before anything else runs on it.
        static const locale_t plainLocale = newlocale(LC_ALL_MASK, "C", nullptr);
        const std::string format = '%' + conversion.flags + "*.*" + type;
        // Holds the longest result: a double has at most 309 digits before the point, and with
        // 4096 decimals, sign and point that stays below 8192.
        char buffer[2 * widest];
        const locale_t previous = uselocale(plainLocale);
        std::snprintf(buffer, sizeof buffer, format.c_str(), conversion.width, conversion.precision, value);
        uselocale(previous);
        result_ += buffer;
    }

    std::string_view rest_;
    std::span<const FormatArgument> arguments_;
    std::size_t next_ = 0;
    std::string result_;
};

}  // namespace

std::optional<std::int32_t> parseInt(std::string_view text) {
    return parseWhole<std::int32_t>(text);
}

std::optional<double> parseDouble(std::string_view text, char separator) {
    // With another separator a point is no part of a number, as "12.5" is none in Swedish.
    if (separator != '.' && text.find('.') != std::string_view::npos)
        return std::nullopt;
    // "12,5" becomes "12.5" and is read as 12.5; a second comma becomes a second point, at which
    // the parse stops short and fails.
    const auto value = separator == '.' ? parseWhole<double>(text)
                                        : parseWhole<double>(replaceAll(text, {&separator, 1}, "."));
    // from_chars also accepts "inf" and "nan", which are turned away here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::int32_t leadingInt(std::string_view text) {
    return leadingIntIfAny(text).value_or(0);
}

std::optional<std::int32_t> leadingIntIfAny(std::string_view text) {
    using Limits = std::numeric_limits<std::int32_t>;
    text = withoutLead(text);
    std::int32_t value = 0;
    const std::errc error = std::from_chars(text.data(), text.data() + text.size(), value).ec;
    // On overflow from_chars leaves the value untouched, so the sign of the text tells which limit
    // to answer.
    if (error == std::errc::result_out_of_range)
        return text.starts_with('-') ? Limits::min() : Limits::max();
    if (error != std::errc{})
        return std::nullopt;
    return value;
}

double leadingDouble(std::string_view text) {
    text = withoutLead(text);
    double value = 0;
    // The error needs no look: text without a number, or a number out of range such as "1e999",
    // leaves the 0 in place. Unlike leadingInt, this does not saturate.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return std::isfinite(value) ? value : 0;
}

namespace {

/// A field of at most fifteen digits and no exponent, such as every price of an update file, as the library
/// reads it: the digits as a whole number and the power of ten are exact doubles, so one division rounds as
/// the library does. Nothing for any other form.
std::optional<double> plainDecimal(std::string_view text) {
    static constexpr double powers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    constexpr std::size_t mostDigits = 15;
    const bool negative = text.starts_with('-');
    std::size_t at = negative ? 1 : 0;
    std::int64_t digits = 0;
    std::size_t count = 0;
    std::size_t decimals = 0;
    const auto takeDigits = [&](bool afterPoint) {
        for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at, ++count) {
            // Past the digits that fit, the field is only counted: the library reads it.
            if (count < mostDigits)
                digits = digits * 10 + (text[at] - '0');
            decimals += afterPoint ? 1 : 0;
        }
    };
    takeDigits(false);
    if (at < text.size() && text[at] == '.') {
        ++at;
        takeDigits(true);
    }
    // This must come before the division, as more than fifteen decimals would index past the
    // table. Other text after the number is ignored: "12.50 kg" gives 1250 / 100 = 12.5.
    if (count == 0 || count > mostDigits || (at < text.size() && (text[at] == 'e' || text[at] == 'E')))
        return std::nullopt;
    const double value = static_cast<double>(digits) / powers[decimals];
    // Negated as a double, so that "-0" keeps its sign, which the integer could not hold.
    return negative ? -value : value;
}

}  // namespace

std::optional<float> leadingFiniteFloat(std::string_view text) {
    text = withoutLead(text);
    if (const std::optional<double> plain = plainDecimal(text))
        return static_cast<float>(*plain);
    double value = 0;
    const auto error = std::from_chars(text.data(), text.data() + text.size(), value).ec;
    if (error == std::errc::result_out_of_range) {
        // Past a double either way: wide enough to tell a number too large for a float, which has no value,
        // from one too small for it, which is 0. Such a field is rare, so the common one keeps the fast path.
        long double wide = 0;
        if (std::from_chars(text.data(), text.data() + text.size(), wide).ec != std::errc{} ||
            !std::isfinite(wide) || std::fabs(wide) > std::numeric_limits<float>::max())
            return std::nullopt;
        return static_cast<float>(wide);
    }
    // Tested before the cast, because converting a double beyond the range of a float is
    // undefined.
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max())
        return std::nullopt;
    return static_cast<float>(value);
}

std::string formatFixed(double value, int decimals, char separator) {
    constexpr int mostDecimals = 60;
    // Room for 309 digits, sign, point and 60 decimals, so to_chars cannot run out of space once
    // the decimals are clamped.
    char buffer[std::numeric_limits<double>::max_exponent10 + mostDecimals + 4];
    char* const end = std::to_chars(std::begin(buffer), std::end(buffer), value, std::chars_format::fixed,
                                    std::clamp(decimals, 0, mostDecimals))
                          .ptr;
    std::replace(buffer, end, '.', separator);
    return {buffer, end};
}

// Kept apart from the double overload: 0.1f gives "0.1" here, but widened to a double it would
// need many more digits to read back the same.
std::string formatShortest(float value) {
    return shortest(value);
}

std::string formatShortest(double value) {
    return shortest(value);
}

char userDecimalSeparator() {
    // Any separator other than a comma is answered as a point.
    return QLocale::system().decimalPoint() == u"," ? ',' : '.';
}

std::string formatArguments(std::string_view format, std::span<const FormatArgument> arguments) {
    return Formatter(format, arguments).run();
}

}  // namespace morvalen

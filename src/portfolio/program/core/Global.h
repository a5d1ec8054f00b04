// The small routines that every part of the portfolio program shares: cutting and padding fields, reading
// numbers written with either separator, and the currency divisor of a currency instrument.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace morvalen {
class IniFile;
}

namespace morvalen::morport {

class TLanguage;

/// Cuts the text to at most n bytes and pads it with blanks to n + 1. Only for names: a number is never cut.
[[nodiscard]] std::string PadText(std::string_view text, std::size_t n);

/// Padded to n + 1 by blanks as `PadText` does, but never cut: a number stands whole.
[[nodiscard]] std::string PadNumber(std::string_view text, std::size_t n);

/// The text before the first separator, which is removed from `text` with the separator. Without a separator
/// the result is empty and the text is left as it was.
[[nodiscard]] std::string CutField(std::string& text, char separator);

[[nodiscard]] std::string StripLeadingBlanks(std::string_view text);

/// True when the text is filled and holds no blank: the test that a date field was filled in.
[[nodiscard]] bool IsSingleWord(std::string_view text);

/// A finite single-precision number, written with the user's separator or the other one; blanks around it
/// are allowed. Nothing for anything else.
[[nodiscard]] std::optional<float> StrToFloatAny(std::string_view text, char separator);

/// A number of a file's field or a typed field: as `StrToFloatAny`, and within the tool programs' bound.
[[nodiscard]] std::optional<float> FieldNumber(std::string_view text, char separator);

/// A filled date "yyyy-mm-dd" of the calendar, in the years 1900 to 2100.
[[nodiscard]] bool IsValidDateText(std::string_view text);

/// "%.Nf" with the given separator; a zero without a sign, and nothing for a value that is not finite,
/// which the program shows as undefined.
[[nodiscard]] std::string FormatNumber(double value, int decimals, char separator);

/// How many foreign units the close of the currency instrument refers to: "1" without one; otherwise its
/// key in [Currency] of the settings file, by default "100" for DKKCHF, DKKSEK and DKKYEN and "1" for others.
[[nodiscard]] std::string CurrencyDivisorOf(std::string_view code, const IniFile& settings);

/// The number that a stored divisor stands for; one that reads as 0 or not at all falls back to
/// `CurrencyDivisorOf`, and that to 1.
[[nodiscard]] float CurrencyUnits(std::string_view object, std::string_view divisor, const IniFile& settings);

/// The short label of a split or issue by its kind (held in the trade's courtage).
[[nodiscard]] std::string IssueKindAbbrev(float kind, const TLanguage& language);

/// A name for a file in the sets folder: it must not lead into another folder.
[[nodiscard]] bool IsPlainFileName(std::string_view name);

}  // namespace morvalen::morport

// Parses the formula on one line of a model sheet.
#pragma once

#include "app/indicators/sheets/AritExpr.h"

namespace morvalen::sheets {

/// The blanks of a sheet.
inline constexpr std::string_view blanks = " \t\r\n";

/// Digits and the letters of the Swedish alphabet.
[[nodiscard]] bool isAlphanumeric(char c);

class AritParser {
public:
    /// Both must outlive the parser.
    AritParser(std::string_view text, Symbols& symbols) : text_(text), symbols_(symbols) {}

    /// The whole text as one expression; nothing after an error.
    [[nodiscard]] std::optional<AritExpr> parse();

    [[nodiscard]] const std::string& errorText() const { return errorText_; }
    /// How far the text had been read when the error was found.
    [[nodiscard]] int errorMark() const { return static_cast<int>(position_); }

private:
    // `missing` is the error for a text that ends where an operand should begin.
    AritExpr parseExpression(std::string_view missing);
    AritExpr parseOperand(std::string_view missing);
    AritExpr parseNestedOperand(std::string_view missing);
    AritExpr parseCall(std::string_view function);
    /// Null when the expression ends here.
    const AritOper* parseOperator();

    /// In upper case; empty when no name begins here.
    std::string takeName();
    /// These skip blanks first.
    [[nodiscard]] bool atEnd();
    bool take(char c);

    /// The node, unless it has an error.
    static AritExpr checked(AritExpr node, std::string_view typeErrorText);

    std::string_view text_;
    Symbols& symbols_;
    std::size_t position_ = 0;
    int depth_ = 0;
    std::string errorText_;
};

}  // namespace morvalen::sheets

// What the database manager's windows share: checks of typed texts, the one message function with the
// confirmation setting, and the escaping of "&" for menus and buttons.
#pragma once

#include <string>
#include <string_view>

namespace morvalen::kasdb {

/// "yyyy-mm-dd" of a valid date.
[[nodiscard]] bool IsDateText(std::string_view text);
/// Empty, longer than 11, or holding a blank, a character outside "!" to "~" or one of , . / : ; \ |.
[[nodiscard]] bool IsBadCode(std::string_view text);
/// An empty text and "*" are good; otherwise only digits and one separator, neither first nor last.
[[nodiscard]] bool IsBadNumber(std::string_view text, char decimalSeparator);
[[nodiscard]] std::string StripLeadingBlanks(std::string_view text);

/// The kinds of `ShowMsg`.
enum MessageKind {
    QuestionOk = 0,
    InformationOk = 1,
    WarningOk = 2,
    YesNo = 3,
    YesNoDefaultNo = 4,
    YesNoCancel = 5,
};
/// Results as the message boxes give them.
enum MessageResult { ResultOk = 1, ResultCancel = 2, ResultYes = 6, ResultNo = 7 };

/// Whether confirmable questions are asked; off, they are answered without a box.
void setConfirmations(bool on);
[[nodiscard]] bool confirmations();
int ShowMsg(std::string_view text, std::string_view caption, MessageKind kind, bool confirm = false);

/// The name of split type 0 to 3; empty for another.
[[nodiscard]] std::string SplitTypeText(int type);
/// "Kod: " followed by the code stands for an object without a name.
[[nodiscard]] std::string codePrefix();
/// Where the code begins (1-based) when the text starts with the prefix, else 0.
[[nodiscard]] int CodePrefixLen(std::string_view text);
[[nodiscard]] bool IsOptionCode(std::string_view text);
[[nodiscard]] bool IsOptText(std::string_view text);
void DoubleAmp(std::string& text);
void UndoubleAmp(std::string& text);
[[nodiscard]] std::string doubledAmp(std::string_view text);
/// How many decimals a price of this size is shown with.
[[nodiscard]] std::string DecimalsFor(float value);

}  // namespace morvalen::kasdb

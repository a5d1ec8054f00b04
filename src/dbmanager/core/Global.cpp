/*
 * Judges typed texts, shows messages and makes small texts for the manager's windows. The checks
 * only return a verdict, so telling the user is left to the caller. The functions stand alone but
 * for two links: ShowMsg obeys the flag that setConfirmations sets, and CodePrefixLen looks for
 * the very prefix that codePrefix builds.
 */
#include "dbmanager/core/Global.h"

#include <algorithm>

#include "database/texts/ManagerTexts.h"
#include "platform/MessageSink.h"
#include "platform/Strings.h"
#include "platform/TextCase.h"
#include "tools/common/dates/TUpdDate.h"
#include "tools/common/session/DbText.h"

namespace morvalen::kasdb {
namespace {

// One flag for the whole program, on at the start. ShowMsg heeds it only for calls that pass
// confirm.
bool askConfirmations = true;

}  // namespace

bool IsDateText(std::string_view text) {
    // The length is tested first, which makes the fixed places 4 and 7 valid to read.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return false;
    for (std::size_t index = 0; index < text.size(); ++index)
        if (index != 4 && index != 7 && !isDigit(text[index]))
            return false;
    // The shape alone would let "2023-02-30" through, so TUpdDate decides whether the day exists.
    return tools::TUpdDate(text).IsValid();
}

bool IsBadCode(std::string_view text) {
    if (text.empty() || text.size() > 11)
        return true;
    return std::ranges::any_of(text, [](char c) {
        // Non-ASCII letters have bytes from 128 up, which lie above '~' and are refused. The
        // length limit likewise counts bytes.
        const auto code = static_cast<unsigned char>(c);
        return code < '!' || code > '~' || std::string_view(",./:;\\|").find(c) != std::string_view::npos;
    });
}

bool IsBadNumber(std::string_view text, char decimalSeparator) {
    if (text.empty() || text == "*")
        return false;
    if (std::ranges::any_of(text, [&](char c) { return !isDigit(c) && c != decimalSeparator; }))
        return true;
    // The text is not empty here, so front and back may be read. With '.' as separator "12.5" is
    // good, while ".5", "5." and "1.2.3" are bad; a minus sign has already failed above.
    return std::ranges::count(text, decimalSeparator) > 1 || text.front() == decimalSeparator ||
           text.back() == decimalSeparator;
}

std::string StripLeadingBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    // A text of blanks alone needs its own case, as substr would throw for npos.
    return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
}

void setConfirmations(bool on) {
    askConfirmations = on;
}

bool confirmations() {
    return askConfirmations;
}

int ShowMsg(std::string_view text, std::string_view caption, MessageKind kind, bool confirm) {
    // A skipped question counts as agreed, even for YesNoDefaultNo and YesNoCancel. The comparison
    // relies on the three Ok kinds coming first in MessageKind.
    if (confirm && !askConfirmations)
        return kind <= WarningOk ? ResultOk : ResultYes;
    struct Box {
        MessageIcon icon;
        MessageButtons buttons;
        int defaultButton;
    };
    // Indexed by MessageKind, so both must keep the same order. The last number is the preselected
    // button, counted from 0: 1 is No and 2 is Cancel.
    constexpr Box boxes[] = {
        {MessageIcon::Question, MessageButtons::Ok, 0},
        {MessageIcon::Information, MessageButtons::Ok, 0},
        {MessageIcon::Warning, MessageButtons::Ok, 0},
        {MessageIcon::Question, MessageButtons::YesNo, 0},
        {MessageIcon::Question, MessageButtons::YesNo, 1},
        {MessageIcon::Question, MessageButtons::YesNoCancel, 2},
    };
    const Box& box = boxes[kind];
    MessageStyle style;
    style.icon = box.icon;
    style.buttons = box.buttons;
    style.defaultButton = box.defaultButton;
    switch (showMessage(text, caption, style)) {
    case Answer::Yes: return ResultYes;
    case Answer::No: return ResultNo;
    case Answer::Cancel: return ResultCancel;
    default: return ResultOk;
    }
}

std::string SplitTypeText(int type) {
    constexpr const TextId* names[] = {&Text::SplitType0, &Text::SplitType1, &Text::SplitType2,
                                       &Text::SplitType3};
    return type >= 0 && type < 4 ? tools::GetDbText(*names[type]) : std::string();
}

std::string codePrefix() {
    return tools::GetDbText(Text::Code) + ": ";
}

int CodePrefixLen(std::string_view text) {
    const std::string prefix = codePrefix();
    // For the prefix "Kod: " of five characters the result is 6, so the code itself starts at
    // index 5.
    return text.starts_with(prefix) ? static_cast<int>(prefix.size()) + 1 : 0;
}

bool IsOptionCode(std::string_view text) {
    // Only the first dash splits the text: "A-B-5A100" leaves "B-5A100", which fails for want of a
    // leading digit.
    const std::size_t dash = text.find('-');
    if (dash == std::string_view::npos)
        return false;
    const std::string_view part = text.substr(dash + 1);
    if (part.size() < 4 || part.size() > 7 || !isDigit(part[0]) || part[1] < 'A' || part[1] > 'X')
        return false;
    // Both endings in "-T", as in "5A-T" and "5A1X-T", must be accepted before the loop, which
    // refuses any dash.
    if (part.size() == 4 && part.substr(2) == "-T")
        return true;
    if (part.size() == 6 && isDigit(part[2]) && part.substr(3) == "X-T")
        return true;
    // The rest must be digits, with an X allowed only in last place: "5A100" and "5A10X" pass,
    // "5AX10" does not.
    for (std::size_t index = 2; index < part.size(); ++index) {
        const bool last = index + 1 == part.size();
        if (!isDigit(part[index]) && !(last && part[index] == 'X'))
            return false;
    }
    return true;
}

bool IsOptText(std::string_view text) {
    return text.starts_with("OPT ");
}

void DoubleAmp(std::string& text) {
    text = doubledAmp(text);
}

std::string doubledAmp(std::string_view text) {
    return replaceAll(text, "&", "&&");
}

void UndoubleAmp(std::string& text) {
    std::string single;
    for (std::size_t index = 0; index < text.size(); ++index) {
        single += text[index];
        // Drops the character after each "&" unseen, so the text must have its ampersands doubled:
        // "A&&B" becomes "A&B".
        if (text[index] == '&')
            ++index;
    }
    text = single;
}

std::string DecimalsFor(float value) {
    // The limits belong to the upper band, so 10 gives "5", not "6". From 1 up to 1000 this makes
    // seven digits in all.
    return value < 1 ? "7" : value < 10 ? "6" : value < 100 ? "5" : value < 1000 ? "4" : "3";
}

}  // namespace morvalen::kasdb

#include "app/dialogs/ParseError.h"

#include <algorithm>

#include "app/dialogs/DialogTexts.h"
#include "app/host/Messages.h"
#include "foundation/ui/desktop/Desktop.h"
#include "platform/Numbers.h"
#include "platform/Strings.h"

namespace morvalen {
namespace {

constexpr int lastCaretColumn = 197;
/// Of a longer line only so much around the fault is shown.
constexpr int shownColumns = 100;

std::string captionOf(const ParseFault& fault) {
    return text(Text::ParseErrorCaption) + (fault.source.empty() ? "" : " " + fault.source);
}

std::string messageOf(const ParseFault& fault) {
    return fault.message + (fault.lineNumber < 0 ? "" : formatText(text(Text::InLine), fault.lineNumber));
}

/// The part of the line that is shown, and the caret under the fault; no caret for a column past the last.
struct ShownLine {
    std::string line;
    std::string caret;
};

ShownLine shownLine(const ParseFault& fault) {
    // With characters of one width, and no tabs, the caret stands right under its place.
    const std::string line = replaceAll(fault.line, "\t", " ");
    const int column = std::max(0, fault.column);
    const int hidden = std::max(0, static_cast<int>(line.size()) - shownColumns);
    const int first = std::clamp(column - shownColumns / 2, 0, hidden);
    return {line.substr(first, shownColumns),
            column <= lastCaretColumn ? std::string(column - first, ' ') + '^' : std::string()};
}

DialogTemplate parseErrorTemplate(const ParseFault& fault) {
    using namespace dlg;
    using Id = ParseError::Id;
    return {captionOf(fault),
            Column{Column{textBox(Id::Line).literal().chars(60), textBox(Id::Caret)}.tight(),
                   textBox(Id::Message, messageOf(fault)).literal().centred(), buttonRow({okButton()})}};
}

}  // namespace

ParseError::ParseError(VWindow* owner, const ParseFault& fault) : XDialog(parseErrorTemplate(fault), owner) {
    const VFont fixedWidth("Courier New", 10);
    line_.setFont(fixedWidth);
    caret_.setFont(fixedWidth);
    const auto [line, caret] = shownLine(fault);
    line_.setText(line);
    caret_.setText(caret);
}

void showParseError(VWindow* owner, const ParseFault& fault) {
    if (hasDisplay()) {
        ParseError(owner, fault).runModal();
    } else {
        // Such a message ends on standard error, whose characters have one width: the caret still points.
        const auto [line, caret] = shownLine(fault);
        showErrorText(line + '\n' + (caret.empty() ? "" : caret + '\n') + messageOf(fault), captionOf(fault));
    }
}

}  // namespace morvalen

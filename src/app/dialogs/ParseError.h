// The box that shows a syntax error in a text that the user wrote.
#pragma once

#include <string>

#include "app/dialogs/XDialog.h"
#include "foundation/ui/controls/VTextBox.h"

namespace morvalen {

struct ParseFault {
    std::string source{};  ///< ends the caption; usually the file's path
    int lineNumber = -1;   ///< below 0 it is not shown
    std::string line{};
    int column = 0;
    std::string message{};
};

class ParseError : public XDialog {
public:
    V_CLASS(ParseError, XDialog);

    enum class Id { Line = 101, Caret, Message };

    ParseError(VWindow* owner, const ParseFault& fault);

private:
    VTextBox line_{Id::Line, this};
    VTextBox caret_{Id::Caret, this};
};

/// Runs the box. Where nobody could answer it, the fault becomes an ordinary message.
void showParseError(VWindow* owner, const ParseFault& fault);

}  // namespace morvalen

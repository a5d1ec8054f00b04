#include "modellang/language/Diagnostic.h"

namespace morvalen::modellang {

FXError Diagnostic::record(FXErrorKind kind, std::string_view library, std::string_view function,
                           std::int32_t language) const {
    // A function that terminates the run speaks in its own words.
    const std::string text = kind == FX_TERMINATED ? argument : messageText(language, message, {argument});
    FXError error = makeError(kind, message, library, function, text);
    error._iDetail = detail;
    error._iStartLine = position.startLine;
    error._iStartColumn = position.startColumn;
    error._iEndLine = position.endLine;
    error._iEndColumn = position.endColumn;
    return error;
}

}  // namespace morvalen::modellang

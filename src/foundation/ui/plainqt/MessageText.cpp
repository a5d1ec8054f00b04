/*
 * Replaces the blanks before closing marks with no-break spaces, scanning the text once from its
 * end.
 */
#include "foundation/ui/plainqt/MessageText.h"

namespace morvalen::ui {
namespace {

bool isClosingMark(QChar c) {
    return c == u'?' || c == u'!' || c == u':' || c == u';';
}

}  // namespace

QString messageText(QString text) {
    for (qsizetype at = text.size() - 1; at > 0; --at) {
        if (!isClosingMark(text[at]))
            continue;
        // The whole run changes, so both blanks in "X  ?" do.
        for (qsizetype blank = at - 1; blank >= 0 && text[blank] == u' '; --blank)
            text[blank] = QChar(0x00A0);
    }
    return text;
}

}  // namespace morvalen::ui

// Narrow text as Qt's, and back. Private to the window library.
#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "platform/CodePage.h"

namespace morvalen::ui {

[[nodiscard]] inline QString toQString(std::string_view text) {
    return QString::fromStdU16String(toWide(text));
}

[[nodiscard]] inline std::string fromQString(const QString& text) {
    return toNarrow({QStringView(text).utf16(), static_cast<std::size_t>(text.size())});
}

/// For text of many lines, which end in CR LF with us and in LF with Qt.
[[nodiscard]] inline QString toQLines(std::string_view text) {
    return toQString(text).replace("\r\n", "\n");
}

/// Qt's text with its lines ending in CR LF.
[[nodiscard]] inline QString withOurLineEnds(QString text) {
    return text.replace("\r\n", "\n").replace(QChar::ParagraphSeparator, '\n').replace('\n', "\r\n");
}

[[nodiscard]] inline std::string fromQLines(const QString& text) {
    return fromQString(withOurLineEnds(text));
}

}  // namespace morvalen::ui

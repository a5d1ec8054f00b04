/*
 * Converts text between the program's narrow strings and Qt, and builds the line lists and their
 * headings.
 */
#include "indexprog/ui/Widgets.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QShortcutEvent>
#include <QVariant>

#include "platform/Path.h"
#include "tools/common/Forms.h"

namespace morvalen::indexprog {

QString qt(std::string_view text) {
    return tools::displayText(text);
}

std::string narrow(const QString& text) {
    return path::fromNative(text.toStdString());
}

LineList::LineList() {
    tools::useListFont(*this);
    // Room for 68 wide characters plus 24 pixels, measured after the list font is set because the
    // metrics depend on it.
    setMinimumWidth(QFontMetrics(font()).horizontalAdvance(QString(68, 'M')) + 24);
    setMinimumHeight(QFontMetrics(font()).lineSpacing() * 12);
}

void LineList::show(const SortedLines& lines) {
    clear();
    for (const ListLine& line : lines.lines())
        addItem(qt(line.text));
}

QLabel* columnHeadings(std::initializer_list<std::pair<std::string_view, int>> columns) {
    std::string heading;
    for (const auto& [name, column] : columns) {
        // Offsets count characters. With "Namn" at 0 and "Kurs" at 10, six spaces are added
        // between them; a name that overruns the next offset is followed directly by the next
        // name.
        if (heading.size() < static_cast<std::size_t>(column))
            heading.resize(static_cast<std::size_t>(column), ' ');
        heading += name;
    }
    auto* label = new QLabel(qt(heading));
    QFont font = listFont();
    font.setBold(false);
    label->setFont(font);
    label->setIndent(4);
    return label;
}

}  // namespace morvalen::indexprog

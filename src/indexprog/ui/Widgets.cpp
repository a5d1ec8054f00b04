#include "indexprog/ui/Widgets.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QShortcutEvent>
#include <QVariant>

#include "dbmanager/common/Forms.h"
#include "platform/Path.h"

namespace morvalen::indexprog {

QString qt(std::string_view text) {
    return tools::displayText(text);
}

std::string narrow(const QString& text) {
    return path::fromNative(text.toStdString());
}

DateEdit::DateEdit() {
    setInputMask("9999-99-99;_");
    setMaxLength(10);
    setMinimumWidth(fontMetrics().horizontalAdvance("0000-00-000"));
}

QFont listFont() {
    QFont font("Liberation Mono");
    font.setStyleHint(QFont::Monospace);
    font.setBold(true);
    return font;
}

LineList::LineList() {
    setFont(listFont());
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

namespace {

class ClickAtOnce : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* const button = qobject_cast<QAbstractButton*>(watched);
        if (event->type() != QEvent::Shortcut || !button || !button->isEnabled() ||
            static_cast<QShortcutEvent*>(event)->isAmbiguous())
            return false;
        if (button->focusPolicy() != Qt::NoFocus)
            button->setFocus(Qt::ShortcutFocusReason);
        button->click();
        return true;
    }
};

}  // namespace

void clickAtOnce(QAbstractButton& button) {
    button.installEventFilter(new ClickAtOnce(&button));
}

void setCaption(QWidget& window, std::string_view caption) {
    // The title bar's buttons and frame take about this much beside the text.
    constexpr int titleBarButtons = 170;
    window.setWindowTitle(qt(caption));
    QLayout* layout = window.layout();
    if (!layout)
        return;
    QFont bold = window.font();
    bold.setBold(true);
    const int width = QFontMetrics(bold).horizontalAdvance(window.windowTitle()) + titleBarButtons;
    auto* room = reinterpret_cast<QSpacerItem*>(window.property("captionRoom").value<quintptr>());
    if (!room) {
        room = new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
        if (auto* grid = qobject_cast<QGridLayout*>(layout))
            grid->addItem(room, grid->rowCount(), 0, 1, -1);
        else
            layout->addItem(room);
        window.setProperty("captionRoom", QVariant::fromValue(reinterpret_cast<quintptr>(room)));
    }
    room->changeSize(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
    layout->invalidate();
}

BusyCursor::BusyCursor() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

BusyCursor::~BusyCursor() {
    QApplication::restoreOverrideCursor();
}

}  // namespace morvalen::indexprog

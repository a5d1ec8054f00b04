/*
 * Common ground for the program's dialogs: texts in the chosen language, message boxes, numbers
 * with the user's decimal sign, ready-made layout pieces, and the saving and printing of lists.
 * Text comes from one shared language table as narrow strings and is turned into Qt's strings at
 * the edge, by Tr on the way out and Narrow on the way in. SetLanguage fills that table, so it has
 * to run before texts are fetched or TranslateToolkit is called.
 */
#include "portfolio/program/ui/Forms.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDate>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QStyle>
#include <memory>

#include "foundation/ui/plainqt/FileDialogColumns.h"
#include "platform/Clock.h"
#include "platform/File.h"
#include "platform/Numbers.h"
#include "platform/Path.h"
#include "platform/SwedishTexts.h"
#include "portfolio/program/core/Global.h"
#include "portfolio/program/core/Sheets.h"
#include "tools/common/Forms.h"
#include "tools/common/dates/TUpdDate.h"

namespace morvalen::morport {
namespace {

// Made on first use, so it is there however early a text is asked for. SetLanguage assigns into
// the same object, and references got from Lang stay good.
TLanguage& table() {
    static TLanguage language;
    return language;
}

}  // namespace

void SetLanguage(int id) {
    table() = TLanguage(id);
}

const TLanguage& Lang() {
    return table();
}

// Acts once at most. Under another language the flag stays false, so a call after a change to
// Swedish still works; a change away from Swedish is not undone.
void TranslateToolkit() {
    static bool translated = false;
    if (translated || Lang().AsLanguage() != Language::Swedish)
        return;
    translateToolkitToSwedish();
    translated = true;
}

// Two sources share one numbering: ids up to TextCount come from the language table, higher ones
// from the program's own texts.
std::string Txt(const TextId& id) {
    return id.id <= TLanguage::TextCount ? Lang().GetText(id.id) : OwnText(id, Lang());
}

QString Tr(const TextId& id) {
    return tools::qtText(Txt(id));
}

QString Colon(const TextId& id) {
    return tools::qtText(Txt(id) + ":");
}

QString Tr(std::string_view narrow) {
    return tools::qtText(narrow);
}

std::string Narrow(const QString& text) {
    return tools::narrowText(text);
}

Answer MsgBox(std::string_view message, std::string_view caption, Box kind) {
    MessageStyle style;
    switch (kind) {
    case Box::Question: style.icon = MessageIcon::Question; break;
    case Box::Information: style.icon = MessageIcon::Information; break;
    case Box::Warning: style.icon = MessageIcon::Warning; break;
    // The last number is the button chosen beforehand, counted from 0: Yes here, No with 1, and
    // Cancel with 2 in the three-button box.
    case Box::YesNo: style = {MessageIcon::Question, MessageButtons::YesNo, 0}; break;
    case Box::YesNoDefaultNo: style = {MessageIcon::Question, MessageButtons::YesNo, 1}; break;
    case Box::YesNoCancel: style = {MessageIcon::Question, MessageButtons::YesNoCancel, 2}; break;
    }
    return showMessage(message, caption, style);
}

void Inform(const TextId& message, const TextId& caption) {
    MsgBox(Txt(message), Txt(caption), Box::Information);
}

char Separator() {
    // Asked for once and then kept, so a change in the user's settings takes effect at the next
    // start.
    static const char separator = userDecimalSeparator();
    return separator;
}

std::string Fixed(double value, int decimals) {
    return FormatNumber(value, decimals, Separator());
}

QString QFixed(double value, int decimals) {
    return Tr(Fixed(value, decimals));
}

std::optional<float> TypedNumber(const QLineEdit& edit) {
    const std::string typed = StripLeadingBlanks(Narrow(edit.text()));
    // A field with nothing but blanks gives no number, which lets the caller tell it from a typed
    // 0.
    if (typed.empty())
        return std::nullopt;
    return FieldNumber(typed, Separator());
}

std::string TodayStr() {
    return tools::TUpdDate::CreateToday().AsText();
}

QString ShortDateToday() {
    const QLocale locale;
    // The C locale has no short date of the user's own, so the program's own date form is used.
    if (locale.language() == QLocale::C)
        return Tr(TodayStr());
    const LocalTime now = localNow();
    return locale.toString(QDate(now.year, now.month, now.day), QLocale::ShortFormat);
}

QLabel* BuddyLabel(const QString& caption, QWidget* buddy) {
    auto* label = new QLabel(caption);
    label->setBuddy(buddy);
    return label;
}

// Puts the button row at the end of a grid or box layout. Cancel is connected here, but OK is left
// to the caller, which may have input to check first.
OkCancel AddButtons(QDialog& dialog, QLayout& layout, const TextId& okText, const TextId& cancelText) {
    auto* row = new QHBoxLayout;
    row->addStretch();
    OkCancel buttons{new QPushButton(Tr(okText)), new QPushButton(Tr(cancelText))};
    buttons.ok->setDefault(true);
    buttons.ok->setAutoDefault(true);
    row->addWidget(buttons.ok);
    row->addWidget(buttons.cancel);
    QObject::connect(buttons.cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    // rowCount is the index of the first row past the last, and the span of -1 runs to the grid's
    // right edge.
    if (auto* grid = qobject_cast<QGridLayout*>(&layout))
        grid->addLayout(row, grid->rowCount(), 0, 1, -1);
    else if (auto* box = qobject_cast<QBoxLayout*>(&layout))
        box->addLayout(row);
    return buttons;
}

QFont ListFont() {
    return tools::listFont();
}

}  // namespace morvalen::morport

namespace morvalen::morport {

// Returns true only when the file has been written. Cancelling, declining to overwrite and a
// failed write all give false, the last with a message.
bool SaveTextFile(QWidget* parent, const std::string& caption, const std::vector<std::string>& lines) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(Tr(Txt(Text::TextFiles) + " (*.txt)"));
    dialog.setDefaultSuffix("txt");
    // The question is asked further down in the program's own words, so Qt's must be off or the
    // user would be asked twice.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    ui::fitColumns(dialog);
    // The name field starts with the pattern of the files offered. A name with a wildcard chosen in it is
    // taken as a pattern of the files to show, never as the name of a file.
    QString pattern = "*.txt";
    std::string file;
    while (file.empty()) {
        dialog.selectFile(pattern);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return false;
        const QString chosen = dialog.selectedFiles().front();
        const QString name = chosen.mid(chosen.lastIndexOf('/') + 1);
        // Typing "*.csv", for instance, sets the filter to that pattern and shows the dialog
        // again; file stays empty, which keeps the loop going.
        if (name.contains('*') || name.contains('?')) {
            // It comes back where it stood.
            dialog.setGeometry(dialog.geometry());
            pattern = name;
            dialog.setNameFilter(Tr(Txt(Text::TextFiles)) + " (" + pattern + ")");
            continue;
        }
        file = path::fromNative(chosen.toStdString());
    }
    if (files::exists(file) &&
        MsgBox(Txt(Text::FileExists) + " '" + path::nativeSpelling(file) + "'. " + Txt(Text::Overwrite),
               caption, Box::YesNoDefaultNo) != Answer::Yes)
        return false;
    tools::BusyCursor busy;
    std::string bytes;
    // The last line gets its line end as well: "a" and "b" become a, CR, LF, b, CR, LF. No lines
    // at all give an empty file.
    for (const std::string& line : lines)
        bytes += line + "\r\n";
    if (!files::save(file, bytes)) {
        MsgBox(Txt(Text::TextExportFailed), Txt(Text::Exporting), Box::Information);
        return false;
    }
    return true;
}

// The print function has finished when this returns, so callers may capture their local variables
// by reference.
void PrintOnChosenPrinter(QWidget* parent, const std::string& title,
                          const std::function<void(tools::PageWriter&, int copies)>& print,
                          tools::PageOrientation orientation) {
    // Declared ahead of the writer, which draws on its surface, and so destroyed after it.
    std::optional<tools::PrintChoice> choice = tools::choosePrinter(parent, title, orientation);
    if (!choice)
        return;
    // Pending window messages run between the rows, so that the window repaints while it prints.
    tools::PageWriter writer(*choice->surface, [] {
        QApplication::processEvents();
        return false;
    });
    print(writer, choice->copies);
}

void PrintLines(QWidget* parent, const std::string& title, const std::string& heading,
                const std::vector<std::string>& lines,
                const std::function<void(tools::PageWriter&, int x, int y)>& after) {
    PrintOnChosenPrinter(parent, title, [&](tools::PageWriter& writer, int copies) {
        PrintList(writer, copies, title, heading, lines, after);
    });
}

// Lays out the caller's two fields in the group and returns the button without connecting it; what
// choosing means is up to the caller. The rate spans two columns, to end level with the button.
QPushButton* AddCurrencyFields(QWidget& group, QLineEdit& factor, QLineEdit& object) {
    auto* layout = new QGridLayout(&group);
    layout->addWidget(BuddyLabel(Colon(Text::RateLabel), &factor), 0, 0);
    layout->addWidget(&factor, 0, 1, 1, 2);
    layout->addWidget(BuddyLabel(Colon(Text::CurrencyObjLabel), &object), 1, 0);
    layout->addWidget(&object, 1, 1);
    // Wide enough for the longest name of the database, which the line would otherwise show cut.
    object.setMinimumWidth(object.fontMetrics().horizontalAdvance(QString(26, 'M')));
    auto* choose = new QPushButton(Tr(Text::Choose));
    layout->addWidget(choose, 1, 2);
    return choose;
}

std::string ListTitle(const std::string& portfolio, const QWidget& dialog) {
    return portfolio + ", " + Narrow(dialog.windowTitle()) + ", " + Narrow(ShortDateToday());
}

QListWidget* LineList(int characters, int rows) {
    auto* list = new QListWidget;
    // The font has to be set before it is measured, or the sizes below would be those of another
    // face.
    tools::useListFont(*list);
    const QFontMetrics metrics(list->font());
    list->setMinimumWidth(metrics.horizontalAdvance(QString(characters, 'M')) + 30);
    list->setMinimumHeight(metrics.lineSpacing() * rows);
    return list;
}

// The distance from the list's edge to the text of its lines: a frame of 1 and a margin of 2 give
// 4. ListHeading uses it to stand exactly above the columns.
int LineInset(const QListWidget& list) {
    return list.frameWidth() + list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1;
}

QLabel* ListHeading(const QListWidget& list) {
    auto* heading = new QLabel;
    // Qt would otherwise guess the format and might read a heading with angle brackets as markup.
    heading->setTextFormat(Qt::PlainText);
    QFont face = ListFont();
    face.setBold(false);
    heading->setFont(face);
    heading->setContentsMargins(LineInset(list), 0, 0, 0);
    return heading;
}

}  // namespace morvalen::morport

// The toolkit's own dialogs (print, printer properties, page setup, files, font, colour, message boxes) show
// every text in Swedish, as the rest of the system does.
#include <gmock/gmock.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <functional>
#include <map>

#include "foundation/ui/plainqt/FileDialogColumns.h"
#include "platform/SwedishTexts.h"
#include "support/ui/WidgetsApplication.h"

namespace morvalen {
namespace {

struct Shown {
    QString text;
    QString where;
    bool takesKey = false;  // a caption whose marked letter moves the focus
    bool isPaperName = false;
    bool isListed = false;  // a size, kind or date of a file: numbers are written in words of a language
};

/// Every text of the window and its children that a user can come to see, in the order of its widgets.
std::vector<Shown> textsOf(const QWidget& window) {
    std::vector<Shown> texts{{window.windowTitle(), "title"}};
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        const QString where = QString(widget->metaObject()->className()) + ' ' + widget->objectName();
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            texts.push_back({label->text(), where, true});
        else if (const auto* frame = qobject_cast<const QGroupBox*>(widget))
            texts.push_back({frame->title(), where, true});
        else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            texts.push_back({button->text(), where, true});
        else if (const auto* list = qobject_cast<const QComboBox*>(widget))
            for (int item = 0; item < list->count(); ++item)
                texts.push_back({list->itemText(item), where, false, list->objectName() == "pageSizeCombo"});
        else if (const auto* tabs = qobject_cast<const QTabWidget*>(widget))
            for (int tab = 0; tab < tabs->count(); ++tab)
                texts.push_back({tabs->tabText(tab), where, true});
        else if (const auto* header = qobject_cast<const QHeaderView*>(widget))
            for (int section = 0; section < header->count(); ++section)
                texts.push_back(
                    {header->model()->headerData(section, header->orientation()).toString(), where});
        if (!widget->toolTip().isEmpty())
            texts.push_back({widget->toolTip(), where + " tip"});
    }
    for (const QAction* entry : window.findChildren<QAction*>())  // the entries of context menus
        texts.push_back({entry->text(), "menu entry " + entry->objectName()});
    return texts;
}

/// The texts of the modal window that `open` runs, which is closed again as soon as it is read.
std::vector<Shown> textsOfModal(const std::function<void()>& open) {
    std::vector<Shown> texts;
    QTimer::singleShot(0, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            texts = textsOf(*modal);
            modal->close();
        }
    });
    open();
    return texts;
}

QPushButton* buttonNamed(const QWidget& window, const QString& name) {
    return window.findChild<QPushButton*>(name);
}

/// The print dialog of the tool programs, with its options shown.
std::vector<Shown> printDialog() {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer);
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        if (button->text().endsWith(">>"))
            button->click();
    return textsOf(dialog);
}

std::vector<Shown> printerProperties() {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer);
    dialog.show();  // the printer is chosen when the dialog opens, and only then has properties
    QPushButton* properties = buttonNamed(dialog, "properties");
    if (!properties)
        return {};
    return textsOfModal([&] { properties->click(); });
}

/// What the print dialog says of an output file that is a folder.
std::vector<Shown> printToAFolder() {
    static const QTemporaryDir folder;  // the same in both languages
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.path());
    QPrintDialog dialog(&printer);
    dialog.show();
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    if (!buttons)
        return {};
    return textsOfModal([&] { buttons->button(QDialogButtonBox::Ok)->click(); });
}

std::vector<Shown> pageSetup() {
    QPrinter printer(QPrinter::HighResolution);
    const QPageSetupDialog dialog(&printer);
    return textsOf(dialog);
}

/// Set once the toolkit speaks Swedish; a chooser of the system is then made ready as the system does it.
bool inSwedish = false;

/// What the list of a file dialog shows in each cell, as its delegate draws it.
void addListedTexts(const QTreeView& files, std::vector<Shown>& texts) {
    struct Cell : QStyledItemDelegate {
        using QStyledItemDelegate::initStyleOption;
    };
    const QAbstractItemModel& model = *files.model();
    const QDeadlineTimer deadline(5000);
    while (model.rowCount(files.rootIndex()) < 2 && !deadline.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    QApplication::processEvents();
    for (int row = 0; row < model.rowCount(files.rootIndex()); ++row)
        for (int column = 1; column < model.columnCount(files.rootIndex()); ++column) {
            const QModelIndex index = model.index(row, column, files.rootIndex());
            QStyleOptionViewItem option;
            if (auto* cell = qobject_cast<QStyledItemDelegate*>(files.itemDelegateForIndex(index)))
                (cell->*&Cell::initStyleOption)(&option, index);
            texts.push_back({option.text, "file list " + model.data(index.siblingAtColumn(0)).toString(),
                             false, false, true});
        }
}

std::vector<Shown> fileDialog(QFileDialog::AcceptMode mode, QFileDialog::FileMode files) {
    static const QTemporaryDir folder;  // the same in both languages
    static const bool filled = [] {
        QFile text(folder.filePath("lista.txt"));
        return QDir(folder.path()).mkdir("Kurser") && text.open(QIODevice::WriteOnly) && text.write("52", 2);
    }();
    EXPECT_TRUE(filled);
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(files);
    dialog.setViewMode(QFileDialog::Detail);
    dialog.setDirectory(folder.path());
    if (inSwedish)
        ui::fitColumns(dialog);
    std::vector<Shown> texts = textsOf(dialog);
    if (const auto* list = dialog.findChild<QTreeView*>(); list && files != QFileDialog::Directory)
        addListedTexts(*list, texts);
    return texts;
}

std::vector<Shown> fontDialog() {
    const QFontDialog dialog;
    return textsOf(dialog);
}

std::vector<Shown> colourDialog() {
    QColorDialog dialog;
    dialog.setOption(QColorDialog::ShowAlphaChannel);
    return textsOf(dialog);
}

std::vector<Shown> messageBox() {
    QMessageBox box(QMessageBox::Question, {}, "-",
                    QMessageBox::Ok | QMessageBox::Save | QMessageBox::SaveAll | QMessageBox::Open |
                        QMessageBox::Yes | QMessageBox::YesToAll | QMessageBox::No | QMessageBox::NoToAll |
                        QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore | QMessageBox::Close |
                        QMessageBox::Cancel | QMessageBox::Discard | QMessageBox::Help | QMessageBox::Apply |
                        QMessageBox::Reset | QMessageBox::RestoreDefaults);
    box.setDetailedText("-");
    return textsOf(box);
}

/// Names, symbols, numbers and folders that read the same in Swedish.
bool isAlike(const Shown& shown) {
    static const QStringList alike = {"OK",       "...",     "-",          "Pica",     "Didot",    "Cicero",
                                      "Standard", "Thaana",  "Devanagari", "Gurmukhi", "Gujarati", "Oriya",
                                      "Telugu",   "Kannada", "Malayalam",  "Khmer",    "Ogham",    "N'Ko"};
    static const QStringList commonNouns = {"Custom", "Envelope", "Postcard", "Fan-fold"};
    const QString& text = shown.text;
    if (text.trimmed().isEmpty() || (text.front().isDigit() && !shown.isListed) || QFileInfo::exists(text) ||
        std::ranges::any_of(alike, [&](const QString& word) { return text.startsWith(word); }))
        return true;
    return shown.isPaperName &&
           std::ranges::none_of(commonNouns, [&](const QString& word) { return text.contains(word); });
}

/// The letter that a caption marks with "&", or none.
QChar accessKey(const QString& text) {
    for (qsizetype at = text.indexOf('&'); at >= 0 && at + 1 < text.size(); at = text.indexOf('&', at + 2))
        if (text[at + 1] != '&')
            return text[at + 1].toLower();
    return {};
}

TEST(ToolkitDialogTexts, NoTextIsLeftInEnglishAndNoAccessKeyIsTakenTwice) {
    test::widgetsApplication();
    const struct {
        const char* dialog;
        std::function<std::vector<Shown>()> texts;
    } cases[] = {
        {"print", printDialog},
        {"printer properties", printerProperties},
        {"print to a folder", printToAFolder},
        {"page setup", pageSetup},
        {"open", [] { return fileDialog(QFileDialog::AcceptOpen, QFileDialog::ExistingFile); }},
        {"save", [] { return fileDialog(QFileDialog::AcceptSave, QFileDialog::AnyFile); }},
        {"folder", [] { return fileDialog(QFileDialog::AcceptOpen, QFileDialog::Directory); }},
        {"font", fontDialog},
        {"colour", colourDialog},
        {"message box", messageBox},
    };
    std::vector<std::vector<Shown>> english;
    for (const auto& each : cases)
        english.push_back(each.texts());
    translateToolkitToSwedish();
    inSwedish = true;

    for (std::size_t dialog = 0; dialog < std::size(cases); ++dialog) {
        SCOPED_TRACE(cases[dialog].dialog);
        const std::vector<Shown> swedish = cases[dialog].texts();
        ASSERT_FALSE(swedish.empty());
        ASSERT_EQ(english[dialog].size(), swedish.size());
        std::map<QChar, QString> keys;
        for (std::size_t i = 0; i < swedish.size(); ++i) {
            const Shown& before = english[dialog][i];
            if (!isAlike(before)) {
                EXPECT_NE(swedish[i].text.toStdString(), before.text.toStdString())
                    << before.where.toStdString();
            }
            const QChar key = swedish[i].takesKey ? accessKey(swedish[i].text) : QChar();
            if (!key.isNull()) {
                const auto [taken, isNew] = keys.emplace(key, swedish[i].text);
                EXPECT_TRUE(isNew) << swedish[i].text.toStdString() << " and " << taken->second.toStdString();
            }
        }
    }
}

// A heading follows the verb in the menu of the file list's headings, and Swedish writes it in lower case.
TEST(ToolkitDialogTexts, TheMenuOfTheHeadingsWritesThemAsWords) {
    test::widgetsApplication();
    translateToolkitToSwedish();
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    ui::fitColumns(dialog);
    const auto* files = dialog.findChild<QTreeView*>();
    ASSERT_NE(files, nullptr);
    QStringList entries;
    for (const QAction* column : files->header()->actions())
        entries << column->text();
    EXPECT_THAT(entries, testing::ElementsAre("Visa storlek", "Visa typ", "Visa ändrad"));
}

}  // namespace
}  // namespace morvalen

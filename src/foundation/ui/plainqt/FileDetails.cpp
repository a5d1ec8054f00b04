#include "foundation/ui/plainqt/FileDetails.h"

#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLocale>
#include <QMimeDatabase>
#include <QStyledItemDelegate>
#include <QTreeView>

#include <string_view>

namespace morvalen::ui {
namespace {

const QLocale& swedish() {
    static const QLocale locale(QLocale::Swedish, QLocale::Sweden);
    return locale;
}

struct Kind {
    std::string_view mimeType;
    std::u16string_view name;
};

/// The types that our users keep beside their data. Any other file is named by its extension.
constexpr Kind kinds[] = {
    {"text/plain", u"Textdokument"},      {"text/csv", u"CSV-dokument"},     {"text/html", u"HTML-dokument"},
    {"application/pdf", u"PDF-dokument"}, {"application/zip", u"Zip-arkiv"}, {"image/png", u"PNG-bild"},
    {"image/jpeg", u"JPEG-bild"},         {"image/bmp", u"BMP-bild"},        {"image/gif", u"GIF-bild"},
};

/// The model sorts by the kinds that this gives, on its own reading thread, for the files read after it is
/// set.
class SwedishKinds : public QFileIconProvider {
public:
    QString type(const QFileInfo& file) const override { return swedishFileKind(file); }
};

/// The columns hold texts made in the desktop's language, and kinds of files read before the dialog had
/// its provider; the model still knows the numbers and the names.
class SwedishDetails : public QStyledItemDelegate {
public:
    enum Column { SizeColumn = 1, KindColumn = 2, TimeColumn = 3 };

    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        const auto* files = qobject_cast<const QFileSystemModel*>(index.model());
        if (!files)
            return;
        if (index.column() == SizeColumn && !files->isDir(index))
            option->text = swedishFileSize(files->size(index));
        else if (index.column() == KindColumn)
            option->text = swedishFileKind(files->fileInfo(index));
        else if (index.column() == TimeColumn)
            option->text = swedishFileTime(files->lastModified(index));
    }
};

}  // namespace

QString swedishFileSize(std::int64_t bytes) {
    return swedish().formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat);
}

QString swedishFileTime(const QDateTime& time) {
    return time.isValid() ? swedish().toString(time, u"yyyy-MM-dd HH:mm") : QString();
}

QString swedishFileKind(const QFileInfo& file) {
    if (file.isRoot())
        return QStringLiteral("Enhet");
    if (file.isDir())
        return QStringLiteral("Mapp");
    const QString mimeType = QMimeDatabase().mimeTypeForFile(file, QMimeDatabase::MatchExtension).name();
    for (const auto& [type, name] : kinds)
        if (mimeType == QLatin1StringView(type.data(), qsizetype(type.size())))
            return QString::fromUtf16(name.data(), qsizetype(name.size()));
    const QString extension = file.suffix();
    return extension.isEmpty() ? QStringLiteral("Fil") : extension.toUpper() + QStringLiteral("-fil");
}

void showFileDetailsInSwedish(QFileDialog& dialog) {
    static SwedishKinds* const kinds = new SwedishKinds;  // read by every dialog's model thread until exit
    dialog.setIconProvider(kinds);
    auto* files = dialog.findChild<QTreeView*>();
    if (!files)
        return;
    // The model keeps the kinds of the entries that it has read already, and sorts by them: a change of
    // language has it ask the provider again. It sorts anew only when the column changes.
    if (auto* model = dialog.findChild<QFileSystemModel*>()) {
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(model, &change);
        const int column = files->header()->sortIndicatorSection();
        const Qt::SortOrder order = files->header()->sortIndicatorOrder();
        model->sort(column == 0 ? 1 : 0, order);
        model->sort(column, order);
    }
    files->setItemDelegate(new SwedishDetails(files));
    // The menu of the headings joins "Show " and a heading. In a translation the heading follows a verb,
    // and is written in lower case there: "Visa storlek".
    const QString show = QFileDialog::tr("Show ");
    if (show == u"Show ")
        return;
    for (QAction* column : files->header()->actions())
        if (QString text = column->text(); text.startsWith(show) && text.size() > show.size()) {
            text[show.size()] = text[show.size()].toLower();
            column->setText(text);
        }
}

}  // namespace morvalen::ui

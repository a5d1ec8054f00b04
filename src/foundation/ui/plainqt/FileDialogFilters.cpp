#include "foundation/ui/plainqt/FileDialogFilters.h"

#include <QComboBox>
#include <QFileDialog>

namespace morvalen::ui {
namespace {

struct Filters {
    QStringList texts;      ///< as the caller words them
    QStringList qtFilters;  ///< "Text (*.txt *.asc)": Qt takes the patterns from between the brackets
};

/// `*.*` becomes `*`: Qt's patterns are plain wildcards, where `*.*` would pass over a name without a dot.
Filters parse(const QString& filter) {
    const QStringList parts = filter.split('|', Qt::SkipEmptyParts);
    Filters filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString patterns = QString(parts[i + 1]).replace("*.*", "*").replace(';', ' ');
        filters.texts << parts[i];
        filters.qtFilters << parts[i].section('(', 0, 0).trimmed() + " (" + patterns + ')';
    }
    return filters;
}

/// "txt" for "Text (*.txt *.asc)"; empty when the first pattern names no extension.
QString suffixOf(const QString& qtFilter) {
    const QString pattern = qtFilter.section('(', -1).chopped(1).section(' ', 0, 0);
    const QString suffix = pattern.section('.', 1);
    return suffix.contains('*') || suffix.contains('?') ? QString() : suffix;
}

/// Qt's own dialog, where the desktop's own has none.
QComboBox* filterBox(const QFileDialog& dialog) {
    return dialog.findChild<QComboBox*>("fileTypeCombo");
}

}  // namespace

void offerFilters(QFileDialog& dialog, const QString& filter, int chosen) {
    const Filters filters = parse(filter);
    if (filters.texts.isEmpty())
        return;
    dialog.setNameFilters(filters.qtFilters);
    const int first = chosen >= 1 && chosen <= filters.texts.size() ? chosen - 1 : 0;
    dialog.selectNameFilter(filters.qtFilters[first]);
    // Qt applies a filter, and renames a typed file, from the form it was given, whatever its box shows.
    if (QComboBox* box = filterBox(dialog); box && box->count() == filters.texts.size())
        for (int i = 0; i < box->count(); ++i)
            box->setItemText(i, filters.texts[i]);

    if (dialog.acceptMode() != QFileDialog::AcceptSave)
        return;
    const auto useSuffix = [&dialog] {
        dialog.setDefaultSuffix(suffixOf(dialog.nameFilters().value(filterInUse(dialog) - 1)));
    };
    useSuffix();
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, useSuffix);
}

int filterInUse(const QFileDialog& dialog) {
    const QComboBox* box = filterBox(dialog);
    if (!box)
        return static_cast<int>(dialog.nameFilters().indexOf(dialog.selectedNameFilter())) + 1;
    return box->currentIndex() < dialog.nameFilters().size() ? box->currentIndex() + 1 : 0;
}

}  // namespace morvalen::ui

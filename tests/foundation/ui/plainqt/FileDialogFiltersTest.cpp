#include "foundation/ui/plainqt/FileDialogFilters.h"

#include <gmock/gmock.h>

#include <QComboBox>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTreeView>

#include "support/ui/WidgetsApplication.h"

namespace morvalen {
namespace {

const QString exportFilter = "Exportfiler (*.upd)|*.upd|Alla Filer (*.*)|*.*";

/// Qt's own dialog at `folder`, which holds `files`.
struct Dialog {
    QApplication& application = test::widgetsApplication();
    QTemporaryDir folder;
    QFileDialog dialog;

    Dialog(QFileDialog::AcceptMode mode, const QStringList& files) {
        for (const QString& name : files) {
            QFile file(folder.filePath(name));
            EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
        }
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(mode);
        dialog.setDirectory(folder.path());
    }

    QComboBox& filterBox() { return *dialog.findChild<QComboBox*>("fileTypeCombo"); }
    QLineEdit& nameLine() { return *dialog.findChild<QLineEdit*>("fileNameEdit"); }

    /// "Text (*.txt) | Alla Filer (*.*)".
    std::string shownFilters() {
        QStringList texts;
        for (int i = 0; i < filterBox().count(); ++i)
            texts << filterBox().itemText(i);
        return texts.join(" | ").toStdString();
    }

    /// Steps through the filter box with the arrow keys, as a user does, to the filter counted from 1.
    void pick(int filter) {
        QComboBox& box = filterBox();
        while (box.currentIndex() != filter - 1) {
            QKeyEvent key(QEvent::KeyPress, box.currentIndex() < filter - 1 ? Qt::Key_Down : Qt::Key_Up,
                          Qt::NoModifier);
            QApplication::sendEvent(&box, &key);
        }
    }

    /// The names listed in the order of their letters, "a.txt | b.txt", once they are `expected` or the
    /// folder has had time to be read.
    std::string listed(const std::string& expected) {
        auto* files = dialog.findChild<QTreeView*>();
        QStringList names;
        const QDeadlineTimer deadline(5000);
        do {
            QApplication::processEvents(QEventLoop::AllEvents, 20);
            names.clear();
            const QAbstractItemModel& model = *files->model();
            for (int row = 0; row < model.rowCount(files->rootIndex()); ++row)
                names << model.index(row, 0, files->rootIndex()).data().toString();
            names.sort();
        } while (names.join(" | ").toStdString() != expected && !deadline.hasExpired());
        return names.join(" | ").toStdString();
    }

    /// The name of the file that the dialog would give, as though its name line held `typed`.
    std::string fileFor(const QString& typed) {
        nameLine().setText(typed);
        const QStringList chosen = dialog.selectedFiles();
        return chosen.isEmpty() ? std::string() : QFileInfo(chosen.front()).fileName().toStdString();
    }
};

// Each filter is shown in the caller's words, and "*.*" lists every file, one without a dot too.
TEST(FileDialogFilters, ShowTheCallersTextsAndAllFilesMeansEveryFile) {
    Dialog open(QFileDialog::AcceptOpen, {"func.upd", "lista.txt", "LASMIG"});
    ui::offerFilters(open.dialog, exportFilter, 0);
    open.dialog.show();

    EXPECT_EQ(open.shownFilters(), "Exportfiler (*.upd) | Alla Filer (*.*)");
    EXPECT_EQ(open.listed("func.upd"), "func.upd");
    open.pick(2);
    EXPECT_EQ(open.listed("LASMIG | func.upd | lista.txt"), "LASMIG | func.upd | lista.txt");
    EXPECT_EQ(ui::filterInUse(open.dialog), 2);
    open.pick(1);
    EXPECT_EQ(open.listed("func.upd"), "func.upd");
    EXPECT_EQ(ui::filterInUse(open.dialog), 1);
}

// A save dialog gives a bare name the extension of the filter in use, if it names one, and a typed name the
// extension of a filter picked; a filter of every file leaves the name as it is.
TEST(FileDialogFilters, ASavedNameFollowsTheFilterInUse) {
    Dialog save(QFileDialog::AcceptSave, {});
    ui::offerFilters(save.dialog, exportFilter, 0);
    save.dialog.selectFile("func.txt");
    save.dialog.show();

    save.pick(2);
    EXPECT_EQ(save.nameLine().text().toStdString(), "func.txt");
    EXPECT_EQ(save.fileFor("func"), "func");
    save.pick(1);
    EXPECT_EQ(save.fileFor("func"), "func.upd");
    save.nameLine().setText("func.txt");
    save.pick(2);
    save.pick(1);
    EXPECT_EQ(save.nameLine().text().toStdString(), "func.upd");
}

// The filter asked for is in use at the start, the first when the number is none of them. A text that holds
// no patterns is shown as it stands as well.
TEST(FileDialogFilters, TheOneAskedForIsInUseAtTheStart) {
    const struct {
        int chosen;
        int inUse;
        const char* file;
    } cases[] = {{0, 1, "lista.txt"},
                 {1, 1, "lista.txt"},
                 {2, 2, "lista.xls"},
                 {3, 1, "lista.txt"},
                 {-1, 1, "lista.txt"}};
    for (const auto& [chosen, inUse, file] : cases) {
        Dialog save(QFileDialog::AcceptSave, {});
        ui::offerFilters(save.dialog, "*.TXT|*.txt|*.xls|*.xls", chosen);
        EXPECT_EQ(save.shownFilters(), "*.TXT | *.xls");
        EXPECT_EQ(ui::filterInUse(save.dialog), inUse) << chosen;
        EXPECT_EQ(save.fileFor("lista"), file) << chosen;
    }
}

}  // namespace
}  // namespace morvalen

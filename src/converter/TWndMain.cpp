/*
 * Runs a job with the main window as its view: ConversionRun calls back into this class, which
 * passes unpacking progress to the unpack window and shows conversion progress in its own gauge.
 * The work blocks the event loop, so showEntry, beginConverting and showProgress pump it to let
 * the windows repaint and take clicks. Cancelling by either window, or closing this one, sets the
 * same flag, which the run polls and which is not cleared again.
 */
#include "converter/TWndMain.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QMenuBar>

#include "converter/TFrmAbout.h"
#include "converter/run/Texts.h"
#include "foundation/ui/plainqt/FileDialogColumns.h"
#include "platform/Path.h"
#include "tools/common/Forms.h"

namespace morvalen::converter {
namespace {

using tools::displayText;

/// The inside of the window, below its menu bar.
constexpr QSize clientSize(479, 85);

QString caption(Phrase id) {
    return displayText(phrase(id));
}

std::optional<std::string> chooseUpdateFile(QWidget* owner) {
    QFileDialog dialog(owner);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({"Text (*.txt)", "Archive (*.zip)"});
    ui::fitColumns(dialog);
    // The test for an empty selection guards the call of front() below.
    if (!dialog.exec() || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return path::fromNative(dialog.selectedFiles().front().toStdString());
}

}  // namespace

TWndMain::TWndMain(int session) : session_(session), status_(new tools::PathLabel) {
    setWindowTitle(caption(Phrase::Title));
    // A single border with the system menu and a minimise box, and no way to change its size.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    addMenus();
    cancel_->setText(caption(Phrase::Cancel));
    connect(cancel_, &QPushButton::clicked, this, [this] { cancelled_ = true; });
    // Hiding a dialog with hide(), as endUnpacking does, does not emit rejected, so an archive
    // that is finished does not count as cancelled.
    connect(&unpackWindow_, &QDialog::rejected, this, [this] { cancelled_ = true; });

    setFont(tools::formFont(tools::formPixels));
    setCentralWidget(new QWidget);
    auto* layout = new QGridLayout(centralWidget());
    layout->addWidget(new QLabel("Status:"), 0, 0);
    layout->addWidget(status_, 0, 1, 1, 2);
    layout->addWidget(gauge_, 1, 0, 1, 2);
    layout->addWidget(cancel_, 1, 2);
    layout->setColumnStretch(1, 1);
    setBusy(false);
    tools::setClientSize(*this, clientSize);
    tools::centreOnScreen(*this);
}

void TWndMain::addMenus() {
    menuBar()->addMenu(caption(Phrase::FileMenu))->addAction(caption(Phrase::Exit), this, &QWidget::close);
    const QString about = JGetLanguage() == QXSwedish ? "&Om..." : caption(Phrase::AboutItem);
    // The dialog can live on the stack because exec returns only after it has closed.
    menuBar()->addMenu("&?")->addAction(about, this, [this] { TFrmAbout(*this, session_).exec(); });
}

Outcome TWndMain::perform(Job job) {
    show();
    if (job.kind == Job::Kind::Idle) {
        QApplication::exec();
        return Outcome::Done;
    }
    if (job.kind == Job::Kind::ChosenFile) {
        const std::optional<std::string> file = chooseUpdateFile(this);
        if (!file)
            return Outcome::Cancelled;
        // As a job of kind Files the choice may also be a zip archive, which the run then unpacks.
        // noPrices falls back to false.
        job = {Job::Kind::Files, *file};
    }
    return ConversionRun(session_, *this).run(job);
}

// The menu is off while a file is converted, since the pumped event loop could otherwise start
// Exit or About in the middle of it. Gauge and status are cleared in both directions.
void TWndMain::setBusy(bool busy) {
    menuBar()->setEnabled(!busy);
    cancel_->setEnabled(busy);
    gauge_->setValue(0);
    status_->clear();
}

// The run may still be on the call stack when the window closes; the flag makes it stop at its
// next check.
void TWndMain::closeEvent(QCloseEvent* event) {
    cancelled_ = true;
    QMainWindow::closeEvent(event);
}

void TWndMain::beginUnpacking(std::string_view archive, std::string_view destination) {
    unpackWindow_.showArchive(archive, destination);
}

void TWndMain::showEntry(std::string_view name, int percent) {
    unpackWindow_.showEntry(name, percent);
    QApplication::processEvents();
}

void TWndMain::endUnpacking() {
    unpackWindow_.hide();
    raise();
}

void TWndMain::beginConverting(std::string_view status) {
    setBusy(true);
    // This must follow setBusy, which clears the status.
    status_->setText(displayText(status));
    QApplication::processEvents();
}

void TWndMain::showProgress(int percent) {
    gauge_->setValue(percent);
    QApplication::processEvents();
}

void TWndMain::endConverting() {
    setBusy(false);
}

bool TWndMain::askForDisk(int number) {
    // Disks count from 1, so disk 2 and later ones get the other prompt.
    const Phrase prompt = number == 1 ? Phrase::InsertFirstDisk : Phrase::InsertNextDisk;
    return showMessage(phrase(prompt), phrase(Phrase::LoadData),
                       {MessageIcon::Information, MessageButtons::OkCancel}) == Answer::Ok;
}

}  // namespace morvalen::converter

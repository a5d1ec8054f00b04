/*
 * Shows the custom indices in a list and starts the dialogs that work on the chosen one. A command
 * takes the selected row as the position in program_.indices(), makes that index current where a
 * dialog will work on it, and runs the dialog. The editor and the transactions window then report
 * the earliest changed date, from which the index is recalculated with recalc_ as the notice.
 * runAuto() is the path without user commands: it drives the update dialog itself and returns its
 * outcome.
 */
#include "indexprog/ui/MainWindow.h"

#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>

#include "base/DirectoryPath.h"
#include "indexprog/core/IndexTexts.h"
#include "indexprog/ui/AboutBox.h"
#include "platform/Environment.h"
#include "platform/MessageSink.h"
#include "platform/Numbers.h"
#include "platform/Path.h"
#include "platform/Process.h"
#include "tools/common/Forms.h"

namespace morvalen::indexprog {
namespace {

constexpr std::string_view guideChapter = "docs/custom-indices.md";

}  // namespace

MainWindow::MainWindow(IndexProgram& program)
    : program_(program),
      recalc_(this),
      editor_(this, program.handle()),
      transactions_(this, program.handle()),
      update_(this, program.handle(), program.iniPath(), recalc_),
      values_(this, program.handle()),
      list_(new QListWidget),
      new_(new QPushButton(qt("&Ny..."))) {
    // CustomizeWindowHint turns off the default title bar controls, so the wanted ones are named
    // one by one; the maximise button is left out, in keeping with the fixed size set below.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    auto* layout = new QGridLayout(this);
    auto* label = new QLabel(qt("&Egna index:"));
    label->setBuddy(list_);
    layout->addWidget(label, 0, 0);
    list_->setMinimumSize(260, 240);
    layout->addWidget(list_, 1, 0, 9, 1);

    const struct {
        const char* caption;
        void (MainWindow::*command)();
        bool needsSelection;
    } commands[] = {
        {"&Redigera...", &MainWindow::editIndex, true},
        {"&Ta bort", &MainWindow::deleteIndex, true},
        {"Tr&ansaktioner...", &MainWindow::openTransactions, true},
        {"&Uppdatera...", &MainWindow::openUpdate, true},
        {"&Visa...", &MainWindow::openValues, true},
        {"&Hjälp"_1252, &MainWindow::openHelp, false},
    };
    layout->addWidget(new_, 1, 1);
    connect(new_, &QPushButton::clicked, this, &MainWindow::addIndex);
    // The six commands take rows 2 to 7, the stretch row 8 and the close button row 9, which is
    // where the list, spanning nine rows from row 1, ends. A new command needs a longer span.
    int row = 2;
    for (const auto& command : commands) {
        auto* button = new QPushButton(qt(command.caption));
        button->setMinimumWidth(button->sizeHint().width() + 16);
        connect(button, &QPushButton::clicked, this, command.command);
        layout->addWidget(button, row++, 1);
        if (command.needsSelection)
            needSelection_.push_back(button);
    }
    auto* close = new QPushButton(qt("&Stäng"_1252));
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    layout->setRowStretch(row++, 1);
    layout->addWidget(close, row, 1);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setCaption(*this, text(Text::Title));
    session_.FilterStart();
    // The editor passes the session on to its holding dialog, which keeps its address, so the
    // session has to live as long as the editor is used.
    editor_.SetSession(session_);

    connect(list_, &QListWidget::currentRowChanged, this, &MainWindow::updateButtons);
    connect(list_, &QListWidget::itemDoubleClicked, this, &MainWindow::editIndex);
    showIndices(0);
    adjustSize();
    tools::centreOnScreen(*this);
    (list_->count() > 0 ? static_cast<QWidget*>(list_) : new_)->setFocus();
}

// The list mirrors program_.indices() row for row, and the commands rely on that. The wanted row
// is cut to the last one: after deleting row 4 of five, min(4, 3) selects row 3. An empty list
// gives min(0, -1) = -1, which is no selection.
void MainWindow::showIndices(int selected) {
    list_->clear();
    for (const FondRec& index : program_.indices())
        list_->addItem(qt(index.Name()));
    list_->setCurrentRow(std::min(selected, list_->count() - 1));
    // Called explicitly because setCurrentRow() emits nothing when the row stays the same, as -1
    // does on an empty list.
    updateButtons();
}

int MainWindow::selected() const {
    return list_->currentRow();
}

void MainWindow::updateButtons() {
    for (QPushButton* button : needSelection_)
        button->setEnabled(selected() >= 0);
}

void MainWindow::addIndex() {
    if (!program_.canAddNew())
        return;
    if (editor_.run(FondRec(), program_.nextCodeIdx()) != QDialog::Accepted)
        return;
    if (const std::optional<std::size_t> added = program_.addNew(editor_.GetResult(), &recalc_))
        showIndices(static_cast<int>(*added));
}

void MainWindow::editIndex() {
    const int index = selected();
    if (index < 0)
        return;
    const auto position = static_cast<std::size_t>(index);
    program_.makeCurrent(position);
    if (editor_.run(program_.indices()[position], program_.nextCodeIdx()) == QDialog::Accepted &&
        program_.storeEdited(position, editor_.GetResult()))
        list_->item(index)->setText(qt(program_.indices()[position].Name()));
    // Asked whatever the dialog answered: a change reported after a cancelled edit still leads to
    // a recalculation, although the record itself is stored only on acceptance.
    if (const std::optional<TIndexDate> changed = editor_.GetEarliestChange())
        program_.recalculateFrom(position, *changed, &recalc_);
}

void MainWindow::deleteIndex() {
    const int index = selected();
    if (index >= 0 && program_.remove(static_cast<std::size_t>(index)))
        showIndices(index);
}

void MainWindow::openTransactions() {
    const int index = selected();
    if (index < 0)
        return;
    const auto position = static_cast<std::size_t>(index);
    program_.makeCurrent(position);
    transactions_.run(program_.indices()[position].Name());
    if (const std::optional<TIndexDate> changed = transactions_.GetEarliestChange())
        program_.recalculateFrom(position, *changed, &recalc_);
}

void MainWindow::openUpdate() {
    const int index = selected();
    if (index < 0)
        return;
    program_.makeCurrent(static_cast<std::size_t>(index));
    update_.setup(program_.indices()[static_cast<std::size_t>(index)], false);
    update_.exec();
}

void MainWindow::openValues() {
    const int index = selected();
    if (index < 0)
        return;
    program_.makeCurrent(static_cast<std::size_t>(index));
    values_.run(program_.indices()[static_cast<std::size_t>(index)].Name());
}

void MainWindow::openHelp() {
    const std::string file = findProgramFile(guideChapter);
    if (file.empty()) {
        showMessage(
            text(Text::FileMissing) + path::join(programFolder(), guideChapter) + text(Text::FileMissingEnd),
            text(Text::Title), {MessageIcon::Information});
        return;
    }
    // The desktop may find no viewer for the guide, which it tells only when its opener ends.
    const auto failed = [file] {
        showMessage(formatText(text(Text::CannotOpen), file), text(Text::Title), {MessageIcon::Information});
    };
    // A refusal at once is told by the same callback. It holds its own copy of file, as it may run
    // after this method has returned.
    if (!openWithDesktop(file, failed))
        failed();
}

// With no indices there is nothing to update, which counts as success. The dialog is shown with
// show() rather than exec(), so that update() can be called from here without waiting for the
// user.
bool MainWindow::runAuto() {
    if (program_.indices().empty())
        return true;
    program_.makeCurrent(0);
    update_.setup(program_.indices().front(), true);
    update_.show();
    const bool updated = update_.update() == UpdateOutcome::Updated;
    update_.hide();
    return updated;
}

void MainWindow::mousePressEvent(QMouseEvent* event) {
    const Qt::MouseButtons both = Qt::LeftButton | Qt::RightButton;
    // buttons() includes the button just pressed, so the second of the two presses opens the box.
    // The modifiers must match exactly; Alt held as well prevents it.
    if (event->modifiers() == (Qt::ShiftModifier | Qt::ControlModifier) && (event->buttons() & both) == both)
        AboutBox(this).exec();
    QWidget::mousePressEvent(event);
}

}  // namespace morvalen::indexprog

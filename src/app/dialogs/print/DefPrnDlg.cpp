/*
 * Shows the printers in a list and passes a new choice to the `WinPrinter` at once, so there is
 * nothing to confirm at the end. The list callbacks all lead to `choose`, and both that and the
 * setup button go through `markUsed`, which decides the result.
 */
#include "app/dialogs/print/DefPrnDlg.h"

#include "app/dialogs/print/PrintTexts.h"
#include "app/dialogs/print/WinPrinter.h"

namespace morvalen {
namespace {

using Id = DefPrnDlg::Id;

DialogTemplate chooserTemplate() {
    using namespace dlg;
    return {"Utskriftsalternativ",
            Column{Row{label("Skrivare:"), textBox(Id::Current).literal().chars(30).grow()},
                   listBox(Id::Printers).chars(40).lines(8),
                   buttonRow({pushButton(Id::Setup, "&Setup..."), cancelButton()})}};
}

}  // namespace

DefPrnDlg::DefPrnDlg(VWindow* parent, std::vector<std::string> names, WinPrinter& printer)
    : VDialog(chooserTemplate(), parent), printer_(printer), names_(std::move(names)) {
    current_.setText(printer_.getDeviceName());
    printers_.setItems(names_);
    // The index stays -1 when the current printer is not among the names.
    for (std::size_t i = 0; i < names_.size(); ++i)
        if (names_[i] == printer_.getDeviceName())
            currentIndex_ = static_cast<int>(i);
    if (currentIndex_ >= 0)
        printers_.selectIndex(currentIndex_);
    printers_.setCallbacks([this](int index) { choose(index); }, [this](int index) { choose(index); });
    // A click on the printer already chosen is a use of the list too.
    printers_.setClickCallback([this](int index) { choose(index); });
    setup_.setCallback([this](VButton&) {
        markUsed();
        printer_.pageSetupDialog();
    });
}

// The button carries `cancelId`, but after the first use closing takes nothing back, so its
// caption changes.
void DefPrnDlg::markUsed() {
    if (!used_)
        close_.setText(text(Text::CloseButton));
    used_ = true;
}

void DefPrnDlg::choose(int index) {
    markUsed();
    // One click may arrive through several callbacks; the printer is selected only the first time.
    if (index < 0 || index >= static_cast<int>(names_.size()) || index == currentIndex_)
        return;
    currentIndex_ = index;
    printer_.selectPrinter(names_[static_cast<std::size_t>(index)]);
    current_.setText(names_[static_cast<std::size_t>(index)]);
}

int runDefPrnDlg(VWindow* parent, std::vector<std::string> names, WinPrinter& printer) {
    DefPrnDlg dialog(parent, std::move(names), printer);
    dialog.runModal();
    return dialog.result();
}

}  // namespace morvalen

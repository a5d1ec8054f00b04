/*
 * Shows the box of a running job and keeps two flags for the whole program. The constructor clears
 * the abort flag and hooks abortProc() into the device; cancelling or closing the box only sets
 * the flag, and the job learns of it at the next check. The destructor puts both flags back.
 */
#include "app/dialogs/print/VPrintAbort.h"

#include "app/dialogs/print/PrintTexts.h"
#include "foundation/ui/draw/VPrinter.h"
#include "foundation/ui/window/VNotifier.h"

namespace morvalen {
namespace {

// Only the thread of the windows touches these.
bool aborted = true;
bool active = false;

DialogTemplate abortTemplate() {
    using namespace dlg;
    return {"Skriver", Column{textBox(VPrintAbort::Id::Text).centred().literal().chars(34).lines(3),
                              Row{stretch(), cancelButton(), stretch()}}};
}

}  // namespace

bool printAborted() {
    return aborted;
}

bool printingActive() {
    return active;
}

VPrintAbort::VPrintAbort(std::string_view title, VPrinter& device, VWindow* parent)
    : VDialog(abortTemplate(), parent) {
    if (!title.empty())
        setTitle(title);
    text_.setText("");
    aborted = false;
    show();
    cancel_.takeFocus();
    if (device.canvas()) {
        active = true;
        device.setAbortCheck(&VPrintAbort::abortProc);
    }
}

VPrintAbort::~VPrintAbort() {
    aborted = true;
    active = false;
}

void VPrintAbort::setText(std::string_view text) {
    text_.setText(text);
}

bool VPrintAbort::abortProc() {
    if (aborted)
        return false;
    VNotifier::instance().processPending();
    // Read again, because a click on cancel may have been handled in the call above.
    return !aborted;
}

bool VPrintAbort::closeRequested() {
    cancelClicked();
    return true;
}

void VPrintAbort::cancelClicked() {
    setTitle(text(Text::Aborting));
    aborted = true;
}

}  // namespace morvalen

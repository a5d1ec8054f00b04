/*
 * Keeps the function, presentation and compile-error windows in one set of pointers and routes
 * their making, toggling, filling, saving and restoring through it. A null slot means that the
 * window does not exist, so a slot is tested before use and `makeShared` fills it on demand. New
 * errors go through `showCompileErrors`, which merges or replaces them depending on whether a
 * `CompileErrorsKept` is alive. Windows restored before the frame is on the screen are hidden and
 * put on a waiting list, which `showWaitingModelDialogs` later empties.
 */
#include "app/workspace/modellang/ModelLanguageWindows.h"

#include <cstring>
#include <utility>
#include <vector>

#include "app/dialogs/frame/DocumentFrame.h"
#include "app/workspace/modellang/XCompileErrorDialog.h"
#include "app/workspace/modellang/XFunctionDialog.h"
#include "app/workspace/modellang/XPresentationDialog.h"
#include "app/workspace/presedit/PresEditors.h"
#include "app/workspace/presedit/XPresEditDialog.h"
#include "foundation/core/ParameterBlock.h"

namespace morvalen {
namespace {

/// The frame owns the windows, so they go with it at the latest; these turn null then.
struct SharedWindows {
    WindowPointer<XFunctionDialog> functions;
    WindowPointer<XPresentationDialog> presentations;
    WindowPointer<XCompileErrorDialog> errors;
    /// Those that a workspace showed before the frame was on the screen.
    std::vector<WindowPointer<VWindow>> waiting;
    /// The number of `CompileErrorsKept` alive, and whether errors were listed since the first began.
    int keepers = 0;
    bool listedWhileKept = false;
};

// Built on the first call, so the slots depend on no order among global objects.
SharedWindows& shared() {
    static SharedWindows windows;
    return windows;
}

// A live keeper alone is not enough: until errors are listed under it, the older ones may still be
// cleared or replaced.
bool keepsListedErrors() {
    return shared().keepers > 0 && shared().listedWhileKept;
}

// Compares the library too, and exactly, so equal function names in two libraries stay apart.
bool isOfSameFunction(const FXError& one, const FXError& other) {
    return std::strcmp(one._szFunctionName, other._szFunctionName) == 0 &&
           std::strcmp(one._szLibraryName, other._szLibraryName) == 0;
}

// The arguments follow the frame into the dialog's constructor. The slot is set only after that
// returns, so code running within the constructor still finds it null.
template <class Dialog, class... Arguments>
Dialog& makeShared(WindowPointer<Dialog>& slot, Arguments&&... arguments) {
    DocumentFrame& frame = documentFrame();
    Dialog& dialog = frame.make<Dialog>(frame, std::forward<Arguments>(arguments)...);
    slot = &dialog;
    // Closing all windows hides it with the documents.
    frame.addToolDialog(dialog);
    return dialog;
}

template <class Dialog>
void toggle(WindowPointer<Dialog>& slot) {
    if (!slot) {
        // For `XFunctionDialog` the `false` is its `hidden` argument, so the constructor shows it;
        // the return keeps the toggle below from hiding it again.
        makeShared(slot, false);
        return;
    }
    slot->show(!slot->isShown());
    if (slot->isShown())
        slot->takeFocus();
}

// A stored block makes the window if need be, hidden at first, and leaves the rest to
// `restoreState`. Without a block an existing window is hidden, but none is made.
template <class Dialog>
void restore(WindowPointer<Dialog>& slot, const ParameterBlock& states, const char* key) {
    if (const ParameterBlock* block = states.block(key)) {
        Dialog& dialog = slot ? *slot : makeShared(slot, true);
        dialog.restoreState(*block);
    } else if (slot) {
        slot->hide();
    }
}

}  // namespace

XFunctionDialog* functionDialog() {
    return shared().functions.get();
}

XPresentationDialog* presentationDialog() {
    return shared().presentations.get();
}

XCompileErrorDialog* compileErrorWindow() {
    return shared().errors.get();
}

void showFunctionDialog(VWindow& /*owner*/) {
    toggle(shared().functions);
}

void showPresentationDialog(VWindow& /*owner*/) {
    toggle(shared().presentations);
}

bool isFunctionDialogShown() {
    return shared().functions && shared().functions->isShown();
}

bool isPresentationDialogShown() {
    return shared().presentations && shared().presentations->isShown();
}

void refreshFunctionDialog() {
    if (XFunctionDialog* dialog = functionDialog())
        dialog->refresh();
}

void showCompileErrors(std::span<const FXError> errors, bool append) {
    SharedWindows& windows = shared();
    // Read before the flag is set: the first list under a keeper takes the ordinary path below and
    // honours `append`; only later ones are merged.
    const bool keptBefore = keepsListedErrors();
    if (windows.keepers > 0)
        windows.listedWhileKept = true;
    if (keptBefore && windows.errors && !errors.empty()) {
        // Each function's errors once, however many of the windows use it.
        std::vector<FXError> listed = windows.errors->errors();
        // Drops the old errors of the function that the first new error names. With errors of A
        // and B listed, fresh ones of A give B, then A. The span is expected to hold one
        // function's errors.
        std::erase_if(listed, [&](const FXError& error) { return isOfSameFunction(error, errors.front()); });
        listed.insert(listed.end(), errors.begin(), errors.end());
        windows.errors->fillCompileErrors(listed, false);
        return;
    }
    // A window made here starts empty, so `append` makes no difference to it.
    if (XCompileErrorDialog* window = compileErrorWindow())
        window->fillCompileErrors(errors, append);
    else
        makeShared(shared().errors, std::vector<FXError>(errors.begin(), errors.end()), false);
}

void clearCompileErrors(bool afterRun) {
    if (keepsListedErrors())
        return;
    XCompileErrorDialog* window = compileErrorWindow();
    // A missing window is not made just to be cleared. The flag is handed on as the mode that the
    // emptied window is left in.
    if (window && (!afterRun || window->isRunTimeMode()))
        window->clearCompileErrors(afterRun);
}

CompileErrorsKept::CompileErrorsKept() {
    // Keepers nest: only the one that raises the count from 0 resets the flag, so an inner one
    // does not forget errors listed under an outer one.
    if (shared().keepers++ == 0)
        shared().listedWhileKept = false;
}

CompileErrorsKept::~CompileErrorsKept() {
    SharedWindows& windows = shared();
    // The count falls in any case, but the flag is taken and reset only when it reaches 0. With
    // two keepers, the first destructor stops at 1 and leaves the flag for the second.
    if (--windows.keepers > 0 || !std::exchange(windows.listedWhileKept, false) || !windows.errors)
        return;
    // Listed behind the splash, before the frame showed: shown now, it would lie behind the frame.
    if (windows.errors->isShown() && !documentFrame().isShown())
        waitForFrame(*windows.errors);
}

void destroyModelLanguageGlobals() {
    SharedWindows& windows = shared();
    // Deleting null does nothing, so a window that was never made needs no test.
    delete windows.functions.get();
    delete windows.errors.get();
    delete windows.presentations.get();
}

void saveModelDialogStates(ParameterBlock& block) {
    SharedWindows& windows = shared();
    // A window that exists but is hidden writes its block too; one never made writes none, and so
    // stays unmade on restoring.
    if (windows.functions)
        windows.functions->saveState(block.ensureBlock("FuncDlg"));
    if (windows.presentations)
        windows.presentations->saveState(block.ensureBlock("PresDlg"));
    if (windows.errors)
        windows.errors->saveState(block.ensureBlock("ComErr"));
    savePresEditorStates(block);
}

void closeModelLanguageDialogs() {
    SharedWindows& windows = shared();
    for (VWindow* window :
         {static_cast<VWindow*>(windows.functions.get()), static_cast<VWindow*>(windows.presentations.get()),
          static_cast<VWindow*>(windows.errors.get())})
        if (window)
            window->hide();
    closePresEditors();
}

void restoreModelDialogStates(const ParameterBlock& block, bool onScreen) {
    SharedWindows& windows = shared();
    restore(windows.functions, block, "FuncDlg");
    restore(windows.presentations, block, "PresDlg");
    if (const ParameterBlock* errors = block.block("ComErr")) {
        XCompileErrorDialog& window =
            windows.errors ? *windows.errors : makeShared(windows.errors, std::vector<FXError>(), true);
        // Errors listed while the workspace opens must survive its stored state, so only the place
        // is applied then.
        if (keepsListedErrors())
            window.restorePlace(*errors);
        else
            window.restoreState(*errors);
    } else if (windows.errors && !keepsListedErrors()) {
        windows.errors->hide();
    }
    const std::vector<XPresEditDialog*> editors = restorePresEditorStates(block);
    if (onScreen)
        return;
    for (XPresEditDialog* editor : editors)
        waitForFrame(*editor);
    for (VWindow* window :
         {static_cast<VWindow*>(windows.functions.get()), static_cast<VWindow*>(windows.presentations.get()),
          static_cast<VWindow*>(windows.errors.get())}) {
        // One that is hidden must not wait, or showing the waiting ones would bring it up.
        if (window && window->isShown())
            waitForFrame(*window);
    }
}

void waitForFrame(VWindow& window) {
    window.hide();
    shared().waiting.emplace_back(&window);
}

void showWaitingModelDialogs() {
    // The list is emptied before the first window is shown, so one that starts to wait meanwhile
    // goes into a fresh list and does not disturb the loop. Windows destroyed while waiting are
    // skipped.
    for (const WindowPointer<VWindow>& window : std::exchange(shared().waiting, {}))
        if (window)
            window->show();
}

}  // namespace morvalen

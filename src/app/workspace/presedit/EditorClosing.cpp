// How the presentation editor hands its work back: OK and Cancel of a modal editor; loading, saving, testing
// and closing a modeless one, which asks before it throws changes away; and the notices of other dialogs.
#include "app/host/AppContext.h"
#include "app/host/FrameHost.h"
#include "app/host/Messages.h"
#include "app/workspace/PresBag.h"
#include "app/workspace/modellang/ModelLanguageWindows.h"
#include "app/workspace/modellang/XModLangEditor.h"
#include "app/workspace/modellang/XPresentationDialog.h"
#include "app/workspace/presedit/PresEditTexts.h"
#include "app/workspace/presedit/XPresEditDialog.h"
#include "app/workspace/presedit/XSavePresDialog.h"
#include "platform/TextCase.h"

namespace morvalen {

// Sets the state that hasChanges compares with. It is renewed after loading and saving.
void XPresEditDialog::takeSnapshot() {
    snapshot_ = presentation_->serialize(false);
}

// Not a plain query: on the call page it first takes over the period, so that an entry still
// pending there counts as a change. Without a snapshot the presentation counts as changed.
bool XPresEditDialog::hasChanges() {
    if (page_ == CallPage)
        syncPeriod(true);
    return !snapshot_ || !presentation_->sameAs(*snapshot_);
}

void XPresEditDialog::endModal() {
    if (modal_) {
        if (page_ == CallPage)
            syncPeriod(true);
        VDialog::endModal();
        return;
    }
    if (page_ == CallPage)
        syncPeriod(true);
    // A modeless editor owns itself, so no member may be used after this line.
    delete this;
}

bool XPresEditDialog::closeRequested() {
    // The editor may already be deleted when cancel returns, so nothing of it is used here
    // afterwards.
    cancel(true);
    return true;
}

// Returns false only when the user chose to keep editing. After true, a modeless editor no longer
// exists and the caller must drop its pointer. With ask false, changes are thrown away without a
// question.
bool XPresEditDialog::cancel(bool ask) {
    if (modal_) {
        VDialog::cancelModal();
        return true;
    }
    if (ask && presentation_ && hasChanges()) {
        const Answer answer = askYesNo(Text::PeAskSave, Text::PeCaption, true);
        if (answer == Answer::Cancel)
            return false;
        // The editor closes after Yes even when the save dialog is cancelled.
        if (answer == Answer::Yes)
            savePresentation();
    }
    delete this;
    return true;
}

bool XPresEditDialog::savePresentation() {
    if (page_ == CallPage)
        syncPeriod(true);
    // Copies, because the dialog can change the category and name in the presentation, and the
    // comparison below needs the old ones.
    const std::string oldLibrary = presentation_->category;
    const std::string oldName = presentation_->name;
    std::string library = oldLibrary;
    std::string name = oldName;
    XSavePresDialog dialog(this, presentation_, true, library, name);
    if (!dialog.runModal())
        return false;
    updateTitle();
    // Lists are told only if the category or name changed by more than letter case.
    if (!equalNoCase(oldLibrary, presentation_->category) || !equalNoCase(oldName, presentation_->name)) {
        if (XPresentationDialog* list = presentationDialog())
            list->refresh();
        appContext().frame().presentationListChanged(library, false);
    }
    // From here on hasChanges compares with the saved state, so closing does not ask again.
    takeSnapshot();
    if (page_ == SettingsPage)
        updateControls();
    return true;
}

void XPresEditDialog::loadPresentation() {
    if (presentation_ && hasChanges()) {
        const Answer answer = askYesNo(Text::PeAskSave, Text::PeCaption, true);
        if (answer == Answer::Cancel)
            return;
        if (answer == Answer::Yes)
            savePresentation();
    }
    std::string library = presentation_->category;
    std::string name = presentation_->name;
    // Both editors are looked up by the old presentation, so this has to happen before the dialog
    // can replace it.
    const WindowPointer<XModLangEditor> help(XModLangEditor::helpEditorOf(*presentation_));
    const WindowPointer<XModLangEditor> function(XModLangEditor::functionEditorOf(*presentation_));
    XSavePresDialog dialog(this, presentation_, false, library, name);
    if (!dialog.runModal())
        return;
    // The old presentation's help text goes with it, and its function's Run builds one afresh.
    if (help)
        VView::closeView(help);
    if (function)
        function->forgetPresentation();
    // The candidates were built from the old presentation and are built anew for the loaded one.
    candidates_ = std::make_unique<XColumnList>(*presentation_);
    takeSnapshot();
    fillObjectVariables();
    updateTitle();
    const int page = page_;
    showPage(page, true);
    // With page_ at NoPage, the second showPage cannot take the page for the one already shown.
    page_ = NoPage;
    showPage(page);
}

void XPresEditDialog::testPresentation() {
    if (page_ == CallPage)
        syncPeriod(true);
    // Only the table page with at least one column opens a table; any other page, or a table
    // without columns, opens a chart.
    const bool asTable = page_ == TablePage && !presentation_->columns.isEmpty();
    runPresentation(*presentation_, {.mode = asTable ? OpenMode::OneTable : OpenMode::OneChart}, false,
                    false);
}

void XPresEditDialog::presentationDeleted(std::string_view category, std::optional<std::string_view> name) {
    // Without a name the whole category is meant. The editor stays open with its contents, but the
    // presentation loses its category and name.
    if (presentation_->category != category || (name && presentation_->name != *name))
        return;
    presentation_->category.clear();
    presentation_->name.clear();
    updateTitle();
    reshowPage();
}

void XPresEditDialog::callNamesChanged(std::string_view library, std::optional<std::string_view> function,
                                       std::optional<std::string_view> newLibrary,
                                       std::optional<std::string_view> newFunction) {
    XFunctionCall& call = presentation_->call;
    // Without a function every call into the library matches, as when a library is renamed. Only
    // the names given anew are replaced; the others stay.
    if (call.libraryName != library || (function && call.functionName != *function))
        return;
    if (newFunction)
        call.functionName = *newFunction;
    if (newLibrary)
        call.libraryName = *newLibrary;
    updateTitle();
    reshowPage();
}

// Asks for each changed editor in turn and stops at the first Cancel. Editors saved before that
// stay saved, and none is closed here.
bool presEditorsMayQuit() {
    for (XPresEditDialog* editor : openPresEditors()) {
        if (!editor->presentation() || !editor->hasChanges())
            continue;
        const Answer answer = askYesNo(Text::PeAskSave, Text::PeCaption, true);
        if (answer == Answer::Cancel)
            return false;
        if (answer == Answer::Yes)
            editor->savePresentation();
    }
    return true;
}

void closePresEditors() {
    // No question is asked, so any unsaved changes are lost; presEditorsMayQuit is the place that
    // asks.
    for (XPresEditDialog* editor : openPresEditors())
        editor->cancel(false);
}

}  // namespace morvalen

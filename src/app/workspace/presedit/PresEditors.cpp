/*
 * Opens presentation editors, saves and restores the set of open ones, and passes on news about
 * functions and presentations. A presentation already being edited gets its editor brought to the
 * front; otherwise it is loaded and checked against its function before an editor is made. The
 * notices go through the open editors, which then rename, clear or close themselves.
 */
#include "app/workspace/presedit/PresEditors.h"

#include "app/host/Messages.h"
#include "app/models/functions/FunctionOperations.h"
#include "app/models/library/XPresentationFile.h"
#include "app/workspace/presedit/PresEditTexts.h"
#include "app/workspace/presedit/XPresEditDialog.h"
#include "foundation/core/ParameterBlock.h"
#include "platform/Numbers.h"

namespace morvalen {
namespace {

/// Whether the presentation may open: it suits its function, or the user had it adapted.
bool fitsItsFunction(XPresentation& presentation) {
    const XFunctionCall& call = presentation.call;
    const FunctionUse use(call.libraryName, call.functionName, Feedback::Messages);
    // A function that cannot be opened does not keep the editor from opening, as there is nothing
    // to compare with.
    if (!use)
        return true;
    std::vector<FunctionParameter> parameters;
    FXError error{};
    // If the parameters cannot be read, the function is compiled. When that fails too, the
    // presentation opens unchecked.
    if (readFunctionParameters(use.handle(), parameters, error) != BindResult::Ok &&
        !compileModelFunction(use.handle(), std::nullopt, ErrorListing::Replace, Feedback::Messages))
        return true;
    // The first call, with false, only asks whether the two match; the call with true adapts the
    // presentation and is reached only after the user's OK.
    if (presentation.matchesFunction(use.handle(), false))
        return true;
    const std::string caption = formatPresentationTitle(presentation.name, presentation.category);
    const std::string question = formatText(text(Text::PeCallChanged), call.functionName, call.libraryName);
    if (showFrameMessage(question, caption, {MessageIcon::Question, MessageButtons::OkCancel}) != Answer::Ok)
        return false;
    if (presentation.matchesFunction(use.handle(), true))
        return true;
    showMessageText(text(Text::PeAdaptFailed), caption);
    return false;
}

}  // namespace

bool openPresentationEditor(std::string_view category, std::string_view name, VWindow* /*owner*/) {
    if (XPresEditDialog* open = findOpenPresEditor(category, name)) {
        open->show();
        open->bringToTop();
        open->takeFocus();
        return true;
    }
    std::shared_ptr<XPresentation> presentation =
        XPresentationFile::instance().loadPresentation(category, name, Feedback::Messages);
    if (!presentation || !fitsItsFunction(*presentation))
        return false;
    return openPresEditor(std::move(presentation)) != nullptr;
}

XPresEditDialog* openPresEditor(std::shared_ptr<XPresentation> presentation) {
    // The WindowPointer notices if the editor closes while it is being set up, so the caller gets
    // null and not a dangling pointer.
    const WindowPointer editor(new XPresEditDialog(std::move(presentation)));
    return editor.get();
}

void savePresEditorStates(ParameterBlock& block) {
    int number = 0;
    for (const XPresEditDialog* editor : openPresEditors()) {
        ParameterBlock state;
        // The number rises only for an editor that saved something, so the keys have no gaps. If
        // the second of three saves nothing, the keys are p0 and p1; restoring stops at the first
        // missing key.
        if (editor->saveState(state))
            block.setBlock(formatText("p%d", number++), std::move(state));
    }
}

std::vector<XPresEditDialog*> restorePresEditorStates(const ParameterBlock& block) {
    std::vector<XPresEditDialog*> opened;
    for (int number = 0;; ++number) {
        const ParameterBlock* state = block.block(formatText("p%d", number));
        if (!state)
            return opened;
        // One whose presentation is gone closes at once.
        const WindowPointer editor(new XPresEditDialog(*state));
        if (editor)
            opened.push_back(editor.get());
    }
}

void notifyPresentationEditors(std::string_view library, std::optional<std::string_view> function,
                               std::optional<std::string_view> newLibrary,
                               std::optional<std::string_view> newFunction) {
    for (XPresEditDialog* editor : openPresEditors()) {
        // A new library name means a renaming, which the editors follow. Without one, each editor
        // that calls exactly this function is closed without a question, and if no function is
        // given none is closed.
        if (newLibrary) {
            editor->callNamesChanged(library, function, newLibrary, newFunction);
            continue;
        }
        const XFunctionCall& call = editor->presentation()->call;
        if (call.libraryName == library && function && call.functionName == *function)
            editor->cancel(false);
    }
}

void notifyPresentationDeleted(std::string_view category, std::optional<std::string_view> name) {
    for (XPresEditDialog* editor : openPresEditors())
        editor->presentationDeleted(category, name);
}

}  // namespace morvalen

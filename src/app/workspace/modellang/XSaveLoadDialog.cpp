/*
 * Runs the modal dialog that asks for a function's library and name, and creates what the
 * confirmed pair lacks before it closes. Confirming goes through endModal, which reads both
 * controls and hands them to acceptPair; only an accepted pair replaces the one that the dialog
 * was opened with. askFunctionName wraps the exchange and changes the caller's strings only after
 * a confirmed run.
 */
#include "app/workspace/modellang/XSaveLoadDialog.h"

#include "app/host/Messages.h"
#include "app/models/functions/FunctionOperations.h"
#include "app/workspace/modellang/DialogLists.h"
#include "app/workspace/modellang/ModelLanguageTexts.h"
#include "modellang/api/Formix.h"
#include "modellang/api/Messages.h"

namespace morvalen {
namespace {

using modellang::Message;

DialogTemplate saveFunctionTemplate() {
    using namespace dlg;
    return {Text::SaveFunctionTitle,
            Column{Form{{"Bibliotek:", comboBox(XSaveLoadDialog::libraryId).sorted().chars(24)},
                        {"Namn:", editLine(XSaveLoadDialog::nameId).chars(24)}},
                   okCancelButtons()}};
}

}  // namespace

XSaveLoadDialog::XSaveLoadDialog(VWindow* owner, std::string function, std::string library)
    : VDialog(saveFunctionTemplate(), owner), function_(std::move(function)), library_(std::move(library)) {
    libraries_.setItems(functionLibraryNames(true));
    const int given = libraries_.findExact(library_);
    if (libraries_.count() > 0)
        libraries_.selectIndex(given >= 0 && libraries_.itemText(given) == library_ ? given : 0);
}

void XSaveLoadDialog::endModal() {
    const std::string library = libraries_.getText();
    const std::string function = name_.getText();
    if (library.empty() || function.empty()) {
        showMessage(Text::LangInvalidName);
        return;
    }
    if (!acceptPair(library, function))
        return;
    // acceptPair compares with the opening pair in these two fields, so they may change only after
    // it has agreed.
    library_ = library;
    function_ = function;
    VDialog::endModal();
}

bool XSaveLoadDialog::acceptPair(const std::string& library, const std::string& function) {
    FXError error{};
    const FunctionUse existing(FXGetFun(library.c_str(), function.c_str(), &error));
    if (existing) {
        // Saving onto the function itself.
        if (library == library_ && function == function_)
            return true;
        showMessage(Text::FunctionExists);
        return false;
    }
    // The function is created only once its library has been; a failure of either refuses the
    // pair.
    if (reports(error, Message::NoSuchLibrary))
        return createFunctionLibrary(library, Feedback::Messages) &&
               createModelFunction(library, function, false, Feedback::Messages);
    if (reports(error, Message::NoSuchFunction))
        return createModelFunction(library, function, false, Feedback::Messages);
    if (reports(error, Message::InvalidLibraryName) || reports(error, Message::InvalidFunctionName))
        showMessageText(error._szText);
    else
        reportModelError(error, Feedback::Messages);
    return false;
}

bool askFunctionName(VWindow* owner, std::string& function, std::string& library) {
    XSaveLoadDialog dialog(owner, function, library);
    if (!dialog.runModal())
        return false;
    function = dialog.function();
    library = dialog.library();
    return true;
}

}  // namespace morvalen

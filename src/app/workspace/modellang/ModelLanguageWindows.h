// The model-language windows that the program keeps once per run: the function-library dialog, the
// presentation dialog and the compile-error window. Each is made on first use and lives until the frame
// ends; closing one only hides it, and so does closing all windows.
#pragma once

#include <span>

#include "modellang/api/FXTypes.h"

namespace morvalen {

class ParameterBlock;
class VWindow;
class XCompileErrorDialog;
class XFunctionDialog;
class XPresentationDialog;

/// Null until the first need.
[[nodiscard]] XFunctionDialog* functionDialog();
[[nodiscard]] XPresentationDialog* presentationDialog();
[[nodiscard]] XCompileErrorDialog* compileErrorWindow();

/// Make the dialog on first use; then a hidden one is shown, a shown one hidden.
void showFunctionDialog(VWindow& owner);
void showPresentationDialog(VWindow& owner);
[[nodiscard]] bool isFunctionDialogShown();
[[nodiscard]] bool isPresentationDialogShown();
/// After a function was saved under another name.
void refreshFunctionDialog();

/// Lists the errors of a compile, making the window if need be.
void showCompileErrors(std::span<const FXError> errors, bool append);
/// A good compile clears the window in compile mode; a good run (`afterRun`) clears only one that lists
/// run-time errors, so that compile errors outlive the charts that compute meanwhile.
void clearCompileErrors(bool afterRun);

/// While one lives, the compile errors that are listed stay in view: later ones are added to them, and
/// neither a good compile nor a restored window state empties or hides the window. A workspace keeps them
/// while it opens its windows, so that each one left out because its function no longer compiles says why.
class CompileErrorsKept {
public:
    CompileErrorsKept();
    ~CompileErrorsKept();
    CompileErrorsKept(const CompileErrorsKept&) = delete;
    CompileErrorsKept& operator=(const CompileErrorsKept&) = delete;
};

/// At the frame's end.
void destroyModelLanguageGlobals();
/// Hides the three shared windows and closes every presentation editor without asking, as closing all windows
/// and loading a workspace do.
void closeModelLanguageDialogs();

/// The "ModLang" block of a workspace. Without `onScreen`, while the frame is not yet shown, the windows wait
/// hidden for `showWaitingModelDialogs`.
void saveModelDialogStates(ParameterBlock& block);
void restoreModelDialogStates(const ParameterBlock& block, bool onScreen = true);
void showWaitingModelDialogs();
/// Makes a window that opens while the frame is not yet shown wait hidden for it, as the restored ones do;
/// shown before its owner, it would lie behind it.
void waitForFrame(VWindow& window);

}  // namespace morvalen

// The one window of the program run that lists the errors of the last compile, or of the last run, and leads
// from each to its place in the source.
#pragma once

#include <span>
#include <vector>

#include "foundation/ui/controls/VListBox.h"
#include "foundation/ui/dialog/VDialog.h"
#include "modellang/api/FXTypes.h"

namespace morvalen {

class ParameterBlock;

/// Closing only hides it.
class XCompileErrorDialog : public VDialog {
public:
    V_CLASS(XCompileErrorDialog, VDialog);

    /// Shown at once unless `restoring`.
    XCompileErrorDialog(VWindow& parent, std::vector<FXError> errors, bool restoring);

    /// Run-time mode ends; with `append` the errors follow those listed. Shows the window.
    void fillCompileErrors(std::span<const FXError> errors, bool append);
    /// Empties the list; `runTime` names the errors that the next fill would replace.
    void clearCompileErrors(bool runTime);
    [[nodiscard]] bool isRunTimeMode() const { return runTime_; }
    [[nodiscard]] const std::vector<FXError>& errors() const { return errors_; }
    [[nodiscard]] VListBox& list() { return list_; }

    /// Puts the source of the error on the screen with the error selected; -1 is the list's current line.
    /// Without an explicit line an editor is opened when the function has none.
    void gotoError(int index);

    void saveState(ParameterBlock& block) const;
    void restoreState(const ParameterBlock& block);
    /// Only the frame of a stored state: the errors listed stay, and so does the window, in view.
    void restorePlace(const ParameterBlock& block);

    bool resized(int width, int height) override;
    bool defaultAction() override { return false; }

private:
    /// A click goes to the error also on the line that is selected already.
    class ErrorList : public VListBox {
    public:
        explicit ErrorList(XCompileErrorDialog& window) : window_(window) {}
        bool leftButtonUp(int x, int y) override;

    private:
        XCompileErrorDialog& window_;
    };

    void fillList();
    void setTitleFor(int index);

    std::vector<FXError> errors_;
    bool runTime_ = false;
    ErrorList list_{*this};
};

/// " 3,12: text"
[[nodiscard]] std::string compileErrorLine(const FXError& error);

}  // namespace morvalen

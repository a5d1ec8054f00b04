// Asks for the library and the name under which a function is to be stored, and makes sure they exist.
#pragma once

#include <string>

#include "foundation/ui/controls/VEditBox.h"
#include "foundation/ui/controls/VListBox.h"
#include "foundation/ui/dialog/VDialog.h"

namespace morvalen {

class XSaveLoadDialog : public VDialog {
public:
    V_CLASS(XSaveLoadDialog, VDialog);

    static constexpr ControlId libraryId = 100;
    static constexpr ControlId nameId = 102;

    /// Offers the writable libraries, `library` chosen.
    XSaveLoadDialog(VWindow* owner, std::string function, std::string library);

    /// The pair that the user confirmed: an existing library, and either a new function or the given one.
    [[nodiscard]] const std::string& function() const { return function_; }
    [[nodiscard]] const std::string& library() const { return library_; }

    /// A refusal keeps the dialog open with the user's input.
    void endModal() override;
    /// The name is typed first.
    bool takeFocus() override { return name_.takeFocus(); }

private:
    [[nodiscard]] bool acceptPair(const std::string& library, const std::string& function);

    std::string function_;
    std::string library_;
    VComboBox libraries_{libraryId, this};
    VEditLine name_{nameId, this};
};

/// True when the user confirmed a pair; both strings then hold it.
bool askFunctionName(VWindow* owner, std::string& function, std::string& library);

}  // namespace morvalen

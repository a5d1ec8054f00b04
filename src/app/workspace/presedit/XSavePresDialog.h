// The small dialog in which the presentation editor names the library and the presentation that it saves
// ("Spara presentation") or loads ("Ladda presentation").
#pragma once

#include <memory>
#include <string>

#include "app/models/presentation/XPresentation.h"
#include "foundation/ui/controls/VListBox.h"
#include "foundation/ui/dialog/VDialog.h"

namespace morvalen {

class XPresEditDialog;

class XSavePresDialog : public VDialog {
public:
    V_CLASS(XSavePresDialog, VDialog);

    // clang-format off
    enum Id : int { SaveLibrary = 100, SaveName = 101, LoadLibrary = 200, LoadName = 201 };
    // clang-format on

    /// Saves `presentation`, or replaces it by the one loaded. `library` and `name` are the first values,
    /// and receive the chosen ones. The editor that asks is not counted among the editors that hold a name.
    XSavePresDialog(XPresEditDialog* editor, std::shared_ptr<XPresentation>& presentation, bool saveMode,
                    std::string& library, std::string& name);

    /// OK stands only when the presentation was saved or loaded.
    void endModal() override;

private:
    void libraryChanged();
    [[nodiscard]] bool load(const std::string& library, const std::string& name);
    [[nodiscard]] bool save(const std::string& library, const std::string& name);

    XPresEditDialog* editor_;
    std::shared_ptr<XPresentation>& presentation_;
    bool saveMode_;
    std::string& library_;
    std::string& name_;
    VComboBox libraries_;
    VComboBox names_;
};

}  // namespace morvalen

// The dialog in which a category is picked, and a presentation's name is picked or typed.
#pragma once

#include <optional>

#include "app/dialogs/XDialog.h"
#include "app/models/presentation/XPresentation.h"
#include "foundation/ui/controls/VEditBox.h"
#include "foundation/ui/controls/VListBox.h"

namespace morvalen {

class SelectPres : public XDialog {
public:
    V_CLASS(SelectPres, XDialog);

    enum class Id { Presentations = 101, Category, Name = 105 };

    SelectPres(VWindow* owner, std::string_view name);

    [[nodiscard]] PresentationName choice() const { return {name_.getText(), category_.selectedText()}; }

private:
    void fillCategories();
    void fillPresentations();
    void onPresentationChosen();

    VComboBox category_{Id::Category, this};
    VMultiListBox presentations_{Id::Presentations, this};
    VEditLine name_{Id::Name, this};
};

/// The presentation need not exist. Nothing when the user cancels, or is told that the name is not valid.
[[nodiscard]] std::optional<PresentationName> selectPresentation(VWindow* owner, std::string_view name = {});

}  // namespace morvalen

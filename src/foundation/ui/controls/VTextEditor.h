// An edit box that can find and replace.
#pragma once

#include "foundation/ui/controls/VEditBox.h"

namespace morvalen {

class VTextEditor : public VEditBox {
public:
    V_CLASS(VTextEditor, VEditBox);
    using VEditBox::VEditBox;

    /// Selects the first match after the selection, with regard to case, and returns its position or -1.
    int findText(std::string_view text);
    /// Replaces every match after the selection and returns their number.
    int replaceText(std::string_view text, std::string_view replacement);

    /// These ask the user for the texts.
    void find();
    void findNext();
    void replaceAll();

private:
    std::string lastSearch_;
    std::string lastReplacement_;
};

}  // namespace morvalen

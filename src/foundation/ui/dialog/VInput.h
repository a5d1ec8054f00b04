// A question that is answered with one line of text.
#pragma once

#include <optional>
#include <string>

#include "foundation/ui/controls/VEditBox.h"
#include "foundation/ui/dialog/VDialog.h"

namespace morvalen {

class VInput : public VDialog {
public:
    V_CLASS(VInput, VDialog);

    static constexpr ControlId valueId = 100;

    VInput(const Label& prompt, std::string_view value, VWindow* parent);

    /// The answer, or nothing when the user cancels.
    [[nodiscard]] static std::optional<std::string> ask(std::string_view value, const Label& prompt,
                                                        VWindow* parent);

private:
    VEditLine valueLine_{valueId, this};
};

}  // namespace morvalen

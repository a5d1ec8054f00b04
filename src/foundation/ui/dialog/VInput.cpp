/*
 * Asks for one line of text: the template places prompt, edit line and buttons, and a static call
 * builds the dialog, runs it and reads the line afterwards.
 */
#include "foundation/ui/dialog/VInput.h"

namespace morvalen {
namespace {

DialogTemplate inputTemplate(const Label& prompt) {
    using namespace dlg;
    return {{},
            Column{label(prompt), editLine(VInput::valueId).chars(40).right(),
                   buttonRow({okButton(), pushButton(cancelId, "Cancel")})}};
}

}  // namespace

VInput::VInput(const Label& prompt, std::string_view value, VWindow* parent)
    : VDialog(inputTemplate(prompt), parent) {
    valueLine_.setText(value);
}

std::optional<std::string> VInput::ask(std::string_view value, const Label& prompt, VWindow* parent) {
    VInput dialog(prompt, value, parent);
    if (!dialog.runModal())
        return std::nullopt;
    // An accepted empty line comes back as an empty string, which is not the same as nullopt.
    return dialog.valueLine_.getText();
}

}  // namespace morvalen

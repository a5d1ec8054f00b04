/*
 * Shows a text in a resizable read-only pane and carries the window's place and size from one
 * viewer to the next through the program settings. The constructor reads the four values that
 * `closeRequested` wrote.
 */
#include "app/dialogs/XTextViewerDialog.h"

#include "app/host/AppContext.h"
#include "foundation/ui/window/VNotifier.h"

namespace morvalen {
namespace {

enum class Id { Text = 100 };

// XGetValueDialog keeps its export file keys in the same section, so new keys must not clash with
// those.
constexpr std::string_view section = "ModLang";

DialogTemplate viewerTemplate(std::string_view title) {
    using namespace dlg;
    return {title, Column{editBox(Id::Text).readOnly().wrapped()}, DialogTemplate::Resizable};
}

}  // namespace

XTextViewerDialog::XTextViewerDialog(VWindow* owner, std::string_view text, std::string_view title)
    : XDialog(viewerTemplate(title), owner), pane_(Id::Text, this) {
    const IniFile& ini = appContext().ini();
    const VSize size{ini.getInt(section, "tvw", 400), ini.getInt(section, "tvh", 300)};
    const VLocation place{ini.getInt(section, "tvx", 80), ini.getInt(section, "tvy", 80)};
    // The stored place may come from a larger screen, so it is clamped, using the size that the
    // window is about to get.
    setRectangle({clampToScreen(place, size), size});
    pane_.setFont(VFont("Courier New", 8));
    pane_.setText(text);
}

bool XTextViewerDialog::closeRequested() {
    const IniFile& ini = appContext().ini();
    // Saved before the answer to the request is worked out, so the bounds are kept whatever that
    // answer is.
    const VRectangle bounds = getBounds();
    ini.setInt(section, "tvx", bounds.left);
    ini.setInt(section, "tvy", bounds.top);
    ini.setInt(section, "tvw", bounds.width());
    ini.setInt(section, "tvh", bounds.height());
    return VNotifier::instance().modalView() == this && XDialog::closeRequested();
}

}  // namespace morvalen

/*
 * Lays out the about box from a template and paints the splash picture inside it. The template
 * reserves a panel of the splash's size under the Picture id, and the picture control with that id
 * draws itself there.
 */
#include "app/shell/AboutDlg.h"

#include "app/charts/panes/PaneTexts.h"
#include "app/host/AppContext.h"
#include "app/host/TextTools.h"
#include "app/shell/commands/CommandTexts.h"
#include "foundation/ui/draw/VPort.h"
#include "splash/MorSplash.h"

namespace morvalen {
namespace {

DialogTemplate aboutTemplate(std::string_view version) {
    using namespace dlg;
    using Id = AboutDlg::Id;
    // The label is also a command text, so its ampersands are removed before it serves as the
    // caption.
    return {removeAmpersands(text(Text::AboutLabel)) + applicationTitle,
            Column{panel(Id::Picture, Splash::pictureSize.width, Splash::pictureSize.height),
                   Row{label("Version:"), textBox(Id::Version, version), stretch()},
                   textBox(Id::Notice, Text::ChartNotice), buttonRow({okButton()})}};
}

}  // namespace

AboutDlg::AboutDlg(VWindow* owner, std::string_view version) : XDialog(aboutTemplate(version), owner) {}

bool AboutDlg::Picture::paint() {
    VPort port(*this);
    port.open();
    Splash::paintPicture(port, applicationTitle);
    return true;
}

}  // namespace morvalen

#include "foundation/ui/controls/VTextBox.h"

#include <QLabel>

#include "foundation/ui/native/ControlWidgets.h"
#include "foundation/ui/native/Peer.h"

namespace morvalen {

VTextBox::VTextBox(const VFrame& frame, VWindow* parent, StyleWord style, const Label& text) {
    create(frame, parent, style);
    setText(text);
}

void VTextBox::makeWidgets(ui::Peer& peer) {
    QLabel* label = ui::makeLabel(peer.container(), style());
    // A frame with room for several lines is meant for running text.
    if (frameRect().height() >= 2 * getCharSize().height) {
        label->setWordWrap(true);
        label->setAlignment((label->alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignTop);
    }
    peer.setWidgets(label);
}

}  // namespace morvalen

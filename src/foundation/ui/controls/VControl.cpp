/*
 * Connects a control to its Qt widget through the window's peer and gives derived controls their
 * shared defaults for text, font, size, tool tip, keys and focus. A control either gets widgets of
 * its own or takes over one that a dialog has already made. Text goes straight to and from the
 * outer widget and is not stored here, while the font is kept in the object as well. The calls
 * that need a widget test for a peer first, so before creation they do nothing or return an empty
 * or fallback value. The shade control at the end paints itself through a port.
 */
#include "foundation/ui/controls/VControl.h"

#include "foundation/ui/draw/QtDrawing.h"
#include "foundation/ui/draw/VPort.h"
#include "foundation/ui/native/ControlWidgets.h"
#include "foundation/ui/native/Look.h"
#include "foundation/ui/native/Peer.h"
#include "foundation/ui/window/QtText.h"

namespace morvalen {

// Whatever the object was bound to is torn down first, so it ends up unbound when the lookup
// fails. The search covers only the widgets under `parent`, which must have its peer by then.
bool VControl::bindDialogItem(ControlId id, VWindow* parent) {
    teardown();
    QWidget* item = parent && parent->peer() ? ui::findControl(*parent->peer()->outer(), id) : nullptr;
    if (!item) {
        reportError("cannot locate resource control %d", id.value);
        return false;
    }
    beginCreation(parent, 0).bind(item);
    // The template has placed the item, so the frame is read back from the widget rather than
    // imposed on it.
    frame() = getBounds();
    // Virtual, but in a constructor it resolves to the class whose constructor is running. A class
    // that overrides it must therefore bind from its own constructor.
    finishCreation();
    return true;
}

std::string VControl::getText() const {
    return peer() ? ui::fromQLines(ui::textOf(*peer()->outer())) : std::string();
}

std::u16string VControl::getWideText() const {
    return peer() ? ui::withOurLineEnds(ui::textOf(*peer()->outer())).toStdU16String() : std::u16string();
}

void VControl::setText(const Label& text) {
    if (!peer())
        return;
    invalidate();
    ui::setTextOf(*peer()->outer(), ui::toQLines(text.str()));
}

void VControl::setFont(const VFont& font) {
    font_ = font;
    if (peer())
        peer()->outer()->setFont(ui::toQFont(font));
}

// Taken from the stored font, so it also works without a widget.
VSize VControl::getCharSize() const {
    return {font_.width(), font_.height()};
}

// With characters of 7 by 15 pixels, 10 columns and 2 rows give 70 by 30.
VSize VControl::textSize(int columns, int rows) const {
    return {columns * getCharSize().width, rows * getCharSize().height};
}

VSize VControl::preferredSize() const {
    // A default `QSize` is -1 by -1 and so invalid, which sends a control without a peer to
    // `minimumSize`, as it does a widget that has no hint.
    const QSize hint = peer() ? peer()->outer()->sizeHint() : QSize();
    return hint.isValid() ? ui::fromQSize(hint) : minimumSize();
}

void VControl::addToolTip(const Label& text) {
    if (!peer())
        return;
    QWidget& control = *peer()->outer();
    // An empty text removes the tip. The window's attribute below stays set in that case.
    control.setToolTip(ui::toQLines(text.str()));
    // A tip shows also while another program is the active one, as over the tool bar of a window behind.
    if (!text.str().empty())
        control.window()->setAttribute(Qt::WA_AlwaysShowToolTips);
}

bool VControl::hasToolTip() const {
    return peer() && !peer()->outer()->toolTip().isEmpty();
}

// Without a parent, the other keys are reported as not handled.
bool VControl::keyDown(KeyCode key, char character) {
    if (plainKey(key) == Key::Tab || plainKey(key) == Key::Enter)
        return VWindow::keyDown(key, character);
    return parent() && parent()->keyDown(key, character);
}

bool VControl::gotFocus() {
    rememberFocusInParents();
    return false;
}

VSize VControl::minimumSize() const {
    return {ui::look::scrollBarWidth, ui::look::scrollBarWidth};
}

bool VShadeControl::paint() {
    VPort port;
    if (!port.attach(*this))
        return false;
    using Line = VShade::Line;
    // Lines run the full length of the control through its middle: at 100 by 10, a horizontal one
    // starts at 0, 5 and is 100 long. Boxes follow the client rectangle.
    const auto [width, height] = getSize();
    switch (kind_) {
    case Kind::EtchedHorizontal: shade_.drawLine(Line::EtchedHorizontal, 0, height / 2, width, port); break;
    case Kind::RaisedHorizontal: shade_.drawLine(Line::RaisedHorizontal, 0, height / 2, width, port); break;
    case Kind::EtchedVertical: shade_.drawLine(Line::EtchedVertical, width / 2, 0, height, port); break;
    case Kind::RaisedVertical: shade_.drawLine(Line::RaisedVertical, width / 2, 0, height, port); break;
    case Kind::RaisedBox: shade_.drawBox(VShade::Box::Raised, getClientRect(), false, port); break;
    case Kind::SunkenBox: shade_.drawBox(VShade::Box::Sunken, getClientRect(), false, port); break;
    case Kind::FlatBox: shade_.drawBox(VShade::Box::Flat, getClientRect(), false, port); break;
    case Kind::PressedBox: shade_.drawBox(VShade::Box::Pressed, getClientRect(), false, port); break;
    }
    return true;
}

}  // namespace morvalen

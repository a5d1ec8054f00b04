/*
 * Keeps a group of picture buttons and the id of the pressed one in step. A user's click and a
 * call from code both go through select, but only the click runs the callback.
 */
#include "app/charts/tools/Palette.h"

#include "app/dialogs/DialogTexts.h"
#include "app/dialogs/frame/DocumentFrame.h"

namespace morvalen {

PaletteButton::PaletteButton(const VRectangle& place, VWindow& parent, const VIcon& symbol,
                             const TextId& help)
    : help_(help) {
    create(place, &parent);
    setPicture(symbol);
}

bool PaletteButton::leftButtonDown(int /*x*/, int /*y*/) {
    documentFrame().showTextId(help_);
    return false;
}

bool PaletteButton::leftButtonUp(int /*x*/, int /*y*/) {
    documentFrame().showTextId(Text::Ready);
    return false;
}

void Palette::addButton(int id, const VRectangle& place, const VIcon& symbol, const TextId& help) {
    auto& button = parent_.make<PaletteButton>(place, parent_, symbol, help);
    // The callback holds this palette's address, so the palette must exist for as long as its
    // buttons can be clicked.
    button.setCallback([this, id](VButton&) { buttonClicked(id); });
    entries_.push_back({id, button});
}

void Palette::select(int id) {
    selected_ = none_;
    for (const Entry& entry : entries_) {
        entry.button.setPressed(entry.id == id);
        if (entry.id == id)
            selected_ = id;
    }
}

void Palette::buttonClicked(int id) {
    // The choice is stored first, so that the callback already reads the new one.
    select(id);
    clicked_();
}

}  // namespace morvalen

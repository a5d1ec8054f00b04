/*
 * Shows a picture with an optional dot, and a text in the status line while the pointer is over
 * it. setBitmaps and setIndicator both end in showFaces, which draws the dot on a copy. faces_
 * itself stays without a dot, so the indicator can change or go away at any time.
 */
#include "app/dialogs/controls/TriDPicButton.h"

#include <utility>

#include "app/dialogs/DialogTexts.h"
#include "app/dialogs/frame/DocumentFrame.h"
#include "foundation/ui/window/VNotifier.h"

namespace morvalen {
namespace {

void showInStatusLine(const TextId& id) {
    // Without a running frame there is no status line, and the text is dropped.
    if (DocumentFrame* frame = DocumentFrame::running())
        frame->showTextId(id);
}

}  // namespace

TriDPicButton::TriDPicButton(const VFrame& frame, VWindow* parent, const VIcon& picture,
                             std::optional<TextId> statusText, VCallback<VButton&> callback)
    : statusText_(statusText) {
    create(frame, parent);
    setBitmaps({.normal = picture});
    setCallback(std::move(callback));
}

void TriDPicButton::setBitmaps(Pictures faces) {
    faces_ = std::move(faces);
    showFaces();
}

void TriDPicButton::setIndicator(Indicator indicator) {
    if (std::exchange(indicator_, indicator) != indicator)
        showFaces();
}

void TriDPicButton::showFaces() {
    Pictures shown = faces_;
    if (indicator_ != Indicator::None) {
        const Colour colour = rgb(indicator_ == Indicator::Red ? 255 : 128, 0, 0);
        for (VIcon* face : {&shown.normal, &shown.pressed, &shown.focused}) {
            // An empty face stays empty, since a dot alone would make it a picture.
            if (!face->isEmpty())
                *face =
                    face->with({art::circle(3, 3, 3).fill(art::Paper), art::circle(3, 3, 2.3).fill(colour)});
        }
    }
    setPictures(std::move(shown));
}

bool TriDPicButton::mouseEnter(bool /*buttonDown*/) {
    if (busyCapable_)
        VNotifier::instance().liftWaitCursor(true);
    if (statusText_)
        showInStatusLine(*statusText_);
    return false;
}

bool TriDPicButton::mouseLeave(bool /*buttonDown*/) {
    if (busyCapable_)
        VNotifier::instance().liftWaitCursor(false);
    // Runs for a button without a text too, so the line then returns to its ready text.
    showInStatusLine(Text::Ready);
    return false;
}

}  // namespace morvalen

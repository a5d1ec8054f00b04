/*
 * Draws one button picture in three states from the same vector shapes: a framed scale crossed by
 * a dashed and a solid line. The pressed state is the normal one shifted by 1 right and down; the
 * disabled one changes only the colours.
 */
#include "app/workspace/presedit/LevelLinePictures.h"

namespace morvalen {
namespace {

VIcon levelLines(Colour scale, Colour lines, double shift) {
    using namespace art;
    return VIcon{{20, 18},
                 {box(1.5, 1.5, 17, 15, 2).fill(Paper).stroke(scale).moved(shift, shift),
                  path("M5.5 3.5 V14.5 M3.5 13.5 H16.5").stroke(scale).moved(shift, shift),
                  path("M6 6.5 H16").stroke(lines, 1.5).dashed(2.5, 1.5).moved(shift, shift),
                  path("M6 10.5 H16").stroke(lines, 1.5).moved(shift, shift)}};
}

}  // namespace

VPicButton::Pictures levelLinePictures() {
    return {.normal = levelLines(art::Outline, art::Falling, 0),
            .pressed = levelLines(art::Outline, art::Falling, 1),
            .disabled = levelLines(art::Muted, art::Mist, 0)};
}

}  // namespace morvalen

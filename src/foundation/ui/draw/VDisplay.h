// What a port can draw on: a window, a bitmap, a printer or a metafile.
#pragma once

#include <memory>

#include "foundation/core/VObject.h"
#include "foundation/ui/draw/Geometry.h"

namespace morvalen {

namespace ui {
class Canvas;
}

enum class DeviceKind { Pixels, Printer, MetaFile };

class VDisplay : public VObject {
public:
    V_CLASS(VDisplay, VObject);

    /// The size of the area that can be drawn on.
    [[nodiscard]] virtual VSize getSize() const = 0;

    /// The average width and the height of a character.
    [[nodiscard]] virtual VSize getCharSize() const;

    /// Where a port's drawing goes, or null while nothing can be drawn. An open port shares the canvas, so
    /// the display may be deleted under it.
    [[nodiscard]] virtual std::shared_ptr<ui::Canvas> canvas() = 0;
};

}  // namespace morvalen

// An off-screen picture that ports draw on and copy from.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "foundation/ui/draw/Colour.h"
#include "foundation/ui/draw/VDisplay.h"

namespace morvalen {

namespace ui {
class Surface;
}

/// A new bitmap is white. One of no size is inert: no port opens on it and it cannot be saved.
class VBitMap : public VDisplay {
public:
    V_CLASS(VBitMap, VDisplay);

    VBitMap() = default;
    VBitMap(int width, int height);
    /// As fine-grained as `display`, so that a copy onto it is sharp.
    VBitMap(int width, int height, VDisplay& display);
    VBitMap(VBitMap&&) = default;
    VBitMap& operator=(VBitMap&&) = default;

    [[nodiscard]] VSize getSize() const override;
    [[nodiscard]] std::shared_ptr<ui::Canvas> canvas() override;
    [[nodiscard]] int bitsPerPixel() const;

    /// Makes it white.
    void clear();
    void setPixel(VLocation point, Colour colour);
    /// White outside the bitmap.
    [[nodiscard]] Colour getPixel(VLocation point) const;

    /// The device-independent form: a header of 40 bytes, then rows of 24-bit pixels from the bottom up.
    [[nodiscard]] std::string toDIB() const;
    /// Writes a BMP file.
    [[nodiscard]] bool saveFile(std::string_view path) const;

    /// For the window library itself; null when inert.
    [[nodiscard]] const ui::Surface* surface() const { return surface_.get(); }

private:
    std::shared_ptr<ui::Surface> surface_;
};

}  // namespace morvalen

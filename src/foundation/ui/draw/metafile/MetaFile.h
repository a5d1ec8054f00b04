// A display that records what is drawn on it as a picture in the WMF format.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "foundation/ui/draw/VBitMap.h"

namespace morvalen {

namespace ui {
class WmfCanvas;
}

class MetaFile : public VDisplay {
public:
    V_CLASS(MetaFile, VDisplay);

    /// Without a file name the picture stays in memory.
    MetaFile(std::string_view fileName, int width, int height);

    [[nodiscard]] VSize getSize() const override { return size_; }
    /// Null once closed.
    [[nodiscard]] std::shared_ptr<ui::Canvas> canvas() override;

    /// The first call ends the recording and writes the file. False when the file could not be written.
    [[nodiscard]] bool close();
    /// The finished file; empty until it is closed.
    [[nodiscard]] const std::string& bytes() const { return bytes_; }

private:
    std::string fileName_;
    VSize size_;
    std::shared_ptr<ui::WmfCanvas> recording_;
    std::string bytes_;
    bool written_ = true;
};

/// Plays a file that `MetaFile` wrote onto a white bitmap of its size; an inert bitmap when it is damaged.
[[nodiscard]] VBitMap playMetaFile(std::string_view bytes);

}  // namespace morvalen

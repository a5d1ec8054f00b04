// Writes drawing calls as WMF records. Private to the window library.
#pragma once

#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "foundation/ui/draw/device/Canvas.h"
#include "foundation/ui/draw/metafile/WmfFormat.h"

namespace morvalen::ui {

/// A tool or a setting is recorded when a drawing first needs it.
class WmfCanvas final : public Canvas {
public:
    // Needs the size from the start, and size() answers this same value throughout.
    explicit WmfCanvas(VSize size);

    /// The whole file.
    [[nodiscard]] std::string finish();

    [[nodiscard]] bool begin() override { return true; }
    // Drops the pen position, so that nothing drawn later builds on where the previous drawing
    // stopped.
    void end() override { position_.reset(); }
    [[nodiscard]] DeviceKind kind() const override { return DeviceKind::MetaFile; }
    [[nodiscard]] VSize size() const override { return size_; }

    void line(const DrawState& state, VLocation from, VLocation to) override;
    void polyline(const DrawState& state, std::span<const VLocation> points) override;
    void rectangle(const DrawState& state, const VRectangle& box, ShapeParts parts) override;
    void ellipse(const DrawState& state, const VRectangle& box, ShapeParts parts) override;
    void polygon(const DrawState& state, std::span<const VLocation> points, ShapeParts parts) override;
    void blend(const DrawState& state, std::span<const VRectangle> boxes, Argb colour) override;
    void gradient(const DrawState& state, const VRectangle& box, Argb top, Argb bottom) override;
    void text(const DrawState& state, std::string_view text, VLocation topLeft) override;
    void image(const DrawState& state, const QImage& picture, const QRect& part,
               const VRectangle& target) override;

private:
    struct Tool {
        std::string description;
        int slot = 0;
    };

    // The length written counts the six header bytes too, in 16-bit words: four bytes of arguments
    // make (6 + 4) / 2 = 5.
    void record(wmf::Function function, std::string_view arguments = {});
    void set(wmf::Function setting, std::string arguments);
    void select(wmf::Function create, std::string description);
    void release(int slot);
    // In the format IntersectClip can only narrow the clip, so a wider one needs an earlier state
    // back. That also undoes tools and settings chosen since, so what is remembered of them must
    // not outlive it.
    void restoreFirstState();
    void useClip(const std::optional<VRectangle>& clip);
    void useModes(const DrawState& state);
    void useTools(const DrawState& state, ShapeParts parts);

    VSize size_;
    std::string records_;
    std::size_t longestRecord_ = 0;
    // A create record names no slot: the tool lands in the lowest free one. The writer has to keep
    // the same tally as the player, or its select records would pick the wrong tool.
    std::vector<bool> slotsTaken_;
    // Keyed by the function that creates the tool, so there is at most one of each kind.
    std::map<wmf::Function, Tool> tools_;
    std::map<wmf::Function, std::string> settings_;
    std::optional<VRectangle> clip_;
    std::optional<VLocation> position_;
};

}  // namespace morvalen::ui

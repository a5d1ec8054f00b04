// The small window that shows the current instrument at a glance: its name, its changes over the period
// and since the day before, its latest prices, its price/earnings ratio and its attributes.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/matrices/info/ObjectInfoLines.h"
#include "foundation/core/ParameterBlock.h"
#include "foundation/ui/window/VView.h"

namespace morvalen {

class ObjectInfo : public VPopupWindow {
public:
    V_CLASS(ObjectInfo, VPopupWindow);

    /// Where the last one was left, as the settings file keeps it, and shown.
    ObjectInfo(VWindow& parent, std::string_view code, const ObjectInfoOptions* options);
    /// Keeps its place in the settings file.
    ~ObjectInfo() override;

    /// An empty code changes nothing, nor the code shown unless `force`.
    bool setItem(std::string_view code, bool force = false);
    /// The caller then reloads the item.
    void setOptions(const ObjectInfoOptions& options) { options_ = options; }
    [[nodiscard]] const std::string& code() const { return code_; }
    [[nodiscard]] const std::vector<ObjectInfoLine>& lines() const { return lines_; }

    void save(ParameterBlock& block) const;
    /// Shows the item, and takes the place and size of the block, grown where its lines need more.
    void restore(const ParameterBlock& block, std::string_view code);

    bool paint() override;
    bool leftButtonDown(int x, int y) override;
    bool keyDown(KeyCode key, char character) override;
    /// Hides it.
    bool closeRequested() override;

private:
    [[nodiscard]] const ObjectInfoOptions* options() const { return options_ ? &*options_ : nullptr; }
    void fitToLines();

    std::optional<ObjectInfoOptions> options_;
    std::string code_;
    std::vector<ObjectInfoLine> lines_;
};

}  // namespace morvalen

// The legend lines in the top left corner of a pane.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/charts/panes/CLegend.h"
#include "foundation/core/ParameterBlock.h"

namespace morvalen {

class AppContext;

/// What the user chooses in the legend dialog.
struct LegendSettings {
    std::string face = "MS Sans Serif";
    int fontSize = 8;
    bool bold = false;
    bool italic = false;
    std::string styleName;  ///< only kept for the font dialog

    bool visible = true;
    bool boxes = true;
    bool noBoxWhenAlone = false;
    bool colouredText = false;
    bool timeInterval = true;  ///< the first line tells the length of a bar

    bool operator==(const LegendSettings&) const = default;
};

class CLegendList {
public:
    /// Reads the "Legends" of a pane's block up to the first faulty one, with the user's default settings.
    CLegendList(const ParameterBlock& paneSpec, AppContext& context);

    [[nodiscard]] int count() const { return static_cast<int>(legends_.size()); }
    /// The text of a line as it is shown when there is room.
    [[nodiscard]] const std::string& textAt(int index) const;

    [[nodiscard]] LegendSettings& settings() { return settings_; }
    [[nodiscard]] const LegendSettings& settings() const { return settings_; }
    void copySettings(const CLegendList& other) { settings_ = other.settings_; }
    /// A missing key keeps its setting.
    void loadSettings(const ParameterBlock& block);
    void saveSettings(ParameterBlock& block) const;

    /// With `signalColour`, it takes the place of the red and green of a buy-and-sell box.
    void draw(VPort& port, const VRectangle& area, bool printing,
              std::optional<GraphColour> signalColour = {});
    /// The row below the last line of the latest `draw`.
    [[nodiscard]] int blockBottom() const { return blockBottom_; }
    /// The colour tag of the graph whose box on the screen holds the point, or 0.
    [[nodiscard]] int hitTest(int x, int y) const;

private:
    bool addLegend(const ParameterBlock& legendSpec, const ParameterBlock& paneSpec,
                   const AppContext& context);
    [[nodiscard]] bool showsBoxes() const;

    LegendSettings settings_;
    std::vector<CLegend> legends_;
    std::optional<std::string> intervalText_;
    int blockBottom_ = 0;
};

}  // namespace morvalen

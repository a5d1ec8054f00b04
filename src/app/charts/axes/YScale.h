// A value axis of a pane: its range, the way between value and pixel, and its ticks.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "app/charts/axes/ValueMapping.h"
#include "app/charts/panes/DrawObject.h"
#include "app/charts/panes/VolumeProfile.h"

namespace morvalen {

enum class AxisSide { Left = -1, Right = 1 };

/// What the user chooses in the value axis's dialog, apart from the font.
struct ValueAxisSettings {
    /// The bits of "Auto".
    enum Flag {
        AutoMax = 1,
        AutoMin = 2,
        AutoStep = 4,
        AutoDecimals = 8,
        PlusMargin = 16,
        MinusMargin = 32,
        Centred = 64,
    };

    float min = undefinedFloat;
    float max = undefinedFloat;
    float step = undefinedFloat;
    int decimals = 0;
    int flags = AutoMax | AutoMin | AutoStep | AutoDecimals;
    bool grid = false;
    // In percent: the margins above and below the data, and how far above min a centred max lies
    float plus = 10;
    float minus = 10;
    float diff = 100;

    [[nodiscard]] bool has(Flag flag) const { return (flags & flag) != 0; }
};

class YScale : public DrawObject {
public:
    struct Tick {
        float value = 0;
        int row = 0;
    };

    /// `spec` is a "YScalePB" block, or null.
    YScale(ChartGeneral& pane, const ParameterBlock* spec);

    [[nodiscard]] AxisSide side() const { return side_; }
    /// Also takes the user's default grid for that side.
    void setSide(AxisSide side);
    [[nodiscard]] bool isLogarithmic() const { return logarithmic_; }

    // The range: reset, included by each graph, and centred

    void resetRange();
    /// An undefined end is ignored.
    void includeRange(float high, float low);
    void centreRange();

    /// Fits the range to the bounds, and chooses step and decimals for the port's text.
    void layout(VPort& port);
    /// The rows of max and min.
    [[nodiscard]] int topRow() const { return bounds().top + 5; }
    [[nodiscard]] int bottomRow() const { return bounds().bottom - 6; }
    [[nodiscard]] bool hasHeight() const { return topRow() < bottomRow(); }

    /// These two answer as of the latest `layout`. An undefined value has row 0.
    [[nodiscard]] int valueToY(float value) const { return mapping_.rowOf(value); }
    [[nodiscard]] float yToValue(int y) const { return mapping_.valueOf(y); }

    /// From the step above max down to the step below min. Empty unless range and step are sound.
    [[nodiscard]] std::vector<Tick> tickList() const;
    /// Large values are given in thousands or millions.
    [[nodiscard]] std::string tickLabel(float value) const;

    /// Room for six digits, or for the longest label of the range as the axis has it now.
    void measureLabelWidth(VPort& port);
    [[nodiscard]] int labelWidth() const { return labelWidth_; }
    /// The strip of labels, and the grid and level lines.
    void paint(VPort& port) override { paintWithVolume(port, {}); }

    // Volume at price. Style 1 has bars from the right edge, 2 stripes across the pane and 3 stripes beside
    // it.

    void paintWithVolume(VPort& port, const VolumeProfile& profile) const;
    /// A style outside 0 to 3 is ignored.
    void setVolumeStyle(Colour colour, int style);
    [[nodiscard]] Colour volumeColour() const { return volumeColour_; }
    [[nodiscard]] int volumeStyle() const { return volumeStyle_; }

    // Settings

    [[nodiscard]] const ValueAxisSettings& settings() const { return settings_; }
    /// An undefined min, max or step becomes automatic.
    void setSettings(const ValueAxisSettings& settings);
    void setGrid(bool on) { settings_.grid = on; }
    /// Makes the font, and the grid of this side, those of new charts.
    void saveAsDefault() const;
    /// A missing key keeps its setting.
    bool load(const ParameterBlock& block) override;
    void save(ParameterBlock& block) const override;

private:
    void readSpec(const ParameterBlock& spec);
    void loadFont(const ParameterBlock& block);
    [[nodiscard]] const ParameterBlock* userDefaults() const;
    [[nodiscard]] bool followsHigh() const;
    [[nodiscard]] bool followsLow() const;
    /// Makes the range one that can be drawn.
    void mendRange();
    /// A logarithmic axis shows nothing closer to 0 than `ValueMapping::smallestMagnitude`.
    void keepOffZero();
    /// Whether the range has shrunk to one value, as over a constant series.
    [[nodiscard]] bool hasCollapsed() const;
    /// A tenth of the value above and below it, or half a unit about 0.
    void widenAroundValue();
    [[nodiscard]] bool hasRange() const;
    void chooseNumbers(int lineHeight);
    /// How many times the labels of the present range are divided by 1000.
    [[nodiscard]] int thousandsOfRange() const;
    /// With an apostrophe for every division by 1000.
    [[nodiscard]] std::string fullLabel(float value, int thousands) const;

    [[nodiscard]] int tickLength() const;
    [[nodiscard]] VRectangle labelStrip() const;
    void paintVolume(VPort& port, std::span<const Tick> ticks, const VolumeProfile& profile) const;
    void paintLabels(VPort& port, std::span<const Tick> ticks) const;
    void paintLevel(VPort& port, float value, Colour colour) const;

    ValueAxisSettings settings_;
    AxisSide side_ = AxisSide::Right;
    bool logarithmic_ = false;
    bool zeroLine_ = false;
    std::vector<float> levels_;
    Colour volumeColour_ = colours::LightGrey;
    int volumeStyle_ = 1;

    ValueMapping mapping_;
    int thousands_ = 0;  ///< labels are divided by 1000 this many times, and get as many apostrophes
    int labelWidth_ = 0;
};

}  // namespace morvalen

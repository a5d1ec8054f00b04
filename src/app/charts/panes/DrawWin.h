// A horizontal strip of a chart: the time axis or a pane.
#pragma once

#include "app/charts/panes/ChartOwner.h"
#include "foundation/ui/draw/VPort.h"

namespace morvalen {

class DrawWin {
public:
    explicit DrawWin(ChartOwner& owner) : owner_(owner) {}
    DrawWin(const DrawWin&) = delete;
    DrawWin& operator=(const DrawWin&) = delete;
    virtual ~DrawWin() = default;

    [[nodiscard]] ChartOwner& owner() const { return owner_; }
    [[nodiscard]] bool isPrinting() const { return owner_.isPrinting(); }

    /// 0 when the strip was built; a chart with any other is discarded.
    [[nodiscard]] int status() const { return status_; }

    /// Positive: a weight among the strips. Negative: that many pixels.
    [[nodiscard]] float heightShare() const { return heightShare_; }

    /// In the chart's own pixels.
    [[nodiscard]] const VRectangle& bounds() const { return bounds_; }
    virtual void setBounds(const VRectangle& bounds) { bounds_ = bounds; }

    /// Leaves the port's tools and clip as they were.
    virtual void paint(VPort& port) = 0;

protected:
    void setStatus(int status) { status_ = status; }
    void setHeightShare(float share) { heightShare_ = share; }
    /// Takes the share from "height". False when that is no number.
    bool readHeightShare(const ParameterBlock& spec) { return spec.getFloat("height", heightShare_) == 0; }

private:
    ChartOwner& owner_;
    VRectangle bounds_;
    float heightShare_ = 0;
    int status_ = 0;
};

}  // namespace morvalen

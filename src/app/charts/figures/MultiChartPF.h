// The window of a point-and-figure chart.
#pragma once

#include <optional>

#include "app/charts/figures/ChartPF.h"
#include "app/charts/tools/ToolId.h"
#include "app/charts/window/MultiChartGeneral.h"

namespace morvalen {

// Owns the single pane and keeps three things in step: the graph's view, its settings and the two
// scroll bars. Settings changes go through `applySettings`, which lays out again and then moves
// the bars; user scrolling comes back through `scrolled`.
class MultiChartPF : public MultiChartGeneral {
public:
    V_CLASS(MultiChartPF, MultiChartGeneral);

    MultiChartPF(ChartHost& host, ParameterBlock spec, const ChartOptions& options);
    ~MultiChartPF() override;

    /// Only for a window that was built.
    [[nodiscard]] ChartPF& pane() { return *pane_; }
    // Goes through `pane_` without a test, so callers that may run without a pane must check it
    // first.
    [[nodiscard]] PafGraph& graph() { return pane_->graph(); }

    // Answers false without a pane, so it can be asked of a window whose construction failed.
    [[nodiscard]] bool showsGrid() const override { return pane_ && pane_->graph().settings().grid; }
    /// Within 1 to `PafSettings::largestBox`. It also goes into the specification.
    void setBoxSize(int pixels);
    // The box size from the settings, which `setDrawnBarWidth` leaves alone.
    [[nodiscard]] int drawnBarWidth() const override { return pane_ ? pane_->graph().settings().boxSize : 0; }
    void setDrawnBarWidth(int pixels) override;

    void axisSettings();
    void chartSettings();
    /// The palette's, of which this chart uses only the box-size tool.
    void toolModeChanged() override;

    void load(const ParameterBlock& block) override;
    void save(ParameterBlock& block, bool forBestModel = false) override;

    bool leftButtonDown(int x, int y) override;
    bool leftButtonUp(int x, int y) override;
    bool leftDoubleClick(int x, int y) override;
    bool rightButtonDown(int x, int y) override;
    bool mouseMove(int x, int y, bool buttonDown) override;
    bool keyDown(KeyCode key, char character) override;
    bool keyHook(KeyCode key) override;
    bool resized(int width, int height) override;

protected:
    void prepareDraw(VPort& port) override;
    void drawContents(VPort& port) override;
    void layoutForScreen() override;

private:
    // Gives 0 on success and otherwise leaves `pane_` empty.
    [[nodiscard]] int build(const ParameterBlock* user);
    void applySettings(const PafSettings& settings);
    void updateScrollBars();
    void scrolled();
    [[nodiscard]] bool scrollByKey(KeyCode key);

    // The pane is constructed with a reference to this window, so it must not outlive it.
    std::optional<ChartPF> pane_;
    // True while `updateScrollBars` runs; nested calls and `scrolled` then return at once.
    bool settingScrollBars_ = false;
    ToolId tool_ = ToolId::Select;
};

}  // namespace morvalen

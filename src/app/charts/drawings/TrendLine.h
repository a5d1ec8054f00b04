// A straight line between two points of date and value: the user's, a model's, or that of an alarm level.
#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "app/charts/drawings/AnchoredDrawing.h"
#include "app/charts/drawings/Segment.h"

namespace morvalen {

/// Which price of a bar the end of a line is drawn to. A line graph has one value for all four.
enum class Snap { Off, High, Low, First, Last };

/// How a line shows an alarm level.
struct ShownLevel {
    struct Span {
        ChartPoint start;
        ChartPoint end;
        /// A point between the two, through which the line is aimed instead of at the value of `end`.
        std::optional<ChartPoint> reference;
    };

    int levelId = -1;
    bool fired = false;
    /// Nothing for a level that lies outside the time axis, and is not drawn.
    std::optional<Span> span;
    /// Gives what follows the line's own status text. May be empty.
    std::function<std::string()> describe;
};

class TrendLine : public AnchoredDrawing {
public:
    /// The numbers are those of stored files.
    enum class Type { Segment = 2, Backward = 3, Forward = 4, Whole = 5 };
    /// What `hitTest` answers.
    enum Part { WholeLine = 1, FirstEnd = 3, SecondEnd = 5 };
    enum class Growth { Absolute, Percent };

    /// Thin, solid and black. It has `failed` unless both points have a valid date and a finite value.
    TrendLine(Chart& pane, YScale& valueAxis, ChartPoint first, ChartPoint second, Type type = Type::Segment);
    /// From what `save` wrote.
    TrendLine(Chart& pane, YScale& valueAxis, const ParameterBlock& block);

    /// A copy that can be moved but not turned, in the palette's style nearest to this line's. From now on
    /// this line cannot be turned either.
    [[nodiscard]] std::unique_ptr<TrendLine> makeParallel();

    /// The two ends, where they now are. The date of a parallel's end is undefined outside the time axis.
    [[nodiscard]] std::pair<ChartPoint, ChartPoint> effectivePoints() const;
    /// The two ends in pixels; nothing for an alarm line that is not drawn.
    [[nodiscard]] std::optional<Segment> computePixels() const;

    // Changes. Each answers what it has changed.

    /// The graph to whose values the ends snap.
    void setSnapGraph(const Graph* graph) { snapGraph_ = graph; }
    PointParts setStart(ChartPoint point, Snap snap = Snap::Off) { return setEnd(first_, point, snap); }
    PointParts setEnd(ChartPoint point, Snap snap = Snap::Off) { return setEnd(second_, point, snap); }
    /// To the right and downwards.
    PointParts moveBy(int bars, int rows, Snap snap = Snap::Off);

    /// With `extraBars`, the number of future bars on the time axis, it is measured up to the end of the
    /// data.
    [[nodiscard]] float yearlyGrowth(Growth unit, std::optional<int> extraBars = std::nullopt) const;

    /// Locks the line, gives it the alarm colours and makes it one of the pane's alarm lines.
    void attachToLevel(ShownLevel level);
    [[nodiscard]] bool isAlarmLine() const { return alarm_.has_value(); }
    /// -1 for a line that shows no level.
    [[nodiscard]] int shownLevelId() const { return alarm_ ? alarm_->levelId : -1; }

    void paint(VPort& port) override;
    void drawHighlighted(VPort& port) override;
    [[nodiscard]] int hitTest(int x, int y) const override;
    [[nodiscard]] std::string statusText(int x) const override;
    bool load(const ParameterBlock& block) override;
    void save(ParameterBlock& block) const override;

private:
    [[nodiscard]] bool isMoveOnly() const { return movable_ && !sizable_ && !turnable_; }
    [[nodiscard]] int barOffset() const;
    [[nodiscard]] std::optional<Segment> alarmPixels() const;
    /// What is drawn: the line as far as its type takes it, inside the pane.
    [[nodiscard]] std::optional<Segment> endpoints() const;
    [[nodiscard]] VPen alarmPen() const;

    [[nodiscard]] float snapped(ChartPoint point, Snap snap) const;
    [[nodiscard]] float valueAtColumn(const Segment& pixels, int x) const;
    [[nodiscard]] float valueMovedBy(float value, int rows) const;
    PointParts setEnd(ChartPoint& end, ChartPoint point, Snap snap);
    PointParts slideEnd(ChartPoint& end, Time date);
    PointParts offsetMove(int bars, int rows);
    [[nodiscard]] std::pair<ChartPoint, ChartPoint> pointsToDataEnd(int extraBars) const;

    Type type_ = Type::Segment;
    ChartPoint first_;
    ChartPoint second_;

    // How far a line that cannot be turned has been moved from those points
    float offsetBars_ = 0;
    float firstOffset_ = 0;
    float secondOffset_ = 0;

    bool movable_ = true;
    bool sizable_ = true;
    bool turnable_ = true;
    const Graph* snapGraph_ = nullptr;
    std::optional<ShownLevel> alarm_;
};

}  // namespace morvalen

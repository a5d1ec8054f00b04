// The level of the current column in a point-and-figure chart.

#include <optional>

#include "builtins/bodies/Support.h"

namespace morvalen::builtins::bodies {
namespace {

constexpr float lowestPrice = 0.001f;
constexpr float lowestFirstClose = 0.01f;

/// No real price moves this far in one bar, and counting on would seem to hang.
constexpr int mostBoxesPerBar = 1'000'000;

struct Move {
    int boxes = 0;
    float level = 0;
};

/// The grid of boxes.
class BoxScale {
public:
    enum class Kind { Fixed, Percent, Traditional };

    // Nothing is checked here; pointAndFigure has already limited the box to between 0.005 and
    // 100.
    BoxScale(Kind kind, float box) : kind_(kind), box_(box) {}

    // In fixed mode 12.34 with a box of 0.5 becomes 25 * 0.5 = 12.5; `perUnit` is then 10, which
    // keeps tenths. A percentage close skips the first rounding.
    [[nodiscard]] float roundedClose(float close) const {
        if (kind_ == Kind::Traditional)
            return close;
        if (kind_ == Kind::Fixed)
            close = std::round(close / box_) * box_;
        const float hundredths = std::trunc(box_ * 100);
        const float perUnit = hundredths < 10 ? 100.0f : hundredths < 100 ? 10.0f : 1.0f;
        const float rounded = std::round(close * perUnit) / perUnit;
        // A percentage of nothing is no box at all.
        return kind_ == Kind::Percent && rounded == 0 ? close : rounded;
    }

    [[nodiscard]] float firstLevel(float close, bool upward) const {
        if (kind_ == Kind::Traditional) {
            const float size = sizeAt(close, upward);
            return std::round(close / size) * size;
        }
        // The levels are powers of the box ratio around 100: at 2 percent, 103 lies round(1.49) =
        // 1 step up, which gives 102. The logarithm needs a close above zero.
        if (kind_ == Kind::Percent) {
            const double logStep = std::log(1 + box_ / 100.0);
            return static_cast<float>(100 *
                                      std::exp(std::round(std::log(close / 100.0) / logStep) * logStep));
        }
        return close;
    }

    /// The whole boxes from `level` towards a price; nothing if they cannot be counted.
    [[nodiscard]] std::optional<Move> count(float level, bool upward, float price) const {
        const float distance = upward ? price - level : level - price;
        // Boxes never shrink as prices rise, so the size at the higher end bounds them all, and
        // too long a distance is refused before the loop starts.
        const float largestBox = sizeAt(std::max(level, price), upward);
        if (step(price, upward) == price || distance > mostBoxesPerBar * largestBox)
            return std::nullopt;
        // A box counts once the price reaches its far edge: upward from 10 with boxes of 1, 12.7
        // gives 2 boxes and level 12. A price behind the level gives 0 boxes.
        for (Move move{0, level}; move.boxes < mostBoxesPerBar; ++move.boxes) {
            const float next = step(move.level, upward);
            if (!(upward ? next <= price : next >= price))
                return move;
            // Rounding has swallowed the step, so further rounds would get nowhere.
            if (next == move.level)
                break;
            move.level = next;
        }
        return std::nullopt;
    }

private:
    [[nodiscard]] float step(float level, bool upward) const {
        return upward ? level + sizeAt(level, upward) : level - sizeAt(level, upward);
    }

    [[nodiscard]] float sizeAt(float level, bool upward) const {
        // The two directions undo each other: at 2 percent 100 rises to 102, and 102 falls to 102
        // / 1.02 = 100.
        if (kind_ == Kind::Percent)
            return upward ? level * box_ / 100 : level - level / ((box_ + 100) / 100);
        // At a band boundary a falling column takes the smaller box: from 20 it looks up 19.98 and
        // gets 0.5, while a rising one gets 1.
        if (kind_ == Kind::Traditional)
            return traditionalSize(upward ? level : level - 0.02f);
        return box_;
    }

    static float traditionalSize(float level) {
        constexpr struct {
            float below;
            float size;
        } bands[] = {{9.99f, 0.25f}, {19.99f, 0.5f}, {39.99f, 1}, {79.99f, 2}, {399.99f, 4}, {1199.99f, 8}};
        constexpr float largestSize = 20;
        // The first match wins, so the bands must stay in ascending order.
        for (const auto& band : bands)
            if (level < band.below)
                return band.size;
        return largestSize;
    }

    Kind kind_ = Kind::Fixed;
    float box_ = 0;
};

struct Column {
    float level = 0;
    bool upward = false;
};

struct ReversalRule {
    int boxes = 0;
    bool extensionFirst = false;  ///< a bar that extends the column cannot also turn it
};

/// A bar whose boxes cannot be counted leaves the column as it is.
Column afterBar(Column column, float high, float low, const BoxScale& scale, ReversalRule rule) {
    if (isUndefined(low) || !std::isfinite(low) || !std::isfinite(high))
        return column;
    const auto reach = [=](bool upward) { return std::max(upward ? high : low, lowestPrice); };

    const auto extension = scale.count(column.level, column.upward, reach(column.upward));
    if (!extension)
        return column;
    const Column extended{extension->level, column.upward};
    if (extension->boxes > 0 && rule.extensionFirst)
        return extended;

    // The retreat starts from the extended level. Rising at 20 with boxes of 1 and a reversal of
    // 3, a bar from 18.9 to 22.4 extends to 22, then falls 3 boxes into a new column at 19.
    const auto retreat = scale.count(extended.level, !column.upward, reach(!column.upward));
    // The extension is dropped too, so the bar changes nothing.
    if (!retreat)
        return column;
    return retreat->boxes >= rule.boxes ? Column{retreat->level, !column.upward} : extended;
}

}  // namespace

Status pointAndFigure(Call& call, Reals high, Reals low, Reals close, int percent, int traditional, float box,
                      int reversal, int extensionFirst, RealsOut out) {
    // The negated test also rejects a NaN box.
    if (!(box >= 0.005f && box <= 100) || reversal < 1 || reversal > 20)
        return Status::BadParameter;
    setUndefined(out);
    call.startAt(std::min<Index>(1, call.size() - 1));
    const Index first = std::ranges::find_if(close, isDefined<float>) - close.begin();
    if (first == call.size())
        return Status::Ok;

    using Kind = BoxScale::Kind;
    const BoxScale scale(percent ? Kind::Percent : traditional ? Kind::Traditional : Kind::Fixed, box);
    const float firstClose = scale.roundedClose(std::max(close[first], lowestFirstClose));
    // The column starts upward if the rounded close is at least as far from the low as from the
    // high.
    const bool upward =
        firstClose - std::max(low[first], lowestPrice) >= std::max(high[first], lowestPrice) - firstClose;

    Column column{scale.firstLevel(firstClose, upward), upward};
    out[first] = column.level;
    for (Index i = first + 1; i < call.size(); ++i) {
        column = afterBar(column, high[i], low[i], scale, {reversal, extensionFirst != 0});
        out[i] = column.level;
    }
    return Status::Ok;
}

}  // namespace morvalen::builtins::bodies

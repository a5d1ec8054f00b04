#include "app/charts/axes/TimeLabels.h"

#include <algorithm>
#include <vector>

#include "app/charts/axes/MonthTexts.h"
#include "app/charts/axes/XScale.h"
#include "platform/Strings.h"

namespace morvalen {
namespace {

int quarterOf(Time date) {
    return (date.getMonth() - 1) / 3 + 1;
}

std::string monthName(Time date) {
    return std::string(viewOf(findText(Text::January.id + date.getMonth() - 1)));
}

/// One way to write a label, for when there are more than `ems` times the width of "M" and `pixels` more.
struct Form {
    LabelKind kind;
    int ems;
    int pixels;
    std::string text;
};

/// The fullest first.
std::vector<Form> formsOf(Time date, TickUnit unit) {
    using enum LabelKind;
    const bool quarters = unit == TickUnit::Quarter;
    const std::string name = quarters ? "Q" + std::to_string(quarterOf(date)) : monthName(date);
    const std::string initial = quarters ? name.substr(1) : name.substr(0, 1);
    if (unit == TickUnit::Hour) {
        const std::string day = date.formatPattern("%2D");
        const std::string hour = date.formatPattern("%2H");
        return {{LongMajor, 11, 0, name + " " + day + " : " + hour},
                {LongMajor, 9, 0, initial + " " + day + " : " + hour},
                {ShortMajor, 4, 0, initial + " " + day},
                {ShortMajor, 1, 0, day},
                {Minor, 2, 0, hour}};
    }
    const std::string year = date.formatPattern("%4Y");
    const std::string shortYear = date.formatPattern("'%2Y");
    return {{LongMajor, 6, 0, year + " " + name},
            {LongMajor, 4, 2, shortYear + " " + initial},
            {ShortMajor, 4, 0, year},
            {ShortMajor, 1, 2, shortYear},
            {Minor, quarters ? 2 : 3, 0, name},
            {Minor, 1, 0, initial}};
}

/// Labels the axis from right to left, since a label's room ends at the change to the right of it. A change
/// is known by the x of its bar; its tick stands one bar width further left, where its stretch begins.
class Labeller {
public:
    Labeller(VPort& port, const XScale& axis)
        : port_(port),
          axis_(axis),
          unit_(tickUnitOf(axis)),
          em_(port.textExtent("M").width),
          previous_(axis.rightX()),
          previousMajor_(axis.rightX()) {
        for (int bar = axis.lastVisible(); bar >= axis.firstVisible(); --bar) {
            if (const Change change = changeLevel(axis.dates(), bar, unit_); change != Change::None)
                marks_.push_back({axis.timeAt(bar), axis.positionOf(bar), change});
        }
    }

    std::vector<PlacedLabel> draw() {
        const int minorRoom = narrowestGap();
        const int width = axis_.barWidth();
        for (const Mark& mark : marks_) {
            drawTick(mark);
            if (mark.change == Change::Major) {
                drawMajorLabel(mark);
            } else {
                hasMinorLabel_ |= drawLabel(mark.date, LabelKind::Minor, mark.x - width, minorRoom,
                                            room(mark.x, previous_));
            }
            previous_ = mark.x;
        }
        // The stretch that began before the left edge tells its year and month, in the room up to the first
        // change.
        if (const int first = axis_.firstVisible(); first > 0) {
            const int left = axis_.bounds().left;
            const int roomLeft = std::min(axis_.bounds().width(), previous_ - left);
            drawLabel(axis_.timeAt(lastChangeUpTo(first - 1)), LabelKind::LongMajor, left - width, roomLeft,
                      roomLeft);
        }
        for (const PlacedLabel& label : placed_)
            port_.textOut(label.text, label.ink.left, label.ink.top);
        return std::move(placed_);
    }

private:
    struct Mark {
        Time date;
        int x = 0;
        Change change = Change::None;
    };

    /// From a change at `x` to the change at `next` on its right, and never beyond the axis.
    [[nodiscard]] int room(int x, int next) const {
        return std::min(axis_.bounds().left + axis_.bounds().width() - x, next - x);
    }

    [[nodiscard]] int lastChangeUpTo(int bar) const {
        while (bar > 0 && changeLevel(axis_.dates(), bar, unit_) == Change::None)
            --bar;
        return bar;
    }

    /// All minor labels have the same form, chosen for the narrowest stretch between minor changes. The walk
    /// starts at the last bar and passes over the newest change, and it ends at the left edge.
    [[nodiscard]] int narrowestGap() const {
        int gap = axis_.bounds().width();
        int previous = axis_.rightX();
        for (std::size_t i = 1; i < marks_.size() && marks_[i].x > axis_.bounds().left; ++i) {
            if (marks_[i].change == Change::Minor) {
                gap = std::min(gap, previous - marks_[i].x);
                previous = marks_[i].x;
            }
        }
        return gap;
    }

    /// Ticks stand on the side of the panes. One whose stretch begins before the left edge is not drawn.
    void drawTick(const Mark& mark) {
        const VRectangle& strip = axis_.bounds();
        const int x = mark.x - axis_.barWidth();
        if (x < strip.left)
            return;
        const int quarter = strip.height() / 4;
        const int length = mark.change == Change::Major ? strip.height() - quarter : quarter;
        const int top = axis_.isTop() ? strip.bottom - length : strip.top;
        port_.line(x, top, x, top + length);
    }

    /// Where the minor stretches are too narrow for labels, a major label may take their room as well.
    void drawMajorLabel(const Mark& mark) {
        const int left = mark.x - axis_.barWidth();
        const int available = room(mark.x, previous_);
        if (!drawLabel(mark.date, LabelKind::LongMajor, left, available, available) && !hasMinorLabel_) {
            const int wider = room(mark.x, previousMajor_);
            drawLabel(mark.date, LabelKind::ShortMajor, left, wider, wider);
        }
        previousMajor_ = mark.x;
        hasMinorLabel_ = false;
    }

    /// The label that fits `room` is centred in the `span` pixels from `left`.
    bool drawLabel(Time date, LabelKind kind, int left, int room, int span) {
        const std::string label = formatLabel(date, unit_, kind, room, em_);
        if (label.empty())
            return false;
        const VSize size = port_.textExtent(label);
        int x = left + (span - size.width) / 2;
        // The newest label may reach into the margin, to stay clear of its tick.
        if (left + span == axis_.rightX() - axis_.barWidth())
            x = std::max(x, left + 2);
        // A label that is wider than its room is not cut at the left edge.
        x = std::max(x, axis_.bounds().left);
        // The width tests go by the width of "M", and digits can be wider than that allows. Where a year and
        // a month would run into each other, the year stays.
        constexpr int leastGap = 2;
        const bool major = kind != LabelKind::Minor;
        while (!placed_.empty() && x + size.width + leastGap > placed_.back().ink.left) {
            if (!major || majors_.back())
                return false;
            placed_.pop_back();
            majors_.pop_back();
        }
        const VRectangle ink = VRectangle::fromSize(
            x, axis_.bounds().top + (axis_.bounds().height() - size.height) / 2, size.width, size.height);
        placed_.push_back({label, ink});
        majors_.push_back(major);
        return true;
    }

    VPort& port_;
    const XScale& axis_;
    TickUnit unit_;
    int em_;
    std::vector<Mark> marks_;
    std::vector<PlacedLabel> placed_;
    std::vector<bool> majors_;  ///< whether each placed label tells a year, or a day between hours
    int previous_;              ///< the x of the change last handled
    int previousMajor_;         ///< the x of the major change last handled
    bool hasMinorLabel_ = false;
};

}  // namespace

TickUnit tickUnitOf(const XScale& axis) {
    if (axis.isIntraday())
        return TickUnit::Hour;
    return axis.settings().quarter ? TickUnit::Quarter : TickUnit::Month;
}

Change changeLevel(const TimeVec& dates, int index, TickUnit unit) {
    const Time before = dates.at(index - 1);
    const Time date = dates.at(index);
    if (index == 0 ||
        (unit == TickUnit::Hour ? date.dayKey() != before.dayKey() : date.getYear() != before.getYear()))
        return Change::Major;
    const auto minorPart = [unit](Time time) {
        return unit == TickUnit::Hour    ? time.getHour()
               : unit == TickUnit::Month ? time.getMonth()
                                         : quarterOf(time);
    };
    return minorPart(date) != minorPart(before) ? Change::Minor : Change::None;
}

std::string formatLabel(Time date, TickUnit unit, LabelKind kind, int room, int em) {
    if (room <= em || !date.isValid())
        return {};
    for (Form& form : formsOf(date, unit)) {
        const bool serves =
            form.kind == kind || (form.kind == LabelKind::ShortMajor && kind == LabelKind::LongMajor);
        if (serves && form.ems * em + form.pixels < room)
            return std::move(form.text);
    }
    return {};
}

std::vector<PlacedLabel> drawTimeLabels(VPort& port, const XScale& axis) {
    return Labeller(port, axis).draw();
}

}  // namespace morvalen

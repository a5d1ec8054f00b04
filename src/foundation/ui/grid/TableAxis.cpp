/*
 * Answers where items lie by adding up their sizes from a remembered item and its offset, so
 * neighbouring questions take few steps. Positions, hits and scrolling all go through offsetOf,
 * which moves that cursor even in const calls. After sizes or counts change, forgetSizes has to
 * come before the next question, or old and new sizes are mixed in one sum.
 */
#include "foundation/ui/grid/TableAxis.h"

#include <algorithm>

namespace morvalen {

int TableAxis::offsetOf(int index) const {
    const int items = count();
    index = std::clamp(index, 0, std::max(0, items));
    // Starts again from 0 when that is nearer: from 100 to 30 takes 30 steps instead of 70.
    if (cursor_ > items || index < cursor_ - index)
        cursor_ = cursorOffset_ = 0;
    for (; cursor_ < index; ++cursor_)
        cursorOffset_ += sizeOf(cursor_);
    for (; cursor_ > index; --cursor_)
        cursorOffset_ -= sizeOf(cursor_ - 1);
    return cursorOffset_;
}

int TableAxis::visibleCount(int extent) const {
    int index = first_;
    while (index < count() && positionOf(index + 1) <= extent)
        ++index;
    return index - first_;
}

TableAxis::Range TableAxis::between(int low, int high) const {
    const int items = count();
    Range range{std::min(first_, items), 0};
    while (range.begin < items && positionOf(range.begin + 1) <= low)
        ++range.begin;
    range.end = range.begin;
    while (range.end < items && positionOf(range.end) < high)
        ++range.end;
    return range;
}

TableAxis::Hit TableAxis::hitTest(int position, int extent) const {
    constexpr int BorderReach = 1;
    for (int index = first_; index < count(); ++index) {
        const int edge = positionOf(index + 1);
        // With an edge at 50, positions 49 to 51 are on the border, so the next item loses its
        // first two pixels.
        if (position <= edge + BorderReach)
            return {index, position >= edge - BorderReach};
        if (edge > extent)  // the last item in view, even if only in part
            break;
    }
    return {};
}

int TableAxis::firstToEndWith(int index, int extent) const {
    if (index <= 0)
        return 0;
    // With sizes of 20, an extent of 100 and index 9, room falls from 80 to 0 and the answer is 5.
    for (int room = extent - sizeOf(index); index > 0 && room >= sizeOf(index - 1); --index)
        room -= sizeOf(index - 1);
    return index;
}

int TableAxis::firstToShow(int index, int extent) const {
    if (index < 0 || index >= count())
        return first_;
    return index < first_ ? index : std::max(first_, firstToEndWith(index, extent));
}

int TableAxis::scrollTo(int first) {
    const int before = scrollOffset_;
    first_ = first;
    scrollOffset_ = offsetOf(first);
    return scrollOffset_ - before;
}

void TableAxis::forgetSizes() {
    // Must precede scrollTo, which asks offsetOf.
    cursor_ = cursorOffset_ = 0;
    scrollTo(std::clamp(first_, 0, std::max(0, count() - 1)));
}

}  // namespace morvalen

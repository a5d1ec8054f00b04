// The rows or the columns of a grid, laid end to end and scrolled a whole item at a time.
#pragma once

#include <functional>

namespace morvalen {

/// No question costs more than the distance from the one before, however many items there are.
class TableAxis {
public:
    /// Items from `begin` up to but not including `end`.
    struct Range {
        int begin = 0;
        int end = 0;

        [[nodiscard]] bool contains(int index) const { return index >= begin && index < end; }
    };

    struct Hit {
        int index = -1;
        bool onBorder = false;  ///< within a pixel of the item's far edge
    };

    TableAxis(std::function<int()> count, std::function<int(int)> sizeOf)
        : count_(std::move(count)), sizeOf_(std::move(sizeOf)) {}

    [[nodiscard]] int count() const { return count_(); }
    [[nodiscard]] int sizeOf(int index) const { return sizeOf_(index); }
    /// The first item in view, and its offset.
    [[nodiscard]] int first() const { return first_; }
    [[nodiscard]] int scrollOffset() const { return scrollOffset_; }

    /// From the near edge of item 0 to that of the item.
    [[nodiscard]] int offsetOf(int index) const;
    /// The item's near edge in the pane.
    [[nodiscard]] int positionOf(int index) const { return offsetOf(index) - scrollOffset_; }
    /// How many items lie wholly in a pane of that extent.
    [[nodiscard]] int visibleCount(int extent) const;
    /// The items that touch the stretch of the pane from `low` up to `high`.
    [[nodiscard]] Range between(int low, int high) const;
    /// Looks no further than the first item that reaches past `extent`.
    [[nodiscard]] Hit hitTest(int position, int extent) const;

    /// The lowest first item with which `index` is wholly in view, or else `index` itself.
    [[nodiscard]] int firstToEndWith(int index, int extent) const;
    /// As far as there is reason to scroll.
    [[nodiscard]] int lastFirst(int extent) const { return firstToEndWith(count() - 1, extent); }
    /// The first item that brings `index` into view with the least scrolling.
    [[nodiscard]] int firstToShow(int index, int extent) const;

    /// Answers the distance in pixels.
    int scrollTo(int first);
    /// The items have changed.
    void forgetSizes();

private:
    std::function<int()> count_;
    std::function<int(int)> sizeOf_;
    int first_ = 0;
    int scrollOffset_ = 0;
    mutable int cursor_ = 0;
    mutable int cursorOffset_ = 0;
};

}  // namespace morvalen

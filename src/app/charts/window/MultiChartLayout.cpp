// The price chart's layout, scrolling, painting and cross-hair.
#include <algorithm>

#include "app/charts/window/MultiChart.h"
#include "app/charts/window/StripLayout.h"
#include "foundation/ui/controls/VScrollBar.h"

namespace morvalen {

// Both margins start from 0 and take the widest label sum of the panes on that side, so one left
// and one right edge serves them all and a bar has the same x in each pane. Starting anew also
// lets a margin shrink when labels get shorter.
void MultiChart::prepareDraw(VPort& port) {
    xScale_->measure(port);
    leftMargin_ = 0;
    rightMargin_ = 0;
    for (const auto& pane : panes_) {
        pane->measureLabelWidths(port);
        leftMargin_ = std::max(leftMargin_, pane->labelWidthSum(AxisSide::Left));
        rightMargin_ = std::max(rightMargin_, pane->labelWidthSum(AxisSide::Right));
    }
}

void MultiChart::layoutPanes() {
    std::vector<float> shares;
    for (const auto& pane : panes_)
        shares.push_back(pane->heightShare());
    const bool axisOnTop = xScale_->isTop();
    // The axis takes the first or the last strip. With two panes and the axis on top, strip 0 is
    // the axis and strips 1 and 2 are the panes.
    shares.insert(axisOnTop ? shares.begin() : shares.end(), xScale_->heightShare());

    const VSize size = drawingSize();
    const std::vector<int> borders = stripBorders(shares, size.height);
    // A window narrower than its margins gives strips of no width, not reversed ones: width 50
    // with margins 30 and 40 gives right = max(30, 10) = 30.
    const int right = std::max(leftMargin_, size.width - rightMargin_);
    const auto strip = [&](std::size_t i) {
        return VRectangle(leftMargin_, borders[i], right, borders[i + 1]);
    };
    // The axis first, since a pane fits its values to the bars that are visible.
    xScale_->setBounds(strip(axisOnTop ? 0 : panes_.size()));
    for (std::size_t i = 0; i < panes_.size(); ++i)
        panes_[i]->setBounds(strip(axisOnTop ? i + 1 : i));
}

void MultiChart::layoutForScreen() {
    MultiChartGeneral::layoutForScreen();
    // The scroll bar comes last, since it is worked out from the axis bounds that are set here.
    layoutPanes();
    updateScrollBar();
}

// The margins were measured on the ranges of the last drawing, and laying the panes out ranges them anew.
// When the new labels are of another width the panes are laid out once more within margins that hold them;
// their ranges follow the bars in view and the pane heights, which a change of margins hardly moves.
void MultiChart::fitMarginsToRanges(VPort& port) {
    const int left = leftMargin_;
    const int right = rightMargin_;
    for (const auto& pane : panes_)
        pane->layoutValueAxes(port);
    prepareDraw(port);
    if (leftMargin_ != left || rightMargin_ != right)
        layoutPanes();
}

void MultiChart::drawContents(VPort& port) {
    layoutPanes();
    if (panes_.empty())
        return;
    fitMarginsToRanges(port);
    xScale_->paint(port);
    const bool onScreen = port.display() == this;
    for (const auto& pane : panes_) {
        // Selection marks are left out on a page or picture, and switched on again for the screen
        // once the drawings are painted.
        pane->showSelection(onScreen);
        pane->paintBelowDrawings(port);
    }
    // Taken after the panes and before the drawings, so that `repaintDrawings` can put the chart
    // back without old drawings.
    if (onScreen)
        keepBackdrop();
    for (const auto& pane : panes_) {
        pane->paintDrawings(port);
        pane->showSelection(true);
    }
    drawNotice(port);
}

// Written over everything the panes hold, in the first pane where it fits. The kept backdrop has none, so
// that it is written once whichever way the drawings are shown.
void MultiChart::drawNotice(VPort& port) const {
    for (const auto& pane : panes_) {
        if (pane->drawNotice(port))
            return;
    }
}

void MultiChart::keepBackdrop() {
    if (backdrop_.getSize() != getSize())
        backdrop_ = VBitMap(getSize().width, getSize().height, *this);
    // Only the part being painted is copied, so the rest of the bitmap stays from earlier paints.
    // Outside a paint the whole client area is taken.
    const VRectangle painted = paintRectangle().value_or(getClientRect());
    if (VPort port; port.attach(backdrop_))
        port.blit(*this, painted, painted.left, painted.top);
}

void MultiChart::repaintDrawings() {
    const Pass pass(*this);
    // A backdrop of another size belongs to an earlier layout, so a full repaint is asked for
    // instead.
    if (!pass || backdrop_.getSize() != getSize()) {
        invalidate();
        return;
    }
    (*pass).blit(backdrop_, 0, 0);
    for (const auto& pane : panes_)
        pane->paintDrawings(*pass);
    drawNotice(*pass);
    drawFeedback(*pass);
}

Chart* MultiChart::paneAt(int x, int y) const {
    // Searched from the last pane to the first, so the later one wins where two contain the point.
    // A pane without value axes is never hit.
    const auto hit = std::find_if(panes_.rbegin(), panes_.rend(), [&](const auto& pane) {
        return pane->contains(x, y) && !pane->valueAxes().empty();
    });
    return hit == panes_.rend() ? nullptr : hit->get();
}

bool MultiChart::resized(int width, int height) {
    layoutChildren(width, height);
    if (xScale_) {
        layoutPanes();
        updateScrollBar();
    }
    return true;
}

void MultiChart::deactivated(VMdiView* loser) {
    if (loser != this)
        return;
    finishTool();
    // Set aside here and put back by `activated`, so no pane is current while another window is
    // active.
    savedPane_ = std::exchange(currentPane_, nullptr);
}

void MultiChart::activated(VMdiView* gainer) {
    if (gainer == this)
        currentPane_ = savedPane_;
}

// Scrolling

void MultiChart::updateScrollBar() {
    const int bars = xScale_->lastIndex() + 1;
    const int reach = std::max(xScale_->bounds().width() - 1, 0);
    // With an axis 101 wide and bars of 8, reach is 100, so visible = 100 / 8 + 1 = 13 and the
    // last one is partial. The lowest position is then 13 - 1 - 1 = 11. When all bars fit, the
    // range shrinks to the single position `bars`.
    const int visible = reach / xScale_->barWidth() + 1;
    const bool partial = reach % xScale_->barWidth() != 0;
    const bool allFit = bars <= visible;
    const int oldest = allFit ? bars : std::max(visible - 1 - partial, 1);

    VScrollBar& bar = *hScrollBar();
    settingScrollBar_ = true;
    bar.setRange(bars, oldest, 1, visible);
    settingScrollBar_ = false;
    const int position = bar.setPosition(scrollPos_ == atNewestBar ? bars : scrollPos_);
    // The newest position is kept as a marker, not as a number, so the chart stays at the newest
    // bar when more bars arrive.
    scrollPos_ = position == bars ? atNewestBar : position;

    const int lastVisible = xScale_->lastVisible();
    xScale_->scrollTo(scrollPos_);
    // The panes fit their values to the visible bars, so a scroll that moves them needs a new
    // layout.
    if (xScale_->lastVisible() != lastVisible)
        layoutPanes();
    bar.show(!allFit);
}

void MultiChart::scrollTo(int position) {
    const int lastVisible = xScale_->lastVisible();
    // Only the lower end is held here; `updateScrollBar` takes over whatever position the scroll
    // bar accepts.
    scrollPos_ = std::max(position, 0);
    updateScrollBar();
    if (xScale_->lastVisible() != lastVisible && constructionCode() == 0)
        repaintAll();
}

int MultiChart::scrollToTime(Time time) {
    const int index = xScale_->timeToIndex(time);
    // The position stands for the right end of the view, so half the visible span is added to
    // bring the date to the middle. With bars 100 to 140 in view, index 60 scrolls to 60 + 20 =
    // 80.
    scrollTo(index + (xScale_->lastVisible() - xScale_->firstVisible()) / 2);
    const int y = getSize().height / 2;
    if (const Pass pass(*this); pass)
        drawCrossHair(xScale_->timeToX(time), y, *pass);
    return y;
}

// The cross-hair

void MultiChart::invertCrossHair(VPort& port) const {
    if (!crossHair_)
        return;
    const VPort::Saved saved(port);
    port.usePen(VPen());
    // Drawing the same lines twice in this mode restores the pixels, so this method both shows and
    // removes the cross-hair. Calls must therefore stay paired with what is on the screen.
    port.setDrawMode(DrawMode::NotXor);
    port.clearClip();
    port.line(0, crossHair_->y, getSize().width, crossHair_->y);
    port.line(crossHair_->x, 0, crossHair_->x, getSize().height);
}

void MultiChart::drawFeedback(VPort& port) {
    tool_->drawFeedback(port);
    invertCrossHair(port);
}

void MultiChart::eraseCrossHair(VPort& port) {
    // Inverted before the position is forgotten, since the old lines can only be removed where
    // they were drawn.
    invertCrossHair(port);
    crossHair_.reset();
}

void MultiChart::drawCrossHair(int x, int y, VPort& port) {
    eraseCrossHair(port);
    if (x <= 0 || y <= 0 || !getClientRect().contains(x, y))
        return;
    const VRectangle& axis = xScale_->bounds();
    // The vertical line stays within the bars and the horizontal one below an axis on top: with an
    // axis from 40 to 600 and its bottom at 25, the point (20, 10) becomes (40, 25).
    crossHair_ = {std::clamp(x, axis.left, axis.right), std::max(y, xScale_->isTop() ? axis.bottom : 0)};
    invertCrossHair(port);
}

}  // namespace morvalen

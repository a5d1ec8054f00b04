// Where the document windows lie: tiling, cascading, fitting, icons, scrolling and the Window menu.
#include <QScopedValueRollback>
#include <algorithm>
#include <cmath>
#include <ranges>

#include "foundation/ui/controls/VScrollBar.h"
#include "foundation/ui/draw/QtDrawing.h"
#include "foundation/ui/menu/VMenu.h"
#include "foundation/ui/native/Look.h"
#include "foundation/ui/native/Peer.h"
#include "foundation/ui/native/ViewFrame.h"
#include "foundation/ui/window/VMdiAppView.h"
#include "foundation/ui/window/WindowTexts.h"

namespace morvalen {
namespace {

using Views = std::vector<WindowPointer<VMdiView>>;

// Also the grid on which icons are laid out, so icons in neighbouring places touch without
// overlapping.
constexpr VSize iconSize{200, ui::ViewFrame::captionHeight + 2};
// A caption and a sizing border, so that the caption of each cascaded window stays visible above
// the next one.
constexpr int cascadeStep = ui::ViewFrame::captionHeight + ui::ViewFrame::sizingWidth;
constexpr int mostTilesInLine = 3;
constexpr int scrollStep = 24;

// Gathers the shown views whose state passes `test`, in the order of `views`. The result is a list
// of its own, so a caller can move or activate views while walking it; callers that change views
// test each pointer again first.
template <class Test>
Views shownViews(const std::vector<VMdiView*>& views, Test test) {
    Views found;
    for (VMdiView* view : views)
        if (view->isShown() && test(view->placement().state))
            found.emplace_back(view);
    return found;
}

bool isNormal(WindowState state) {
    return state == WindowState::Normal;
}

bool isMinimized(WindowState state) {
    return state == WindowState::Minimized;
}

/// Icons fill rows from the bottom left corner.
VRectangle iconPlace(int index, VSize area) {
    // At least one a row, even where the area is narrower than an icon; the divisions below need
    // that. An area 500 wide holds two a row, so index 3 lies at x = 200 in the second row from
    // the bottom.
    const int perRow = std::max(1, area.width / iconSize.width);
    return {VLocation{index % perRow * iconSize.width, area.height - (index / perRow + 1) * iconSize.height},
            iconSize};
}

/// Up to three tiles form one line; more form several, of which the last ones take what is left over.
VRectangle tilePlace(int index, int count, VSize area, Tiling tiling) {
    const bool stacked = tiling == Tiling::OneAboveAnother;
    // The root is cut to a whole number: 5 tiles form 2 lines and 11 form 3.
    const int lines = count <= mostTilesInLine ? 1 : static_cast<int>(std::sqrt(count));
    // 5 tiles in 2 lines give 2 and 3; 11 in 3 lines give 3, 4 and 4.
    const auto tilesIn = [&](int line) { return count / lines + (line >= lines - count % lines ? 1 : 0); };
    int line = 0;
    while (index >= tilesIn(line))
        index -= tilesIn(line++);

    // Multiplying before dividing makes neighbours meet exactly and the last part end at `length`:
    // 100 in three parts gives 0 to 33, 33 to 66 and 66 to 100.
    const auto share = [](int part, int parts, int length) {
        return std::pair{length * part / parts, length * (part + 1) / parts};
    };
    // When stacked, the lines are columns and share the width; otherwise they are rows, and the
    // tiles of one row share it.
    const auto [left, right] =
        stacked ? share(line, lines, area.width) : share(index, tilesIn(line), area.width);
    const auto [top, bottom] =
        stacked ? share(index, tilesIn(line), area.height) : share(line, lines, area.height);
    return {left, top, right, bottom};
}

/// In single precision, as the arrangement has always been computed; a scale of one keeps every length, which
/// the float quotient alone would not (100 / 870 * 870 gives 99.99999).
int scaled(int length, int whole, int target) {
    if (whole == target)
        return length;
    // The fraction is cut off, not rounded. `whole` must not be zero here; `FitChildren` sees to
    // that by leaving early when the bounds are empty.
    return static_cast<int>(static_cast<float>(target) *
                            (static_cast<float>(length) / static_cast<float>(whole)));
}

/// Lets the bar reach from `first` to `last`, which are relative to what is in view.
void setReach(VScrollBar& bar, int origin, int first, int last, int inView) {
    // The upper end comes first. With origin 50, first -50, last 700 and 500 in view, the bar runs
    // from 0 to 250. The range always includes `origin`, so the position set next lies within it.
    bar.setRange(origin + std::max(0, last - inView), origin + std::min(0, first), scrollStep, inView);
    bar.setPosition(origin);
}

// Doubles each ampersand, so that a title such as "R&D" shows its own and gets no mnemonic from
// it.
std::string withoutMnemonics(std::string_view text) {
    std::string escaped;
    for (const char c : text)
        escaped.append(c == '&' ? 2 : 1, c);
    return escaped;
}

}  // namespace

// Taken from the outer bounds, so the room of the scroll bars is not subtracted;
// `updateScrollBars` does that itself.
VRectangle VMdiClient::getFullClientRect() const {
    return VRectangle(getBounds().size());
}

// Only shown windows in the normal state count; icons and a maximized window do not. The result is
// relative to what is in view, so its left or top is negative once a window lies beyond that edge.
// With no such window it is an empty rectangle.
VRectangle VMdiClient::getChildBounds() const {
    std::optional<VRectangle> bounds;
    for (const VMdiView* view : shownViews(stack_, isNormal))
        bounds = bounds ? bounds->unite(view->getBounds()) : view->getBounds();
    return bounds.value_or(VRectangle());
}

// Scales the normal windows together, so that their common bounds start at 0, 0 and take the size
// of `target`, whose position is not used. With bounds from 100 and 400 wide and a target 200
// wide, a window at 300 and 200 wide goes to 100 and becomes 100 wide.
void VMdiClient::FitChildren(const VRectangle& target) {
    // Measured once before anything moves, since every window must be scaled against the same
    // bounds.
    const VRectangle all = getChildBounds();
    if (all.isEmpty())
        return;
    for (VMdiView* view : shownViews(stack_, isNormal)) {
        if (!view)
            continue;
        const VRectangle old = view->getBounds();
        view->setRectangle(VRectangle::fromSize(scaled(old.left - all.left, all.width(), target.width()),
                                                scaled(old.top - all.top, all.height(), target.height()),
                                                scaled(old.width(), all.width(), target.width()),
                                                scaled(old.height(), all.height(), target.height())));
    }
    (parent() ? parent() : this)->repaintAll();
}

VRectangle VMdiClient::cascadePlace(int index) const {
    const VSize area = getFullClientRect().size();
    // The steps take up to a third of the shorter side. With a step of 25, an area of 800 by 600
    // has 8 steps: offsets run from 0 to 200, index 9 starts at 0 again, and each window is 600 by
    // 400, so the last one ends in the area's corner.
    const int steps = std::max(1, std::min(area.width, area.height) / 3 / cascadeStep);
    const int offset = index % (steps + 1) * cascadeStep;
    return VRectangle::fromSize(offset, offset, area.width - steps * cascadeStep,
                                area.height - steps * cascadeStep);
}

// Starts from the cascade's place and gives way only if the covering window hides the part that
// matters. If there is room neither beside nor below it, the cascade's place stands.
VRectangle VMdiClient::firstPlace(int index) const {
    VRectangle place = cascadePlace(index);
    const std::optional<VRectangle> covering = covering_ ? covering_() : std::nullopt;
    if (!covering)
        return place;
    // The covering rectangle is in screen coordinates, while the places are the client's.
    const VRectangle covered(screenToClient(covering->topLeft()), covering->size());
    // The caption and the first lines lie in the top-left quarter.
    const VRectangle corner =
        VRectangle::fromSize(place.left, place.top, place.width() / 2, place.height() / 2);
    if (covered.intersect(corner).isEmpty())
        return place;
    // The window moves beside the covering one, or below it, while at least a third of the area is left
    // there. It keeps the cascade's size as far as the area reaches, so that it does not open narrow.
    const VSize area = getFullClientRect().size();
    const VSize size = place.size();
    if (area.width - covered.right >= area.width / 3) {
        place.left = covered.right;
        place.right = std::min(area.width, place.left + size.width);
    } else if (area.height - covered.bottom >= area.height / 3) {
        place.top = covered.bottom;
        place.bottom = std::min(area.height, place.top + size.height);
    }
    // In a small area the one step that the cascade always takes can leave less than a third; this
    // widens the place again, even past the area's edge.
    place.right = std::max(place.right, place.left + area.width / 3);
    place.bottom = std::max(place.bottom, place.top + area.height / 3);
    return place;
}

void VMdiClient::arrange(const std::function<VRectangle(int, int)>& placeOf) {
    // Comes before the windows are gathered, since a zoomed one is not in the normal state and
    // would be left out.
    if (active_ && active_->isZoomed())
        active_->restore();
    // The keypad's / and * are the document windows' own keys for showing and hiding their captions.
    Views captionless;
    for (VMdiView* view : views())
        if (!view->hasCaption())
            captionless.emplace_back(view);
    const auto press = [&](KeyCode key, char character) {
        for (VMdiView* view : captionless)
            if (view)
                view->keyDown(key, character);
    };

    // Captions are shown while the rectangles are set, and hidden again at the end on just those
    // windows that had none.
    press(Key::PadDivide, '/');
    const Views arranged = shownViews(stack_, isNormal);
    const int count = static_cast<int>(arranged.size());
    // The count stays as it was at the start, so a window that goes away meanwhile leaves its
    // place empty and the others keep their shares.
    for (int index = 0; index < count; ++index)
        if (arranged[index])
            arranged[index]->setRectangle(placeOf(index, count));
    arrangeIcons();
    press(Key::PadMultiply, '*');
}

void VMdiClient::tile(Tiling tiling) {
    VSize area = getFullClientRect().size();
    // The last icon lies in the highest row, so its top is where the tiles must end to leave all
    // icons uncovered.
    if (const Views icons = shownViews(stack_, isMinimized); !icons.empty())
        area.height = iconPlace(static_cast<int>(icons.size()) - 1, area).top;
    // Counted backwards: the last window in `stack_` gets the first tile.
    arrange([&](int index, int count) { return tilePlace(count - 1 - index, count, area, tiling); });
}

void VMdiClient::cascade() {
    arrange([this](int index, int) { return cascadePlace(index); });
}

// Finds the lowest place that no other icon holds. The view's own place counts as free, so it may
// stay there. The loop ends, since a finite number of icons cannot fill every place.
VRectangle VMdiClient::freeIconPlace(const VMdiView& view) const {
    const Views icons = shownViews(stack_, isMinimized);
    for (int index = 0;; ++index) {
        const VRectangle place = iconPlace(index, getSize());
        if (std::ranges::none_of(icons,
                                 [&](VMdiView* icon) { return icon != &view && icon->getBounds() == place; }))
            return place;
    }
}

void VMdiClient::arrangeIcons() {
    int index = 0;
    // Follows `views()`, not the `stack_` order in which tiles and cascades are laid.
    for (VMdiView* icon : shownViews(views(), isMinimized))
        icon->peer()->frame()->setState(WindowState::Minimized, ui::toQRect(iconPlace(index++, getSize())));
}

void VMdiClient::updateScrollBars() {
    // Showing a bar or moving a window can lead back here, which `arranging_` stops. While the
    // user drags a bar, its range must not change under the pointer.
    if (arranging_ || isDestroying() || !peer() || hScrollBar()->isTracking() || vScrollBar()->isTracking())
        return;
    const QScopedValueRollback busy(arranging_, true);
    // A maximized window needs no scrolling: the empty bounds hide both bars.
    const VRectangle needed = maximized_ ? VRectangle() : getChildBounds();
    const VSize area = getFullClientRect().size();
    const auto exceeds = [](int first, int last, int length) { return first < 0 || last > length; };
    // Each bar takes room from the other direction.
    const auto barRoom = [](bool shown) { return shown ? ui::look::scrollBarWidth : 0; };
    bool upright = exceeds(needed.top, needed.bottom, area.height);
    const bool across = exceeds(needed.left, needed.right, area.width - barRoom(upright));
    // A bar across may make an upright one necessary. With bars 16 wide and an area of 400 by 300,
    // windows reaching 410 by 290 need the bar across, which leaves a height of 284. A third look
    // is needless: `upright` changes only when `across` is already true.
    upright = exceeds(needed.top, needed.bottom, area.height - barRoom(across));

    hScrollBar()->show(across);
    vScrollBar()->show(upright);
    setReach(*hScrollBar(), origin_.x, needed.left, needed.right, getSize().width);
    setReach(*vScrollBar(), origin_.y, needed.top, needed.bottom, getSize().height);
}

void VMdiClient::scrollTo(VLocation origin) {
    if (arranging_)
        return;
    {
        const QScopedValueRollback busy(arranging_, true);
        // The windows move against the origin: going from 0 to 30 shifts them 30 to the left.
        // Icons stay where they are.
        const VLocation old = std::exchange(origin_, origin);
        for (VMdiView* view : shownViews(stack_, isNormal))
            if (view)
                view->setPosition(view->getBounds().left + old.x - origin.x,
                                  view->getBounds().top + old.y - origin.y);
    }
    // Must follow the block above, for with `arranging_` still set it would return at once.
    updateScrollBars();
}

// The entries call back into this client, so the menu must not be used after it is gone. The
// window list is not built here but each time the menu opens.
std::unique_ptr<VPopupMenu> VMdiClient::makeWindowMenu() {
    const auto entry = [](TextId label, TextId help, WindowCommand command, VMenuItem::Action action,
                          KeyCode key = Key::None) {
        return VMenuEntry{label, help, std::move(action), static_cast<int>(command), key};
    };
    const auto closeAll = [this] {
        if (auto* frame = dynamic_cast<VMdiAppView*>(parent()))
            frame->closeAllChildren();
    };
    using enum WindowCommand;
    auto menu = std::make_unique<VPopupMenu>(Text::WindowMenu, Text::WindowMenuHelp);
    menu->addEntries({
        entry(
            Text::Cascade, Text::CascadeHelp, Cascade, [this] { cascade(); }, Key::Shift | Key::F5),
        entry(Text::TileAbove, Text::TileAboveHelp, TileAbove, [this] { tile(Tiling::OneAboveAnother); }),
        entry(
            Text::TileBeside, Text::TileBesideHelp, TileBeside, [this] { tile(Tiling::SideBySide); },
            Key::Shift | Key::F4),
        // The hindmost window is the one that was opened next after the front one, counting round.
        entry(Text::NextWindow, Text::NextWindowHelp, Next, [this] { activatePrevious(); }),
        entry(Text::PreviousWindow, Text::PreviousWindowHelp, Previous, [this] { activateNext(); }),
        entry(Text::ArrangeIcons, Text::ArrangeIconsHelp, ArrangeIcons, [this] { arrangeIcons(); }),
        entry(Text::CloseAllWindows, Text::CloseAllWindowsHelp, CloseAll, closeAll),
    });
    menu->setOpening([this](VPopupMenu& opening) { listWindows(opening); });
    return menu;
}

void VMdiClient::listWindows(VPopupMenu& menu) {
    constexpr int listCommand = 0x4000;
    constexpr int lastMnemonic = 9;
    // The separator and the window entries share one command number, so the first match marks
    // where the old list begins. At the first opening nothing matches, and the fixed entries all
    // stay.
    const auto listed = std::ranges::find(menu.entries(), listCommand, &VMenuNode::commandId);
    menu.clear(static_cast<int>(listed - menu.entries().begin()));

    int number = 0;
    for (const auto& view : shownViews(views(), [](WindowState) { return true; })) {
        // The separator comes with the first window, so a menu without windows does not end in
        // one.
        if (++number == 1)
            menu.addEntry(menuSeparator).setCommandId(listCommand);
        // Holds its own window pointer and tests it, since the window may be gone by the time the
        // entry is chosen.
        const auto choose = [view] {
            if (view && view->isIconic())
                view->restore();
            else if (view)
                view->activate();
        };
        // Only 1 to 9 get a mnemonic, as a tenth would repeat the 1: the third window reads "&3 ",
        // the tenth "10 ".
        const std::string label = (number <= lastMnemonic ? "&" : "") + std::to_string(number) + ' ';
        menu.addItem(label + withoutMnemonics(view->getTitle()), choose, listCommand).check(view->isActive());
    }
}

}  // namespace morvalen

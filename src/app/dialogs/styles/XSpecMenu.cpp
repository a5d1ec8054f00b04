/*
 * Runs popup menus whose entries are drawn as colours or lines, and keeps the user's custom
 * colours. XSpecMenu::popup finds the row of the current key, opens a MenuWindow in a modal loop
 * and answers the key of the chosen row. Mouse and keyboard move the same mark, and both finish
 * through choose, which stores the row, frees the mouse and ends the loop. The last entry of the
 * colour menu leads on to the desktop's chooser, whose custom colours are read from the defaults
 * before it opens and stored there after a choice.
 */
#include "app/dialogs/styles/XSpecMenu.h"

#include <algorithm>
#include <span>

#include "app/dialogs/styles/LineType.h"
#include "app/host/AppContext.h"
#include "foundation/ui/desktop/Choosers.h"
#include "foundation/ui/desktop/Desktop.h"
#include "foundation/ui/draw/VPort.h"
#include "foundation/ui/window/VAppView.h"
#include "foundation/ui/window/VNotifier.h"

namespace morvalen {
namespace {

using Entry = XSpecMenu::Entry;
using Kind = XSpecMenu::Kind;

constexpr int noRow = -1;

/// Squares of equal width from the left; what they leave over stays grey inside the frame.
void drawSwatches(VPort& port, const VRectangle& box, std::initializer_list<Colour> swatches) {
    // The division rounds down: five colours in a box 48 wide get 9 each and leave 3 over.
    const int width = box.width() / static_cast<int>(swatches.size());
    for (int left = box.left; const Colour colour : swatches) {
        port.fill(VRectangle::fromSize(left, box.top, width, box.height()), colour);
        left += width;
    }
    // Only the outline is drawn, with the pen that the caller has set, so the colours stay
    // visible.
    port.rectangle(box, ShapeParts::Outline);
}

void drawEntry(VPort& port, const Entry& entry, const VRectangle& box) {
    using namespace colours;
    port.usePen(VPen(Black));
    switch (entry.kind) {
    case Kind::Blank: break;
    case Kind::Text: port.drawText(entry.text, box, TextFormat::VCentre | TextFormat::SingleLine); break;
    case Kind::Colour: drawSwatches(port, box, {static_cast<Colour>(entry.key)}); break;
    case Kind::OtherColour: drawSwatches(port, box, {Magenta, Blue, Green, Red, Cyan}); break;
    case Kind::LineType:
        port.usePen(lineTypePen(entry.key, Black));
        port.line(box.left, box.centre().y, box.right + 1, box.centre().y);
        break;
    }
}

/// The open menu.
class MenuWindow : public VPopupWindow {
public:
    // The entries are not copied, so the menu that owns them must outlive the window. The mark has
    // to be set before create, because placeAt uses it.
    MenuWindow(std::span<const Entry> entries, VWindow* owner, VLocation point, int current)
        : entries_(entries), marked_(current) {
        create(placeAt(point), owner, Style::Border | Style::Hidden);
    }

    [[nodiscard]] std::optional<int> run() {
        VNotifier::instance().runModal(*this);
        // Without a chosen row there is no entry to read, and the answer is empty.
        return chosen_ == noRow ? std::nullopt : std::optional(entries_[chosen_].key);
    }

    void show(bool visible = true) override {
        VPopupWindow::show(visible);
        if (!visible)
            return;
        // Opened under the mouse, the entry under it is marked in place of the current one.
        const VLocation mouse = screenToClient(cursorPosition());
        if (const int row = rowAt(mouse.x, mouse.y); row != noRow)
            mark(row);
        // With the mouse captured, a press outside the window arrives here too, and can close the
        // menu.
        VNotifier::instance().captureMouse(*this);
    }

    bool paint() override {
        VPort port(*this);
        port.open();
        port.fill(getClientRect(), colours::LightGrey);
        for (int row = 0; row < count(); ++row) {
            VRectangle box = rowBox(row);
            box.inset(1, 1);
            drawEntry(port, entries_[row], box);
        }
        // The mark lies on the grey gap around its row, where the inverting pen shows black.
        if (marked_ != noRow) {
            port.setDrawMode(DrawMode::Xor);
            port.usePen(VPen(colours::LightGrey));
            port.rectangle(rowBox(marked_), ShapeParts::Outline);
            port.setDrawMode(DrawMode::Copy);
        }
        return true;
    }

    // Outside the rows rowAt gives noRow, so the mark goes away when the mouse leaves them.
    bool mouseMove(int x, int y, bool /*buttonDown*/) override { return mark(rowAt(x, y)); }
    // A press on a row does nothing yet; the release chooses, so the user can press, slide to
    // another row and let go there. A press outside the rows closes the menu without a choice, and
    // so does a release there.
    bool leftButtonDown(int x, int y) override { return rowAt(x, y) != noRow || choose(noRow); }
    bool rightButtonDown(int x, int y) override { return leftButtonDown(x, y); }
    bool leftButtonUp(int x, int y) override { return choose(rowAt(x, y)); }
    bool rightButtonUp(int x, int y) override { return leftButtonUp(x, y); }
    bool closeRequested() override { return choose(noRow); }

    bool keyDown(KeyCode key, char /*character*/) override {
        switch (plainKey(key)) {
        case Key::Escape: return choose(noRow);
        // If no row is marked, this closes the menu without a choice.
        case Key::Enter: return choose(marked_);
        case Key::Up:
        // Both directions wrap around. With 8 rows, Up goes from 3 to 2, and from 0 or from no
        // mark to 7; Down goes from 7 to 0, and from no mark, which is -1, also to 0. The
        // remainder needs at least one entry, which popup ensures.
        case Key::Pad8: return mark((marked_ > 0 ? marked_ : count()) - 1);
        case Key::Down:
        case Key::Pad2: return mark((marked_ + 1) % count());
        default: return true;
        }
    }

private:
    [[nodiscard]] int count() const { return static_cast<int>(entries_.size()); }

    /// The row with the gap around it, which it shares with its neighbours.
    [[nodiscard]] static VRectangle rowBox(int row) {
        return VRectangle::fromSize(0, row * XSpecMenu::entryHeight, XSpecMenu::width,
                                    XSpecMenu::entryHeight + 1);
    }

    [[nodiscard]] VRectangle placeAt(VLocation point) const {
        // Adds two pixels each way for the border and one more below for the gap under the last
        // row: 8 entries give 52 by 131.
        const VSize size{XSpecMenu::width + 2, count() * XSpecMenu::entryHeight + 3};
        const VRectangle screen = workArea();
        // Moves the menu up so that the marked row lies at the point: with row 3 marked and the
        // point at 200, the top is 200 - 3 * 16 = 152. Without a mark the first row lies there.
        const int top = point.y - std::max(marked_, 0) * XSpecMenu::entryHeight;
        // The left and top limits are applied last, so a menu larger than the work area still
        // shows its upper left corner.
        return {{std::max(screen.left, std::min(point.x, screen.right - size.width)),
                 std::max(screen.top, std::min(top, screen.bottom - size.height))},
                size};
    }

    [[nodiscard]] int rowAt(int x, int y) const {
        // The test must come before the division: captured mouse positions can be negative, and -5
        // / 16 is 0 in C++, which would count as the first row. Inside, y = 35 gives row 2.
        const bool inside =
            VRectangle(0, 0, XSpecMenu::width, count() * XSpecMenu::entryHeight).contains(x, y);
        return inside ? y / XSpecMenu::entryHeight : noRow;
    }

    bool mark(int row) {
        // Repaints only when the mark really moves, as mouse moves within one row are frequent.
        if (std::exchange(marked_, row) != row)
            invalidate();
        return true;
    }

    bool choose(int row) {
        // The row is stored before the loop ends, since run reads it afterwards.
        chosen_ = row;
        VNotifier::instance().releaseMouse();
        VNotifier::instance().endModal(*this);
        return true;
    }

    std::span<const Entry> entries_;
    int marked_ = noRow;
    int chosen_ = noRow;
};

constexpr std::string_view customColoursKey = "CustCols";

/// A missing colour repeats the one before it.
CustomColours readCustomColours(const ParameterBlock* stored, Colour initial) {
    // With a stored block that holds only colours 0 and 2, colour 1 repeats colour 0 and those
    // from 3 on repeat colour 2. If colour 0 is missing, initial takes its place. Without a block
    // all are white.
    CustomColours custom{};
    Colour colour = stored ? initial : colours::White;
    for (std::size_t index = 0; index < custom.size(); ++index) {
        if (stored)
            colour = static_cast<Colour>(stored->intOr(std::to_string(index), static_cast<int>(colour)));
        custom[index] = colour;
    }
    return custom;
}

}  // namespace

std::optional<int> XSpecMenu::popup(VWindow* owner, VLocation point, std::optional<int> currentKey) const {
    if (entries_.empty())
        return std::nullopt;
    // Without a current key, or with one that no entry has, nothing is marked. If several entries
    // share the key, the first is taken.
    const auto current =
        std::ranges::find_if(entries_, [&](const Entry& entry) { return entry.key == currentKey; });
    MenuWindow window(entries_, owner ? owner : VNotifier::instance().mainWindow(), point,
                      current == entries_.end() ? noRow : static_cast<int>(current - entries_.begin()));
    return window.run();
}

const XSpecMenu& colourMenu() {
    // Built at the first call and then kept, so the entries outlive every window that refers to
    // them.
    static const XSpecMenu menu = [] {
        using namespace colours;
        std::vector<Entry> entries;
        for (const Colour colour : {Green, Black, Blue, Cyan, Red, Magenta, Yellow})
            entries.push_back({Kind::Colour, static_cast<int>(colour)});
        entries.push_back({Kind::OtherColour, otherColourKey});
        return XSpecMenu(std::move(entries));
    }();
    return menu;
}

const XSpecMenu& lineTypeMenu() {
    static const XSpecMenu menu = [] {
        std::vector<Entry> entries;
        // The key is the index in lineTypes, the number that lineTypePen expects, so the menu
        // follows the table if it grows.
        for (int number = 0; number < std::ssize(lineTypes); ++number)
            entries.push_back({Kind::LineType, number});
        return XSpecMenu(std::move(entries));
    }();
    return menu;
}

std::optional<Colour> chooseCustomColour(VWindow* owner, Colour initial) {
    ParameterBlock& defaults = appContext().defaultsBlock();
    // The custom colours must be in place before the chooser opens.
    setCustomColours(readCustomColours(defaults.block(customColoursKey), initial));
    Colour chosen = initial;
    // A cancel returns before anything is stored, so custom colours changed in the chooser do not
    // reach the defaults.
    if (!chooseColour(chosen, owner))
        return std::nullopt;

    ParameterBlock& stored = defaults.addBlock(customColoursKey);
    // The names "0", "1" and so on must match those that readCustomColours looks up.
    for (int index = 0; const Colour colour : customColours())
        stored.setInt(std::to_string(index++), static_cast<int>(colour));
    return chosen;
}

std::optional<Colour> chooseColourFromMenu(VWindow* owner, VLocation point, Colour current) {
    const std::optional<int> key = colourMenu().popup(owner, point, static_cast<int>(current));
    // An empty answer is not equal to the key, so a closed menu falls through and is passed on as
    // no choice.
    if (key == otherColourKey)
        return chooseCustomColour(owner, current);
    return key;
}

}  // namespace morvalen

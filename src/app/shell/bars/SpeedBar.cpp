/*
 * Builds a row of command buttons with an item box and a spinner, and fits it to the frame's
 * width. The constructor places everything once, from left to right, through a Builder; after that
 * fitToParent() only shows or hides buttons, without moving them. buttons_ finds a button by its
 * command, while slots_ keeps the order of the row, on which fitToParent() and the overflow menu
 * rely. Clicks, spinner steps and menu entries all end in CommandTable::run(), which tests again
 * whether the command may run.
 */
#include "app/shell/bars/SpeedBar.h"

#include "app/host/Instruments.h"
#include "app/host/lists/Portfolio.h"
#include "app/shell/bars/BarPictures.h"
#include "app/shell/bars/BarTexts.h"
#include "app/shell/commands/CommandTable.h"
#include "foundation/ui/draw/VPort.h"
#include "foundation/ui/menu/VMenu.h"
#include "platform/CodePage.h"

namespace morvalen {
namespace {

constexpr Colour barColour = rgb(210, 218, 237);
constexpr Colour edgeColour = rgb(150, 150, 150);

constexpr int buttonSide = 32;
constexpr int buttonTop = 2;
constexpr int tradeButtonWidth = 72;
// Buttons advance by whole slots, so one of 32 pixels leaves a gap of 5 before the next.
constexpr int slotWidth = 37;
constexpr int groupGap = 10;

constexpr int fieldTop = 3;
constexpr int fieldHeight = 33;
constexpr int itemBoxWidth = 230;
constexpr int spinnerWidth = 21;
constexpr int overflowWidth = 20;

// The least screen widths that have room for these buttons
constexpr int widthForStepping = 1109;
// One slot more than widthForStepping: 1109 + 37.
constexpr int widthForTiling = 1146;

}  // namespace

// A framed field with the current item's name, which reports when the pointer enters it. The name
// is empty until the first showItem().
class SpeedBar::ItemBox : public VControl {
public:
    ItemBox(const VFrame& frame, VWindow* parent, std::function<void()> pointedAt)
        : VControl(frame, parent), pointedAt_(std::move(pointedAt)) {}

    [[nodiscard]] const std::string& itemName() const { return itemName_; }
    void setItemName(std::string name) {
        itemName_ = std::move(name);
        invalidate();
    }

    bool takeFocus() override { return false; }
    bool mouseEnter(bool /*buttonDown*/) override {
        // Called without a test, so the bar must be given a function that is not empty.
        pointedAt_();
        return true;
    }

    bool paint() override {
        constexpr int indent = 8;
        const VSize size = getSize();
        VPort port(*this);
        port.open();
        // The whole field is filled with the edge colour and then all but its outermost pixels
        // with white, which leaves a border one pixel wide.
        port.fill(getClientRect(), edgeColour);
        port.fill({1, 1, size.width - 1, size.height - 1}, colours::White);
        port.useFont(VFont("Ms Sans Serif", 10, true));
        port.drawText(itemName_, {indent, 0, size.width - indent, size.height},
                      TextFormat::SingleLine | TextFormat::VCentre | TextFormat::Ellipsis);
        return true;
    }

private:
    std::function<void()> pointedAt_;
    std::string itemName_;
};

/// Lays the controls out from left to right.
class SpeedBar::Builder {
public:
    explicit Builder(SpeedBar& bar) : bar_(bar) {}

    /// With no tip of its own, a button has its command's prompt.
    AlphaPicButton& add(CommandId id, std::optional<TextId> ownTip = std::nullopt, int width = buttonSide) {
        // The click handler keeps a reference to the table itself, not to this local name, so the
        // table must outlive the buttons.
        const CommandTable& commands = bar_.commands_;
        const TextId tip = ownTip.value_or(commands.texts(id).prompt);
        auto& button =
            bar_.make<AlphaPicButton>(VFrame(x_, buttonTop, width, buttonSide), &bar_, buttonPicture(id), tip,
                                      [&commands, id] { commands.run(id); });
        button.addToolTip(tip);
        bar_.buttons_[id] = &button;
        // Slots must be added from left to right: fitToParent() takes the last one for the
        // rightmost.
        bar_.slots_.push_back({id, tip, &button});
        // Rounds the width up to whole slots: 32 pixels take one slot, 37, and the trade button's
        // 72 take two, 74.
        x_ += (width + slotWidth - 1) / slotWidth * slotWidth;
        return button;
    }

    void addItemControls(std::function<void()> pointedAtItem) {
        bar_.itemBox_ = &bar_.make<ItemBox>(VFrame(x_, fieldTop, itemBoxWidth, fieldHeight), &bar_,
                                            std::move(pointedAtItem));
        x_ += itemBoxWidth - 1;  // the two share an edge

        // Up goes back in the list and down goes forward, so the arrows follow a list read from
        // top to bottom.
        const auto step = [&commands = bar_.commands_](SpinButton::Direction direction) {
            commands.run(direction == SpinButton::Up ? CommandId::PreviousItem : CommandId::NextItem);
        };
        bar_.spinner_ = &bar_.make<SpinButton>(VFrame(x_, fieldTop, spinnerWidth, fieldHeight), &bar_, step);
        // Stays disabled until showPortfolio() gets a list with items in it.
        bar_.spinner_->enable(false);
        x_ += spinnerWidth + 2;
    }

    // Remembers where paint() draws the line and leaves the gap for it. After the first two
    // buttons x_ is 84, so the line stands at 88 and the next button at 94.
    void addSeparator() {
        bar_.separators_.push_back(x_ + 4);
        skip(groupGap);
    }
    void skip(int pixels) { x_ += pixels; }

private:
    SpeedBar& bar_;
    int x_ = groupGap;
};

SpeedBar::SpeedBar(VWindow& frame, const CommandTable& commands, std::function<void()> pointedAtItem,
                   int screenWidth)
    : VView({0, 0, frame.getSize().width, height}, &frame), commands_(commands) {
    using enum CommandId;
    // Needed only while the row is laid out; the controls it makes belong to the bar.
    Builder row(*this);
    row.add(SaveDocument, Text::SaveTip).setBusyCapable(true);
    row.add(OpenDocument, Text::OpenTip).setBusyCapable(true);
    row.addSeparator();
    row.add(ChooseObjectList, Text::ObjectListTip);
    row.addItemControls(std::move(pointedAtItem));
    row.add(ChooseListItem);
    row.add(ChooseItem, Text::RegisterTip);
    row.addSeparator();
    row.add(AnalystPanel, Text::AnalystTip);
    row.add(ObjectInfo, Text::ObjectInfoTip);
    row.addSeparator();
    row.add(UpdateDaily, Text::DailyUpdateTip);
    row.add(UpdateSnapshots, Text::SnapshotUpdateTip);
    row.addSeparator();
    row.add(TradePage, std::nullopt, tradeButtonWidth);
    row.skip(groupGap);
    row.add(PortfolioProgram, Text::PortfolioTip);
    row.add(Print, Text::PrintTip);
    row.add(ChartTools, Text::ChartToolsTip);
    row.addSeparator();
    row.add(CloseAllWindows, Text::CloseAllTip).setBusyCapable(true);
    if (screenWidth >= widthForStepping) {
        row.add(PreviousWindow, Text::PreviousWindowTip);
        row.add(NextWindow, Text::NextWindowTip);
    } else {
        row.skip(-groupGap);
    }
    if (screenWidth >= widthForTiling)
        row.add(TileWindows, Text::TileTip);
    row.add(ChooseWorkspace, Text::WorkspaceTip);
    row.addSeparator();
    for (const CommandId period : {DayData, WeekData, MonthData, IntradayData})
        row.add(period);
    row.addSeparator();
    // The hover tip is removed, but the text is still passed, because the slot uses it as the
    // button's name in the overflow menu.
    row.add(CandleStyle, Text::CandleTip).removeToolTip();
    row.add(BarStyle, Text::BarTip).removeToolTip();
    row.add(LineStyle, Text::LineTip).removeToolTip();
    row.addSeparator();
    row.add(ItemWebPage, Text::ItemWebPageTip);
    row.add(MakerWebPage, Text::MakerWebPageTip);
    // Made at x = 0 and hidden; fitToParent() gives it its place when it is needed.
    overflow_ = &make<VPushButton>(VFrame(0, buttonTop, overflowWidth, buttonSide), this, 0, "»"_1252);
    overflow_->setCallback([this](VButton&) { showOverflowMenu(); });
    overflow_->hide();
    // Has to come after the period buttons are added, as it uses all four without a test for null.
    updateIntervalButtons();
}

void SpeedBar::fitToParent() {
    const int width = parentExtent().width;
    setGeometry(0, 0, width, height);
    // The last button is the rightmost, so it alone decides whether everything fits.
    const bool allFit = slots_.empty() || slots_.back().button->getBounds().right <= width;
    // When something does not fit, the overflow button and a small margin are taken off first: a
    // frame 800 wide leaves 778 for the row.
    const int room = allFit ? width : width - overflowWidth - buttonTop;
    shownWidth_ = room;
    // Every button is set anew, so those hidden in a narrow frame come back when it grows.
    for (const Slot& slot : slots_)
        slot.button->show(slot.button->getBounds().right <= room);
    if (!allFit)
        overflow_->setGeometry(room, buttonTop, overflowWidth, buttonSide);
    overflow_->show(!allFit);
    invalidate();
}

VPushButton* SpeedBar::overflowButton() const {
    return overflow_->isHidden() ? nullptr : overflow_;
}

// Built afresh for each opening, from the buttons hidden at that moment, so the entries show the
// buttons' current state and marks.
void SpeedBar::showOverflowMenu() {
    VPopupMenu menu;
    for (const Slot& slot : slots_) {
        if (!slot.button->isHidden())
            continue;
        const CommandId id = slot.id;
        menu.addEntry({.label = text(slot.name),
                       .action = [this, id] { commands_.run(id); },
                       .commandId = static_cast<int>(id),
                       .enabled = slot.button->isEnabled(),
                       .checked = slot.button->indicator() != TriDPicButton::Indicator::None});
    }
    // The bounds are relative to the bar, while the menu is placed on the screen, with its corner
    // at the button's lower left.
    const VRectangle bounds = overflow_->getBounds();
    menu.track(clientToScreen({bounds.left, bounds.bottom}));
}

void SpeedBar::updateButtons() {
    for (const auto& [id, button] : buttons_) {
        // The other buttons need only a handler to be enabled. Their conditions are tested at the
        // click, so a period button can look enabled and still do nothing when no active window
        // has a period and Ctrl is up.
        const bool followsDocuments = id == CommandId::SaveDocument || id == CommandId::Print;
        button->enable(followsDocuments ? commands_.isEnabled(id) : commands_.hasHandler(id));
    }
}

void SpeedBar::updateIntervalButtons() {
    using enum TriDPicButton::Indicator;
    constexpr std::pair<ChartPeriod, CommandId> periods[] = {
        {ChartPeriod::Day, CommandId::DayData},
        {ChartPeriod::Week, CommandId::WeekData},
        {ChartPeriod::Month, CommandId::MonthData},
        {ChartPeriod::Intraday, CommandId::IntradayData}};
    const ChartPeriodOverride& forced = appContext().chartPeriodOverride();
    // Dark red tells a period forced with the model's standard from one forced without it.
    const auto mark = forced.useModelStandard ? DarkRed : Red;
    // All four are set each time, which clears the mark of the period chosen before; with no
    // override active none is marked.
    for (const auto& [period, id] : periods)
        button(id)->setIndicator(forced.active && forced.period == period ? mark : None);
}

void SpeedBar::showItem(std::string_view code) {
    itemBox_->setItemName(getObjectNameOrCode(code));
}

// The index is set before the code is read, so that the name shown is the first item's. An empty
// list leaves the spinner as it was, even if an earlier list enabled it.
bool SpeedBar::showPortfolio(Portfolio& list) {
    if (list.isEmpty())
        return false;
    spinner_->enable();
    list.setCurrentIndex(0);
    showItem(list.getCurrentCode());
    return true;
}

const std::string& SpeedBar::itemName() const {
    return itemBox_->itemName();
}

AlphaPicButton* SpeedBar::button(CommandId id) const {
    const auto found = buttons_.find(id);
    return found == buttons_.end() ? nullptr : found->second;
}

Colour SpeedBar::defaultBackground() const {
    return barColour;
}

bool SpeedBar::paint() {
    constexpr int separatorBottom = fieldTop + 36;
    VPort port(*this);
    port.open();
    port.fill(getClientRect(), barColour);
    port.fill({0, height - 1, getSize().width, height}, edgeColour);
    // The positions rise from left to right, so the first one past the shown width ends the loop.
    for (const int x : separators_) {
        if (x >= shownWidth_)
            break;
        // A dark column with a light one beside it looks like a groove.
        port.fill({x, fieldTop, x + 1, separatorBottom}, rgb(168, 177, 199));
        port.fill({x + 1, fieldTop, x + 2, separatorBottom}, rgb(238, 242, 250));
    }
    return true;
}

}  // namespace morvalen

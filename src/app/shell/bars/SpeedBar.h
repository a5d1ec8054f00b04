// The tool bar: buttons for the most used commands, and the current item's name with its spinner.
#pragma once

#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "app/dialogs/controls/SpinButton.h"
#include "app/dialogs/controls/TriDPicButton.h"
#include "app/shell/commands/CommandId.h"
#include "foundation/ui/window/VView.h"

namespace morvalen {

class CommandTable;
class Portfolio;

class SpeedBar : public VView {
public:
    V_CLASS(SpeedBar, VView);

    static constexpr int height = 42;

    /// `pointedAtItem` runs when the pointer enters the item's name. On a narrow screen the buttons that
    /// step between windows and tile them are left out.
    SpeedBar(VWindow& frame, const CommandTable& commands, std::function<void()> pointedAtItem,
             int screenWidth = screenSize().width);

    /// Buttons that do not fit in the frame's width are hidden, and the "»" button at the end offers them.
    void fitToParent();
    /// Null while every button fits.
    [[nodiscard]] VPushButton* overflowButton() const;

    /// Greys the buttons whose commands have no handler, and the save button while nothing can be saved.
    void updateButtons();
    /// Marks the button of the forced chart period.
    void updateIntervalButtons();

    void showItem(std::string_view code);
    /// Goes to the list's first item and shows its name. False, with nothing changed, for an empty list.
    bool showPortfolio(Portfolio& list);

    [[nodiscard]] const std::string& itemName() const;
    /// Null when the bar has none for that command.
    [[nodiscard]] AlphaPicButton* button(CommandId id) const;
    [[nodiscard]] SpinButton& spinner() const { return *spinner_; }

    bool eraseBackground() override { return true; }
    bool paint() override;
    bool takeFocus() override { return false; }

protected:
    [[nodiscard]] Colour defaultBackground() const override;

private:
    class ItemBox;
    class Builder;

    /// A button in the order of the bar, with the text that names it in the overflow menu.
    struct Slot {
        CommandId id{};
        TextId name{};
        AlphaPicButton* button = nullptr;
    };

    void showOverflowMenu();

    const CommandTable& commands_;
    std::map<CommandId, AlphaPicButton*> buttons_;
    std::vector<Slot> slots_;
    std::vector<int> separators_;
    int shownWidth_ = std::numeric_limits<int>::max();  ///< the separators beyond it belong to hidden buttons
    VPushButton* overflow_ = nullptr;
    ItemBox* itemBox_ = nullptr;
    SpinButton* spinner_ = nullptr;
};

}  // namespace morvalen

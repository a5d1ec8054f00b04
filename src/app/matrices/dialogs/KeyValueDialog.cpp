// Two lists: the names there are, and those chosen, in their order.
#include <algorithm>

#include "app/host/AppContext.h"
#include "app/matrices/MatrixTexts.h"
#include "app/matrices/dialogs/TableDialogs.h"
#include "foundation/ui/controls/VButton.h"
#include "foundation/ui/controls/VListBox.h"
#include "foundation/ui/dialog/VDialog.h"
#include "platform/TextCase.h"

namespace morvalen {

namespace {

enum Id : int { Available = 101, Chosen, Add, Remove, RemoveAll, MoveUp, MoveDown, BlankRow };

DialogTemplate keyValueTemplate(const Label& caption) {
    using namespace dlg;
    // A plain click chooses one name, Ctrl or Shift adds more.
    const auto list = [](Id id) {
        return multiListBox(id).with(Style::ExtendedSelection).chars(30).lines(12).grow();
    };
    return {caption,
            Column{Row{Column{label(Text::AvailableKeys), list(Available)}.grow(),
                       Column{gap(14), pushButton(Add, Text::AddKey), pushButton(Remove, Text::RemoveKey),
                              pushButton(RemoveAll, Text::RemoveAllKeys), pushButton(MoveUp, Text::MoveKeyUp),
                              pushButton(MoveDown, Text::MoveKeyDown),
                              pushButton(BlankRow, Text::BlankKeyRow), stretch()},
                       Column{label(Text::ChosenKeys), list(Chosen)}.grow()}
                       .grow(),
                   okCancelHelpButtons()},
            DialogTemplate::Resizable};
}

// `available_` is kept sorted and `chosen_` in the user's order. Each list box shows its vector
// line for line, so a selected index is also an index into the vector. Every change edits the
// vectors first and then calls refill(), which brings lists, selections and buttons back in step.
// An empty name in `chosen_` is a blank row.
class KeyValueDialog : public VDialog {
public:
    KeyValueDialog(VWindow* owner, const Label& caption, std::vector<std::string> available,
                   std::vector<std::string> chosen, KeyListMode mode)
        : VDialog(keyValueTemplate(caption), owner),
          available_(std::move(available)),
          chosen_(std::move(chosen)),
          blankRows_(mode != KeyListMode::Columns) {
        // In Columns mode blank rows are dropped here and their button is hidden below, so none
        // can get into the result.
        std::erase_if(chosen_, [this](const std::string& name) { return name.empty() && !blankRows_; });
        // A name that is already chosen must not be offered again, or it could be chosen twice.
        std::erase_if(available_, [this](const std::string& name) {
            return name.empty() || std::ranges::find(chosen_, name) != chosen_.end();
        });
        std::ranges::sort(available_, CollatesBefore());
        // The second callback of each list does the same as its Add or Remove button.
        availableList_.setCallbacks([this](int) { updateButtons(); }, [this](int) { add(); });
        chosenList_.setCallbacks([this](int) { updateButtons(); }, [this](int) { remove(false); });
        if (!blankRows_)
            showItem(BlankRow, false);
        refill({}, {});
    }

    [[nodiscard]] const std::vector<std::string>& chosen() const { return chosen_; }

private:
    // The selections are positions in the changed vectors, and are set after the items they refer
    // to.
    void refill(const std::vector<int>& availableSelection, const std::vector<int>& chosenSelection) {
        availableList_.setItems(available_);
        // Blank rows get their visible name in a copy, so that `chosen_` keeps the empty string by
        // which they are recognised.
        std::vector<std::string> shown = chosen_;
        for (std::string& name : shown)
            if (name.empty())
                name = text(Text::BlankRowName);
        chosenList_.setItems(shown);
        availableList_.setSelection(availableSelection);
        chosenList_.setSelection(chosenSelection);
        updateButtons();
    }

    // Relies on ascending indexes: the first tells whether there is room above, the last whether
    // there is room below. With 0 and 1 selected out of four, only moving down is possible.
    void updateButtons() {
        const std::vector<int> chosen = chosenList_.selectedIndexes();
        add_.enable(availableList_.selectedCount() > 0);
        remove_.enable(!chosen.empty());
        removeAll_.enable(!chosen_.empty());
        moveUp_.enable(!chosen.empty() && chosen.front() > 0);
        moveDown_.enable(!chosen.empty() && chosen.back() < static_cast<int>(chosen_.size()) - 1);
    }

    // Chosen names go to the end in the order they had in the list, and stay selected there. If
    // two names are chosen already, adding two more selects 2 and 3.
    void add() {
        const std::vector<int> selected = availableList_.selectedIndexes();
        std::vector<int> added;
        for (const int index : selected) {
            added.push_back(static_cast<int>(chosen_.size()));
            chosen_.push_back(available_[index]);
        }
        // Erased from the highest index down, because each removal shifts the elements behind it.
        for (auto index = selected.rbegin(); index != selected.rend(); ++index)
            available_.erase(available_.begin() + *index);
        refill({}, added);
    }

    void remove(bool all) {
        std::vector<int> selected = chosenList_.selectedIndexes();
        // Replaces the selection by all positions, so three chosen names give 0, 1, 2.
        if (all) {
            selected.resize(chosen_.size());
            for (std::size_t i = 0; i < selected.size(); ++i)
                selected[i] = static_cast<int>(i);
        }
        for (auto index = selected.rbegin(); index != selected.rend(); ++index) {
            // A named row returns to the available names; a blank one simply disappears.
            if (!chosen_[*index].empty())
                available_.push_back(chosen_[*index]);
            chosen_.erase(chosen_.begin() + *index);
        }
        // The returned names were appended at the end and have to be sorted in again.
        std::ranges::sort(available_, CollatesBefore());
        refill({}, {});
    }

    // Moves the selected names one place together. If the foremost has no room in that direction,
    // none moves, which keeps their distances.
    void move(int step) {
        std::vector<int> selected = chosenList_.selectedIndexes();
        if (selected.empty() || (step < 0 && selected.front() == 0) ||
            (step > 0 && selected.back() == static_cast<int>(chosen_.size()) - 1))
            return;
        // Going down, the last one must move first. With B and C selected in A B C D, C swaps with
        // D and then B with D, giving A D B C. Starting with B would swap it with C and then carry
        // it past D, giving A C D B.
        if (step > 0)
            std::ranges::reverse(selected);
        for (int& index : selected) {
            std::swap(chosen_[index], chosen_[index + step]);
            index += step;
        }
        // Undoes the reversal, so that the list is given ascending positions.
        std::ranges::sort(selected);
        refill(availableList_.selectedIndexes(), selected);
    }

    // The row goes in front of the first selected one, or to the end without a selection. With 2
    // selected it becomes row 2 and the old one row 3; being selected itself, it has the next
    // blank row put above it.
    void addBlankRow() {
        const std::vector<int> selected = chosenList_.selectedIndexes();
        const int at = selected.empty() ? static_cast<int>(chosen_.size()) : selected.front();
        chosen_.insert(chosen_.begin() + at, std::string());
        refill(availableList_.selectedIndexes(), {at});
    }

    std::vector<std::string> available_;
    std::vector<std::string> chosen_;
    bool blankRows_;
    VMultiListBox availableList_{Available, this};
    VMultiListBox chosenList_{Chosen, this};
    VPushButton add_{Add, this, [this](VButton&) { add(); }};
    VPushButton remove_{Remove, this, [this](VButton&) { remove(false); }};
    VPushButton removeAll_{RemoveAll, this, [this](VButton&) { remove(true); }};
    VPushButton moveUp_{MoveUp, this, [this](VButton&) { move(-1); }};
    VPushButton moveDown_{MoveDown, this, [this](VButton&) { move(1); }};
    VPushButton blankRow_{BlankRow, this, [this](VButton&) { addBlankRow(); }};
};

}  // namespace

// The same empty string that addBlankRow() inserts and refill() looks for.
std::string blankKeyRow() {
    return {};
}

// Works on copies of both lists. No value means that the dialog was not confirmed, whereas an
// empty vector means it was confirmed with nothing chosen.
std::optional<std::vector<std::string>> runKeyValueDialog(VWindow* owner, const Label& caption, int helpId,
                                                          const std::vector<std::string>& available,
                                                          const std::vector<std::string>& chosen,
                                                          KeyListMode mode) {
    KeyValueDialog dialog(owner, caption, available, chosen, mode);
    dialog.setHelpId(helpId);
    if (!dialog.runModal())
        return std::nullopt;
    return dialog.chosen();
}

}  // namespace morvalen

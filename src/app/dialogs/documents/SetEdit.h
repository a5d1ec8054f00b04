// The editor of object lists: instruments are picked from a source list into the list that is edited.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/dialogs/XDialog.h"
#include "app/dialogs/documents/InstrumentList.h"
#include "foundation/ui/controls/VButton.h"

namespace morvalen {

class Portfolio;

class SetEdit : public XDialog {
public:
    V_CLASS(SetEdit, XDialog);

    // clang-format off
    enum class Id {
        Source = 101, SourceChoice = 103, Browse, Target = 201, TargetName = 203, SaveAs,
        SourceSearch = 301, TargetSearch = 304,
        AddSelected = 400, AddChosen, Remove, Invert, Sort, MoveUp, MoveDown,
    };
    // clang-format on

    static constexpr int maximumCount = 20000;

    /// After OK, the path of the file that holds the list. `source` null offers all instruments, and `target`
    /// null starts a new list. `target` takes on whatever is written, also by "Spara som" before a cancel.
    static std::optional<std::string> run(VWindow* owner, const Portfolio* source, Portfolio* target);

    /// Stays open unless a changed list could be saved.
    void endModal() override;

private:
    SetEdit(VWindow* owner, const Portfolio* source, Portfolio* target);

    void fillSourceChoice(const Portfolio* source);
    void sourceChanged();
    void browse();

    void addSelected();
    void addWithChooser();
    void removeSelected();
    void invertSelections();
    void sortTarget();
    void moveUp() { moveSelected(-1); }
    void moveDown() { moveSelected(1); }
    void moveSelected(int step);
    void changeTarget(std::vector<NamedItem> items, const std::vector<int>& selection);

    void mirrorSelection(const InstrumentList& from, InstrumentList& to);
    void searchChanged(InstrumentList& other);
    void updateButtons();

    [[nodiscard]] std::optional<std::string> askPathToSave();
    void saveAs();
    bool saveTo(const std::string& path);

    Portfolio* callersList_;
    std::string targetPath_;
    bool modified_ = false;
    InstrumentList source_{Id::Source, Id::SourceSearch, this};
    InstrumentList target_{Id::Target, Id::TargetSearch, this};
    VComboBox sourceChoice_{Id::SourceChoice, this};
};

}  // namespace morvalen

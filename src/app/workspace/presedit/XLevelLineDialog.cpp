#include "app/workspace/presedit/XLevelLineDialog.h"

#include <numeric>

#include "app/dialogs/XGetValueDialog.h"
#include "app/dialogs/documents/HelpContexts.h"
#include "app/workspace/presedit/PresEditTexts.h"
#include "foundation/ui/controls/VButton.h"
#include "foundation/ui/controls/VListBox.h"
#include "foundation/ui/dialog/VDialog.h"
#include "platform/CodePage.h"
#include "platform/Numbers.h"

namespace morvalen {
namespace {

constexpr int helpContextId = contextNumber(HelpContext::LevelLines);

// clang-format off
enum Id : int { Available = 101, Chosen = 102, Add = 103, Remove = 104, RemoveAll = 105, NewLevel = 107 };
// clang-format on

DialogTemplate levelLineTemplate() {
    using namespace dlg;
    return {
        text(Text::PeLevelLinesTitle),
        Column{
            Row{Column{
                    label("Tillgängliga:"_1252),
                    multiListBox(Available).sorted().with(Style::ExtendedSelection).chars(24).lines(8).grow()}
                    .grow(),
                Column{gap(14), pushButton(Add, "&Lägg till -->"_1252), pushButton(Remove, "<-- &Ta bort"),
                       pushButton(RemoveAll, "<-- Ta bort &alla"),
                       pushButton(NewLevel, text(Text::PeNewLevel)), stretch()},
                Column{label("Valda:"),
                       multiListBox(Chosen).with(Style::ExtendedSelection).chars(24).lines(8).grow()}
                    .grow()}
                .grow(),
            okCancelHelpButtons()},
        DialogTemplate::Resizable};
}

/// A fixed level's entry begins with its number; a variable's with its name.
bool isFixedLevel(std::string_view entry) {
    return !entry.empty() && (entry.front() == '-' || (entry.front() >= '0' && entry.front() <= '9'));
}

class XLevelLineDialog : public VDialog {
public:
    XLevelLineDialog(VWindow* owner, XPresentation& presentation, const XLevelLineList& levelLines)
        : VDialog(levelLineTemplate(), owner) {
        setHelpId(helpContextId);
        std::vector<std::string> offered;
        for (XVariable& variable : presentation.variables) {
            const bool isNumber = variable.type() == FX_VARTYPE_INTEGER || variable.type() == FX_VARTYPE_REAL;
            const bool isLine =
                levelLines.find([&](const XLevelLine& line) { return line.variable == &variable; });
            if (isNumber && !isLine && presentation.call.getParamKind(variable) == FX_PAR_INPUT)
                offered.push_back(
                    formatText("%s, %.2f", variable.name(), leadingDouble(variable.getValueString())));
        }
        available_.setItems(offered);
        std::vector<std::string> lines;
        for (const XLevelLine& line : levelLines)
            lines.push_back(line.text());
        chosen_.setItems(lines);
        if (available_.count() > 0)
            available_.selectIndex(0);
        if (chosen_.count() > 0)
            chosen_.selectIndex(0);
        available_.setCallbacks([this](int) { updateButtons(); }, [this](int) { add(); });
        chosen_.setCallbacks([this](int) { updateButtons(); },
                             [this](int) { remove(chosen_.selectedIndexes()); });
        addButton_.setCallback([this](VButton&) { add(); });
        removeButton_.setCallback([this](VButton&) { remove(chosen_.selectedIndexes()); });
        removeAllButton_.setCallback([this](VButton&) {
            std::vector<int> all(static_cast<std::size_t>(chosen_.count()));
            std::iota(all.begin(), all.end(), 0);
            remove(all);
        });
        newLevelButton_.setCallback([this](VButton&) { newLevel(); });
        updateButtons();
    }

    [[nodiscard]] std::vector<std::string> chosen() const {
        std::vector<std::string> entries;
        for (int entry = 0; entry < chosen_.count(); ++entry)
            entries.push_back(chosen_.itemText(entry));
        return entries;
    }

private:
    void updateButtons() {
        addButton_.enable(available_.selectedCount() > 0);
        removeButton_.enable(chosen_.selectedCount() > 0);
        removeAllButton_.enable(chosen_.count() > 0);
    }

    void add() {
        const std::vector<int> selected = available_.selectedIndexes();
        for (int entry : selected)
            chosen_.addText(available_.itemText(entry));
        for (auto entry = selected.rbegin(); entry != selected.rend(); ++entry)
            available_.deleteItem(*entry);
        updateButtons();
    }

    void remove(const std::vector<int>& selected) {
        // A fixed level has no place among the variables, and is gone.
        for (int entry : selected)
            if (const std::string text = chosen_.itemText(entry); !isFixedLevel(text))
                available_.addText(text);
        for (auto entry = selected.rbegin(); entry != selected.rend(); ++entry)
            chosen_.deleteItem(*entry);
        updateButtons();
    }

    void newLevel() {
        if (const auto value =
                XGetValueDialog::askFloat(this, text(Text::PeEnterValue), 0, {-3.37e38F, 3.37e38F}))
            chosen_.addText(formatText("%.2f", *value));
        updateButtons();
    }

    VMultiListBox available_{Available, this};
    VMultiListBox chosen_{Chosen, this};
    VPushButton addButton_{Add, this};
    VPushButton removeButton_{Remove, this};
    VPushButton removeAllButton_{RemoveAll, this};
    VPushButton newLevelButton_{NewLevel, this};
};

}  // namespace

bool editLevelLines(VWindow* owner, XPresentation& presentation, XLevelLineList& levelLines) {
    XLevelLineDialog dialog(owner, presentation, levelLines);
    if (!dialog.runModal())
        return false;
    std::vector<std::string> chosen = dialog.chosen();
    for (int line = levelLines.count() - 1; line >= 0; --line) {
        const auto kept = std::find(chosen.rbegin(), chosen.rend(), levelLines.at(line)->text());
        if (kept == chosen.rend())
            levelLines.removeAt(line);
        else
            chosen.erase(std::next(kept).base());
    }
    for (const std::string& entry : chosen)
        if (std::unique_ptr<XLevelLine> line = XLevelLine::fromText(entry, presentation))
            levelLines.insertAt(-1, std::move(line));
    return true;
}

}  // namespace morvalen

/*
 * Adds the model and object entries to a context menu in one of two forms, chosen by
 * `fitsSubMenu`: a sub-menu with one item per choice, or a single entry that opens a chooser when
 * clicked. Both forms end in the caller's `pick`, with a model index or an object code. The
 * handlers run after these functions have returned, so they hold copies of the callbacks and
 * lists, not references to the arguments.
 */
#include "app/optimise/tables/ChoiceMenus.h"

#include <algorithm>

#include "app/dialogs/XGetValueDialog.h"
#include "app/dialogs/choosers/GetVpr.h"
#include "app/host/Instruments.h"
#include "app/host/TextTools.h"
#include "app/matrices/model/MatrixTableModel.h"
#include "app/optimise/tables/OptTableTexts.h"
#include "foundation/ui/desktop/Desktop.h"
#include "foundation/ui/menu/VMenu.h"
#include "platform/TextCase.h"

namespace morvalen {
namespace {

/// The height of a line of a menu, in pixels.
constexpr int menuLine = 24;

}  // namespace

bool hasChosenRow(const MatrixTableModel& table) {
    const Matrix* matrix = table.matrix();
    if (!matrix)
        return false;
    // `isRow` comes first, so the flag is read only for a row that the matrix has.
    const auto ordinary = [&](int row) { return matrix->isRow(row) && table.specialLineFlag(row) == 0; };
    if (ordinary(table.currentRow()))
        return true;
    if (const TableSelection* chosen = table.selection()) {
        const std::vector<bool>& marked = chosen->markedRows();
        for (std::size_t row = 0; row < marked.size(); ++row) {
            if (marked[row] && ordinary(static_cast<int>(row)))
                return true;
        }
    }
    return false;
}

bool fitsSubMenu(int count) {
    // Whole lines count: a height of 1080 gives at most 45 entries. Below two there is nothing to
    // choose, and both menus then fall through to their disabled entry.
    return count >= 2 && count <= screenSize().height / menuLine;
}

void addModelChoice(VPopupMenu& menu, int count, int current, const std::function<std::string(int)>& nameOf,
                    const std::function<void(int)>& pick) {
    // Maps a position in the chooser back to a model index: with 3 models and current 1 it is {0,
    // 2}, so the second name stands for model 2. A current of -1 leaves all models in.
    std::vector<int> others;
    for (int n = 0; n < count; ++n) {
        if (n != current)
            others.push_back(n);
    }
    if (fitsSubMenu(count)) {
        VPopupMenu& models = menu.addSubMenu(text(Text::ModelTitle));
        for (const int n : others)
            models.addItem(doubleCharacter(nameOf(n), '&'), [pick, n] { pick(n); });
        return;
    }
    menu.addItem(
            text(Text::ModelTitle) + "...",
            [others, nameOf, pick] {
                std::vector<std::string> names;
                for (const int n : others)
                    names.push_back(nameOf(n));
                if (const auto picked = XGetValueDialog::askChoice(nullptr, text(Text::ModelTitle), names))
                    pick(others[static_cast<std::size_t>(*picked)]);
            })
        .enable(count >= 2);
}

void addObjectChoice(VPopupMenu& menu, int count, std::vector<std::string> codes, int mostListed,
                     const std::function<void(const std::string&)>& pick) {
    if (fitsSubMenu(count)) {
        // Each entry keeps its code: names need not be unique.
        std::vector<std::pair<std::string, std::string>> entries;
        for (const std::string& code : codes)
            entries.emplace_back(getObjectNameOrCode(code), code);
        std::ranges::sort(entries,
                          [](const auto& a, const auto& b) { return collate(a.first, b.first) < 0; });
        VPopupMenu& choice = menu.addSubMenu(text(Text::ObjectItem));
        for (const auto& [name, code] : entries)
            choice.addItem(doubleCharacter(name, '&'), [pick, code] { pick(code); });
        return;
    }
    menu.addItem(text(Text::ObjectItem) + "...",
                 [codes = std::move(codes), count, mostListed, pick] {
                     // `count` decides here, not the length of `codes`. A choice without a code,
                     // or with an empty one, leaves the view as it is.
                     const std::optional<std::string> code = count <= mostListed
                                                                 ? SetSelect::choose(nullptr, codes)
                                                                 : GetVpr::chooseObject(nullptr);
                     if (code && !code->empty())
                         pick(*code);
                 })
        .enable(count >= 2);
}

}  // namespace morvalen

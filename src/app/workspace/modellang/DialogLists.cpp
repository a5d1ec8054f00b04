/*
 * Fills and reads the lists of the model-language dialogs and keeps window places in parameter
 * blocks. Library names come from the function library and are handed to the filling functions as
 * plain items, which are matched against the wanted names without regard to case. Places are
 * written and read under the same five keys, so the two functions must change together.
 */
#include "app/workspace/modellang/DialogLists.h"

#include <algorithm>

#include "app/models/functions/FunctionOperations.h"
#include "foundation/core/ParameterBlock.h"
#include "modellang/api/Formix.h"
#include "platform/TextCase.h"

namespace morvalen {

std::vector<std::string> functionLibraryNames(bool writableOnly) {
    std::vector<std::string> names;
    const int count = countFunctionLibraries(Feedback::Messages);
    for (int index = 0; index < count; ++index) {
        char name[FX_ID_LENGTH] = {};
        FXError error{};
        FXGetLibNameByIndex(index, name, &error);
        // One library with an error is left out, and the loop goes on to the rest.
        if (!reportModelError(error, Feedback::Messages))
            continue;
        FXError readOnly{};
        if (!writableOnly || !FXIsLibReadOnly(name, &readOnly))
            names.emplace_back(name);
    }
    return names;
}

void fillChoosing(VListBox& box, const std::vector<std::string>& items, std::string_view name) {
    box.setItems(items);
    // Index 0 stands when nothing matches. Of several equal entries the last wins, as the loop
    // does not stop.
    int chosen = 0;
    for (int entry = 0; entry < box.count(); ++entry) {
        if (!name.empty() && equalNoCase(box.itemText(entry), name))
            chosen = entry;
    }
    if (box.count() > 0)
        box.selectIndex(chosen);
}

void fillSelecting(VMultiListBox& list, const std::vector<std::string>& items,
                   const std::vector<std::string>& names) {
    list.setItems(items);
    std::vector<int> chosen;
    for (int entry = 0; entry < list.count(); ++entry) {
        const std::string item = list.itemText(entry);
        if (std::ranges::any_of(names, [&](const std::string& name) { return equalNoCase(name, item); }))
            chosen.push_back(entry);
    }
    // An empty list stays without a selection, since there is no entry 0 to fall back on.
    if (chosen.empty() && list.count() > 0)
        chosen.push_back(0);
    list.setSelection(chosen);
}

std::vector<std::string> selectedTexts(const VMultiListBox& list) {
    std::vector<std::string> texts;
    for (const int entry : list.selectedIndexes())
        texts.push_back(list.itemText(entry));
    return texts;
}

void storePlace(const VWindow& window, ParameterBlock& block) {
    const VRectangle bounds = window.getBounds();
    block.setInt("x", bounds.left);
    block.setInt("y", bounds.top);
    block.setInt("w", bounds.width());
    block.setInt("h", bounds.height());
    block.setInt("z", window.isShown());
}

// The minimum also applies to the present size: a window 80 wide with no "w" and a least width of
// 100 becomes 100. Without "z" the window is shown.
void applyPlace(VWindow& window, const ParameterBlock& block, VSize least) {
    const VRectangle now = window.getBounds();
    window.setBounds({{block.intOr("x", now.left), block.intOr("y", now.top)},
                      VSize{std::max(least.width, block.intOr("w", now.width())),
                            std::max(least.height, block.intOr("h", now.height()))}});
    window.show(block.intOr("z", 1) != 0);
}

}  // namespace morvalen

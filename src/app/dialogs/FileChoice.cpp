/*
 * Shows the files of a folder under their display names and turns the chosen row back into a path.
 * The object list prompt is the same choice with a fixed folder and pattern.
 */
#include "app/dialogs/FileChoice.h"

#include <algorithm>

#include "app/dialogs/DialogTexts.h"
#include "app/dialogs/XGetValueDialog.h"
#include "app/host/AppContext.h"
#include "app/host/FileNames.h"
#include "platform/File.h"
#include "platform/Path.h"

namespace morvalen {

std::optional<std::string> chooseFileByName(VWindow* owner, const Label& title, std::string_view folder,
                                            std::string_view pattern, std::string_view current) {
    const std::vector<std::string> fileNames = files::list(folder, pattern);
    if (fileNames.empty())
        return std::nullopt;

    // Runs parallel to `fileNames`, and neither is reordered afterwards, because the index chosen
    // among the names picks the file.
    std::vector<std::string> names(fileNames.size());
    std::ranges::transform(fileNames, names.begin(), fileNameForDisplay);
    // Both sides pass through the same conversion, so they compare in one form. With no match the
    // first row is preselected.
    const auto match = std::ranges::find(names, fileNameForDisplay(current));
    const int preselected = match == names.end() ? 0 : static_cast<int>(match - names.begin());

    const auto choice = XGetValueDialog::askChoice(owner, title, names, preselected);
    if (!choice)
        return std::nullopt;
    return path::join(folder, fileNames[*choice]);
}

std::optional<std::string> chooseObjectListFile(VWindow* owner, std::string_view current) {
    return chooseFileByName(owner, Text::EnterObjectList, appContext().folders().sets, "*.qxs", current);
}

}  // namespace morvalen

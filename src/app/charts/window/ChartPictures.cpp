/*
 * Decides where chart pictures go and which stored links may be followed. The picture folder is
 * read from the settings at each call, so a new choice counts at once.
 */
#include "app/charts/window/ChartPictures.h"

#include <algorithm>

#include "app/host/AppContext.h"
#include "app/host/lists/Portfolio.h"
#include "base/DirectoryPath.h"
#include "platform/File.h"
#include "platform/Path.h"
#include "platform/TextCase.h"

namespace morvalen {
namespace {

constexpr std::string_view bitmapExtension = ".BMP";

// The user's last choice comes first, then the program's own entry, and the program folder if
// neither is set.
std::string pictureFolder() {
    const AppContext& context = appContext();
    const std::string chosen = context.ini().getString(lastStatusSection, "PicPath");
    return chosen.empty() ? context.ini().getString("Orvex", "PicPath", context.folders().bin) : chosen;
}

}  // namespace

bool isSafePictureLink(std::string_view link) {
    // The system would end the path at a zero byte, before the extension.
    if (link.find('\0') != std::string_view::npos)
        return false;
    if (equalNoCase(link, clipboardPicture))
        return true;
    return endsWithNoCase(link, bitmapExtension) &&
           files::landsInside(
               link, {pictureFolder(), appContext().folders().data, directoryPath(DirectoryKind::Documents)});
}

std::string picturePath(std::string_view name) {
    std::string file(name);
    std::ranges::replace_if(file, path::isSeparator, '_');
    return path::join(pictureFolder(), file.append(bitmapExtension));
}

std::string automaticPicturePath(std::string_view itemCode) {
    constexpr std::size_t longestName = 8;
    const AppContext& context = appContext();
    // Any text in this setting turns numbering on: the third item of the list goes to 3.BMP. An
    // item that is not in the list falls back to its code.
    if (!context.ini().getString(lastStatusSection, "BmpSetOrder").empty()) {
        if (const int index = Portfolio(context.frame().objectList().getName()).indexOf(itemCode); index >= 0)
            return picturePath(std::to_string(index + 1));
    }
    // Keeps the last eight characters: ABCDEFGHIJ becomes CDEFGHIJ. The minimum lets a shorter
    // code pass whole instead of starting before its first character.
    return picturePath(itemCode.substr(itemCode.size() - std::min(itemCode.size(), longestName)));
}

}  // namespace morvalen

// Where the pictures of charts go.
#pragma once

#include <string>
#include <string_view>

namespace morvalen {

/// As the name of a picture file: the picture goes to the clipboard.
inline constexpr std::string_view clipboardPicture = "Clipboard";

/// Whether a link that was read from a file may be followed: it leads to the clipboard, or to a BMP file in
/// the picture folder, the data folder or the documents folder, with ".." and symbolic links resolved.
[[nodiscard]] bool isSafePictureLink(std::string_view link);

/// The bitmap file of that name in the user's picture folder. Separators in the name become underscores.
[[nodiscard]] std::string picturePath(std::string_view name);

/// The file that picture mode writes an item's chart to. It is named for the end of the code or, if the user
/// wants that, for the item's place in the object list.
[[nodiscard]] std::string automaticPicturePath(std::string_view itemCode);

}  // namespace morvalen

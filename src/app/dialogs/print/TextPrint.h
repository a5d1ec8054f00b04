// Prints the lines of a text field in pages, under a heading with a title and the time.
#pragma once

#include <string_view>

#include "foundation/ui/draw/Geometry.h"

namespace morvalen {

class VEditBox;
class WinPrinter;

/// Where the lines of a text lie on its pages. The left margin is taken from the page's height and the top
/// margin from its width, as printed texts always had them.
struct TextPages {
    int left = 0;
    int top = 0;           ///< of the heading
    int firstLine = 0;     ///< on every page
    int linesPerPage = 1;  ///< at least one, however large the font
    int pages = 1;         ///< at least one, which an empty text fills with its heading
};

[[nodiscard]] TextPages textPages(VSize page, int lineHeight, int lineCount);

/// The control's own lines, not their wrapping, in the font given; a null face is the default face.
int printText(WinPrinter& printer, const VEditBox& control, std::string_view title, std::string_view face,
              int pointSize, bool bold, bool italic);

}  // namespace morvalen

// A window of the program's own that shows a document written in Markdown rendered: its headings, paragraphs,
// lists and tables, laid out to the window's width. It serves where the desktop has no viewer for such a
// file.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/ui/draw/Geometry.h"
#include "platform/CodePage.h"

namespace morvalen {

class VWindow;

/// The title of the window that shows the user guide, or a chapter of it, in every program of the suite.
inline constexpr const char* guideTitle = "Användarhandbok"_1252;

/// Shows the file, UTF-8 text in Markdown, in a window that belongs to the owner's (the active one when there
/// is none) and stays until the user closes it, also with Escape. A window of that title already open shows
/// the file anew and comes to the front. Links to other such files open in the same window, web addresses in
/// the browser. With `at`, the paragraph where that text first appears as the reader sees it stands at the
/// top, the text marked. False when the file cannot be read.
bool showFormattedFile(std::string_view title, const std::string& path, VWindow* owner = nullptr,
                       std::string_view at = {});

/// Hands a document in Markdown to the desktop's viewer, or, where the desktop has none, shows it as
/// `showFormattedFile` does. `cannotOpen` runs, perhaps later from the event loop, when neither can.
void showDocument(std::string_view title, const std::string& path, std::function<void()> cannotOpen);

/// What an open window shows, as a test reads it.
struct FormattedTextShown {
    std::string plainText;  ///< UTF-8, without the markup
    int headings = 0;       ///< rendered as headings
    VSize size;
    std::string marked;         ///< UTF-8
    bool markedInView = false;  ///< some of the marked text shows
    std::string topParagraph;   ///< UTF-8: the paragraph at the window's top
    bool takesInput = false;    ///< no modal dialog keeps the mouse and keys from it
};

/// Nothing when no window of that title is open.
[[nodiscard]] std::optional<FormattedTextShown> formattedTextShown(std::string_view title);
void closeFormattedText(std::string_view title);

}  // namespace morvalen

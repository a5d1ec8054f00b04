// The user guide, as a whole or at the place that a window's or a dialog's help asks for.
#pragma once

#include <optional>
#include <string_view>

namespace morvalen {

class VWindow;

/// The start of the text of the guide's paragraph that describes a help context, as the reader sees it,
/// when the guide has one for it.
[[nodiscard]] std::optional<std::string_view> guideTopic(int context);

/// Whether the guide lies beside the program, so that help can be asked for by pointing (Shift+F1).
[[nodiscard]] bool hasUserGuide();

/// Opens the guide in the desktop's viewer; where the desktop has none, in a window of the program's own.
void openUserGuide();

/// Shows the guide in the program's own window, over `parent` or over the modal dialog that runs, with its
/// topic's paragraph at the top. False when the context has no topic or the guide cannot be read, so that the
/// caller can open the guide as a whole.
bool openGuideAt(VWindow& parent, int context);

}  // namespace morvalen

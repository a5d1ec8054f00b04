// The user guide opened at the place that a dialog's help button asks for.
#pragma once

#include <optional>
#include <string_view>

namespace morvalen {

class VWindow;
class XTextViewerDialog;

/// The start of the guide's line that describes a help context, when the guide has one for it.
[[nodiscard]] std::optional<std::string_view> guideTopic(int context);

/// Shows the guide in a text viewer over `parent`, or over the modal dialog that runs, with its topic's line
/// selected. Null when the context has no topic or the guide cannot be read, so that the caller can open the
/// guide as a whole.
XTextViewerDialog* openGuideAt(VWindow& parent, int context);

}  // namespace morvalen

// The main application's messages and questions. A box lies over the active window, and an empty caption
// means the application's title. Messages go to the log of a silent script; questions are always asked.
#pragma once

#include <string_view>

#include "base/Texts.h"
#include "platform/MessageSink.h"

namespace morvalen {

/// A logged message is answered with OK.
Answer showFrameMessage(std::string_view text, std::string_view caption, MessageStyle style);

// Information
void showMessage(const TextId& text, const TextId& caption = {});
void showMessageText(std::string_view text, std::string_view caption = {});

void showErrorText(std::string_view text, std::string_view caption = {});

/// With `withCancel` there is a third button, which is the default.
Answer askYesNo(const TextId& text, const TextId& caption = {}, bool withCancel = false);
Answer askYesNoText(std::string_view text, std::string_view caption = {}, bool withCancel = false);

/// Retry or Cancel.
Answer showPresEditorWarning(const TextId& text);

/// In the frame's status line.
void showStatusText(std::string_view text);

}  // namespace morvalen

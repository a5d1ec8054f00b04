/*
 * Routes messages by whether a context is running: with one they go to `MsgShow` and its message
 * handle, without one to `showMessage`. Information and error texts take this route, while the
 * questions and the presentation editor's warning call `showMessage` directly.
 */
#include "app/host/Messages.h"

#include "app/host/AppContext.h"
#include "app/host/HostTexts.h"
#include "database/texts/TextCalls.h"

namespace morvalen {
namespace {

std::string captionOrTitle(std::string_view caption) {
    return std::string(caption.empty() ? applicationTitle : caption);
}

}  // namespace

Answer showFrameMessage(std::string_view text, std::string_view caption, MessageStyle style) {
    // Null before the first context exists and after the last has ended, when there is no message
    // handle to use.
    const AppContext* const context = AppContext::running();
    if (!context)
        return showMessage(text, captionOrTitle(caption), style);
    return static_cast<Answer>(MsgShow(context->messageHandle(), std::string(text).c_str(),
                                       captionOrTitle(caption).c_str(), style.boxType()));
}

void showMessage(const TextId& text, const TextId& caption) {
    showMessageText(text.text, caption.text);
}

void showMessageText(std::string_view text, std::string_view caption) {
    showFrameMessage(text, caption, {MessageIcon::Information});
}

void showErrorText(std::string_view text, std::string_view caption) {
    showFrameMessage(text, caption, {MessageIcon::Error});
}

Answer askYesNo(const TextId& text, const TextId& caption, bool withCancel) {
    return askYesNoText(text.text, caption.text, withCancel);
}

Answer askYesNoText(std::string_view text, std::string_view caption, bool withCancel) {
    constexpr MessageStyle yesNo{MessageIcon::Question, MessageButtons::YesNo};
    constexpr MessageStyle yesNoCancel{MessageIcon::Question, MessageButtons::YesNoCancel, 2};
    // The message handle that `setMessageLog` replaces plays no part here, as the caller needs the
    // user's answer.
    return showMessage(text, captionOrTitle(caption), withCancel ? yesNoCancel : yesNo);
}

Answer showPresEditorWarning(const TextId& text) {
    return showMessage(text.text, Text::PresentationEditorCaption.text,
                       {MessageIcon::Warning, MessageButtons::RetryCancel});
}

void showStatusText(std::string_view text) {
    // Without a context the text is dropped. With one, the frame may still be the `DetachedFrame`,
    // which ignores it.
    if (const AppContext* context = AppContext::running())
        context->frame().showStatusText(text);
}

}  // namespace morvalen

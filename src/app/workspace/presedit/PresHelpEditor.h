// The window in which the user writes the help text of a stored presentation: a help code, or a text of its
// own that its help file keeps.
#pragma once

#include <memory>

#include "app/dialogs/frame/DocumentWindow.h"
#include "app/models/presentation/XPresentation.h"
#include "foundation/ui/controls/VTextEditor.h"

namespace morvalen {

/// Make one with `new`: the frame owns it.
class PresHelpEditor : public DocumentWindow {
public:
    V_CLASS(PresHelpEditor, DocumentWindow);

    explicit PresHelpEditor(std::shared_ptr<XPresentation> presentation, bool maximized = false);
    ~PresHelpEditor() override;

    /// The open help editor of that presentation, or null.
    [[nodiscard]] static PresHelpEditor* of(const XPresentation& presentation);

    [[nodiscard]] VTextEditor& textBox() { return box_; }
    /// A positive number at the text's start is a help code; any other text goes to the help file. False when
    /// a store failed.
    bool save();

    bool mayQuit() override;
    bool refuseClose() override { return !mayQuit(); }
    bool resized(int width, int height) override;
    bool takeFocus() override { return box_.takeFocus(); }

private:
    class Box : public VTextEditor {
    public:
        explicit Box(PresHelpEditor& editor) : editor_(editor) {}
        bool keyDown(KeyCode key, char character) override;

    private:
        PresHelpEditor& editor_;
    };

    std::shared_ptr<XPresentation> presentation_;
    Box box_{*this};
};

/// The help code that a help text stands for, or -1 for a text of its own.
[[nodiscard]] int helpCodeOf(std::string_view help);

}  // namespace morvalen

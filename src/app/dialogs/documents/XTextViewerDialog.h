// A window of read-only text in a fixed-width font.
#pragma once

#include <optional>
#include <string_view>

#include "foundation/ui/controls/VTextEditor.h"
#include "foundation/ui/dialog/VDialog.h"

namespace morvalen {

/// One with a single pane opens where the last one was closed.
class XTextViewerDialog : public VDialog {
public:
    V_CLASS(XTextViewerDialog, VDialog);

    enum class Panes { One, Two };
    using Text = std::optional<std::string_view>;

    /// It is hidden at first. Run it modally, or show it; closing then only hides it. With no parent it
    /// belongs to the main window.
    XTextViewerDialog(VWindow* parent, Panes panes, std::string_view text = {}, std::string_view title = {});

    /// Shows one that belongs to `parent`, and is deleted when it is closed.
    static XTextViewerDialog& open(VWindow& parent, std::string_view text, std::string_view title);

    /// What is not given stays as it is.
    void setTexts(Text upper, Text lower = {}, Text title = {});
    [[nodiscard]] std::string upperText() const { return upper_->getText(); }
    [[nodiscard]] VTextEditor& upperPane() const { return *upper_; }
    /// Runs when the user has closed it.
    void setCloseCallback(VCallback<XTextViewerDialog&> closed) { closed_ = std::move(closed); }

    bool closeRequested() override;
    bool defaultAction() override { return false; }

private:
    VTextEditor& makePane(const VFrame& frame);
    void addLowerPane();

    VTextEditor* upper_ = nullptr;
    VTextEditor* lower_ = nullptr;
    VCallback<XTextViewerDialog&> closed_;
};

}  // namespace morvalen

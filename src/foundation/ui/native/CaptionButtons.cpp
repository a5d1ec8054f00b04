/*
 * Builds a row of caption buttons from one table, shows those that suit a window's style and
 * state, and carries out a chosen command on a view. A click hands the button's command to the
 * callback given at construction. The table's order fixes both the layout and the index by which
 * showFor() finds each button.
 */
#include <QHBoxLayout>
#include <QToolButton>

#include "foundation/ui/draw/QtDrawing.h"
#include "foundation/ui/native/ViewFrame.h"

namespace morvalen::ui {
namespace {

struct CaptionButton {
    CaptionCommand command;
    const char16_t* name;
    const char* outline;
};

constexpr CaptionButton captionButtons[] = {
    {CaptionCommand::Minimize, u"Minimera", "M3.5 8.5 H12.5"},
    {CaptionCommand::Restore, u"Återställ", "M3.5 5.5 H10.5 V12.5 H3.5 Z M5.5 5.5 V3.5 H12.5 V10.5 H10.5"},
    {CaptionCommand::Maximize, u"Maximera", "M3.5 3.5 H12.5 V12.5 H3.5 Z"},
    {CaptionCommand::Close, u"Stäng", "M3.5 3.5 L12.5 12.5 M12.5 3.5 L3.5 12.5"},
};

// Restore depends on the state alone, the others on a style bit too. A maximised window with all
// three bits is offered Minimize, Restore and Close.
bool isOffered(CaptionCommand command, StyleWord style, WindowState state) {
    switch (command) {
    case CaptionCommand::Minimize: return (style & Style::MinimizeBox) && state != WindowState::Minimized;
    case CaptionCommand::Restore: return state != WindowState::Normal;
    case CaptionCommand::Maximize: return (style & Style::MaximizeBox) && state != WindowState::Maximized;
    case CaptionCommand::Close: return (style & Style::SystemMenu) != 0;
    }
    return false;
}

}  // namespace

CaptionButtons::CaptionButtons(QWidget* parent, std::function<void(CaptionCommand)> chosen, int height)
    : QWidget(parent) {
    setCursor(Qt::ArrowCursor);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    for (const CaptionButton& entry : captionButtons) {
        auto* button = new QToolButton(this);
        button->setIcon(toQIcon(VIcon(16, {art::path(entry.outline).stroke(art::Outline)})));
        button->setToolTip(QString::fromUtf16(entry.name));
        button->setAccessibleName(button->toolTip());
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setFixedSize(height + 6, height);
        // The callback and the command are captured by value, so the connection outlives the
        // constructor's parameter.
        connect(button, &QToolButton::clicked, this, [chosen, command = entry.command] { chosen(command); });
        row->addWidget(button);
    }
}

void CaptionButtons::showFor(StyleWord style, WindowState state) {
    // Counts along with the table, which holds only while the row has exactly one layout item per
    // entry, in the same order.
    int index = 0;
    for (const CaptionButton& entry : captionButtons)
        layout()->itemAt(index++)->widget()->setVisible(isOffered(entry.command, style, state));
    // Hidden buttons take no room in the layout, so the width must be fitted again.
    adjustSize();
}

void runCaptionCommand(VView* view, CaptionCommand command) {
    if (!view)
        return;
    switch (command) {
    case CaptionCommand::Minimize: view->minimize(); break;
    case CaptionCommand::Restore: view->restore(); break;
    case CaptionCommand::Maximize: view->maximize(); break;
    case CaptionCommand::Close: VView::closeView(view); break;
    }
}

}  // namespace morvalen::ui

// What a table view asks of the window that holds it.
#pragma once

namespace morvalen {

class VPopupMenu;

class TableOwner {
public:
    virtual ~TableOwner() = default;

    /// Replaces the view by a new one over the same model; the old view is deleted later.
    virtual void rebuildView() = 0;
    /// The window's own items at the end of the context menu.
    virtual void addWindowItems(VPopupMenu& /*menu*/) {}
    /// Hides or shows the caption of the window.
    virtual void showDecorations(bool shown) = 0;
    [[nodiscard]] virtual bool hasDecorations() const = 0;
};

}  // namespace morvalen

// What a grid shows: the number and the sizes of its rows and columns, and how each cell is drawn.
#pragma once

#include "foundation/core/VObject.h"
#include "foundation/ui/draw/VPort.h"

namespace morvalen {

class VTableView;

/// Where a model draws. Each pane has a port of its own, whose font lasts from call to call. The pen is at
/// first in a colour that suits text on the background, which is already painted.
struct CellContext {
    VTableView& view;
    VPort& port;
    VRectangle box;  ///< in the pane; a cell's includes the grid lines on all four sides
};

/// After a change of counts or sizes, call the view's `resetLayout`.
class VTableModel : public VObject {
public:
    V_CLASS(VTableModel, VObject);

    static constexpr int NoColumn = -1;

    [[nodiscard]] virtual int rowCount() const { return 1; }
    [[nodiscard]] virtual int columnCount() const { return 1; }
    [[nodiscard]] virtual int rowHeight(int /*row*/) const { return defaultRowHeight_; }
    [[nodiscard]] virtual int columnWidth(int /*column*/) const { return defaultColumnWidth_; }
    [[nodiscard]] virtual int totalHeight() const;
    [[nodiscard]] virtual int totalWidth() const;
    /// False refuses the size.
    virtual bool setRowHeight(int /*row*/, int /*pixels*/) { return false; }
    virtual bool setColumnWidth(int /*column*/, int /*pixels*/) { return false; }

    [[nodiscard]] virtual int sortColumn() const { return NoColumn; }
    [[nodiscard]] virtual bool sortDescending() const { return false; }

    virtual void drawCell(const CellContext& /*context*/, int /*row*/, int /*column*/) {}
    virtual void drawRowHeader(const CellContext& /*context*/, int /*row*/) {}
    virtual void drawColumnHeader(const CellContext& /*context*/, int /*column*/) {}

protected:
    int defaultColumnWidth_ = 30;
    int defaultRowHeight_ = 20;
};

}  // namespace morvalen

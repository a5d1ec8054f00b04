// The chart of a presentation: a column of panes.
#pragma once

#include "app/models/presentation/XFunctionCall.h"
#include "app/models/presentation/XLegendLine.h"
#include "app/models/presentation/XYAxis.h"

namespace morvalen {

class XPane {
public:
    explicit XPane(XPresentation& owner);

    XGraphList graphs;
    XLegendLineList legendLines;
    XYAxis firstAxis;
    XYAxis secondAxis;
    float height = 100;

    /// 1 is the first axis, anything else the second.
    [[nodiscard]] XYAxis& axis(int number) { return number == 1 ? firstAxis : secondAxis; }
    void setHeight(float pixels) { height = pixels; }
    /// Marks the axes that a graph follows.
    void updateAxisUse();
    void removeObject(const XElement& element);

    void clearIdentifiers();
    void renumber(IdentifierCounter& counter);

    [[nodiscard]] ParameterBlock makeSpec(bool isFirstPane);

    void write(PresentationWriter& out) const;
    void read(PresentationReader& in);

private:
    XPresentation& owner_;
};

/// Where an element lies. Panes and elements count from 0, axes from 1.
struct PanePlace {
    int pane = 0;
    int axis = 0;   ///< for axes and level lines
    int index = 0;  ///< for graphs and level lines
};

class XPaneList : public OwningList<XPane> {
public:
    explicit XPaneList(XPresentation& owner) : owner_(owner) {}

    XPane& add() { return OwningList::add(owner_); }
    bool insertPane(int position, std::unique_ptr<XPane> pane) { return insertAt(position, std::move(pane)); }
    /// Also deletes the form rows of all that the pane holds.
    bool deletePane(int position);

    /// With null, the first graph that shows the profit test.
    [[nodiscard]] std::optional<PanePlace> findGraph(const XGraph* graph) const;
    [[nodiscard]] XGraph* findProfitTestGraph() const;
    [[nodiscard]] std::optional<PanePlace> findAxis(const XYAxis* axis) const;
    [[nodiscard]] std::optional<PanePlace> findLevelLine(const XLevelLine* line) const;
    /// The signals that are drawn on the main object.
    [[nodiscard]] std::optional<SignalPair> findSignals() const;

    void removeObject(const XElement& element);
    void clearIdentifiers();
    void renumber(IdentifierCounter& counter);

    [[nodiscard]] ParameterBlock buildMultiChartSpec() const;

    void write(PresentationWriter& out) const;
    void read(PresentationReader& in);

private:
    XPresentation& owner_;
};

}  // namespace morvalen

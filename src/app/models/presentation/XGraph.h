// The graphs of a presentation's panes.
#pragma once

#include "app/models/presentation/XPropertyLine.h"
#include "app/models/presentation/XVariable.h"

namespace morvalen {

class XProfitTest;

/// The numbers are stored in files.
enum class GraphType : std::uint8_t { Line, Bar, Candlestick };

// Indices of `graphOrScaleTypeName`; the graph types come first.
constexpr int firstScaleTypeName = 3;
constexpr int percentChannelName = 5;
constexpr int absoluteChannelName = 6;

/// "Linje", "Stapel", "Candlestick", "Linjär", "Logaritmisk", "Procent" or "Absolut".
[[nodiscard]] std::string graphOrScaleTypeName(int index);

/// A value, and the one that the parameter form offers as its default.
template <class T>
struct WithDefault {
    T value{};
    T standard{};

    void set(T newValue, bool alsoDefault) {
        value = newValue;
        if (alsoDefault)
            standard = newValue;
    }
};

/// Shows either a variable or the profit test.
class XGraphOrColumn : public XElement {
public:
    XVariable* variable = nullptr;
    XProfitTest* profitTest = nullptr;

    [[nodiscard]] bool shows(const XElement& element) const;

    /// Gives it an identifier if it has none, which it shares with all that its check box switches.
    void ensureIdentifier(IdentifierCounter& counter, const XPresentation& owner);

protected:
    XGraphOrColumn(XVariable* shown, XProfitTest* test) : variable(shown), profitTest(test) {}

    /// Writes "active" when a check box of the form switches it.
    void addActive(ParameterBlock& spec, const XPresentation& owner) const;
    /// Writes "OprSpec" and "vecName"; `series` says which of an instrument's vectors is meant.
    void addVector(ParameterBlock& spec, MemberIndex series = MemberIndex::Close) const;
    void readSubject(PresentationReader& in, const XPresentation& owner);
};

class XGraph : public XGraphOrColumn {
public:
    /// An instrument starts as bars, all else as a black line.
    explicit XGraph(XVariable* shown, XProfitTest* test = nullptr);

    WithDefault<int> lineType;
    WithDefault<GraphType> graphType;
    GraphType highestGraphType = GraphType::Line;
    WithDefault<std::int32_t> colour;  ///< red in the low byte
    int axis = 1;                      ///< 1 is the pane's first axis, anything else its second
    XVariable* buySignal = nullptr;
    XVariable* sellSignal = nullptr;

    int colourIdentifier = 0;
    int graphTypeIdentifier = 0;
    int lineTypeIdentifier = 0;
    [[nodiscard]] int channelIdentifier() const { return lineTypeIdentifier + 1; }

    void setLineType(int type, bool alsoDefault) { lineType.set(type, alsoDefault); }
    void setColour(std::int32_t rgb, bool alsoDefault) { colour.set(rgb, alsoDefault); }
    /// Raises the highest graph type when needed.
    void setGraphType(GraphType type, bool alsoDefault);
    [[nodiscard]] bool hasSignals() const { return buySignal && sellSignal; }

    /// The unit and width of the band around the graph; empty without one.
    [[nodiscard]] const XVariableList& channelVariables() const { return channel_; }
    void ensureChannel();
    void removeChannel();
    /// The form rows of the channel, which is created if need be.
    XPropertyLineList& channelLines();

    /// True when the graph is left with nothing to show.
    bool forget(const XElement& element);
    void clearIdentifiers();
    void renumber(IdentifierCounter& counter, const XPresentation& owner);

    [[nodiscard]] ParameterBlock makeSpec(XPresentation& owner, bool swapAxes) const;

    void write(PresentationWriter& out, const XPresentation& owner) const;
    void read(PresentationReader& in, const XPresentation& owner);

private:
    [[nodiscard]] ParameterBlock makeGraphBlock(XPresentation& owner) const;

    XVariableList channel_;
    XPropertyLineList channelLines_;
};

/// In drawing order.
class XGraphList : public OwningList<XGraph> {
public:
    explicit XGraphList(XPresentation& owner) : owner_(owner) {}

    using OwningList::add;
    using OwningList::insertAt;
    /// Takes a graph out to move it: its legend lines and form rows stay.
    using OwningList::release;
    /// Also deletes the graph's legend lines and form rows.
    bool removeAt(int position);
    /// Deletes the graphs that are left with nothing to show.
    void removeObject(const XElement& element);

private:
    XPresentation& owner_;
};

}  // namespace morvalen

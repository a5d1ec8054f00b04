// The value axes of a presentation's panes, and their level lines.
#pragma once

#include "app/models/presentation/XGraph.h"

namespace morvalen {

/// A horizontal line at a fixed level, or at the value of a variable.
class XLevelLine : public XElement {
public:
    explicit XLevelLine(float fixedLevel) : level{fixedLevel, fixedLevel} {}
    explicit XLevelLine(XVariable& source) : variable(&source) {}
    /// The inverse of `text`; null for a text that is no number and names no variable.
    [[nodiscard]] static std::unique_ptr<XLevelLine> fromText(std::string_view text,
                                                              const XPresentation& owner);

    WithDefault<float> level;
    XVariable* variable = nullptr;

    /// Makes the line a fixed one; its default stays.
    void setValue(float fixedLevel);
    [[nodiscard]] std::string text(bool ofDefault = false) const;
    void addToBlock(ParameterBlock& levels, int position) const;

    void write(PresentationWriter& out, const XPresentation& owner) const;
    void read(PresentationReader& in, const XPresentation& owner);
};

class XLevelLineList : public OwningList<XLevelLine> {
public:
    explicit XLevelLineList(XPresentation& owner) : owner_(owner) {}

    using OwningList::add;
    using OwningList::insertAt;
    /// Also deletes the line's form rows.
    bool removeAt(int position);

private:
    XPresentation& owner_;
};

/// The numbers are stored in files.
enum class AxisScale : std::uint8_t { Linear, Logarithmic };

[[nodiscard]] std::string scaleTypeName(AxisScale scale);

class XYAxis : public XElement {
public:
    explicit XYAxis(XPresentation& owner) : levelLines(owner) {}

    WithDefault<AxisScale> scaleType;
    bool used = false;  ///< see `XPane::updateAxisUse`
    XLevelLineList levelLines;

    void setScaleType(AxisScale scale, bool alsoDefault) { scaleType.set(scale, alsoDefault); }
    void removeLevelsOf(const XElement& variable);

    void clearIdentifiers();
    void renumber(IdentifierCounter& counter);

    [[nodiscard]] ParameterBlock makeSpec() const;

    void write(PresentationWriter& out, const XPresentation& owner) const;
    void read(PresentationReader& in, const XPresentation& owner);
};

}  // namespace morvalen

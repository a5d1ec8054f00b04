// The rows of a presentation's parameter form.
#pragma once

#include <functional>
#include <optional>

#include "app/models/presentation/XElement.h"
#include "foundation/core/ParameterBlock.h"

namespace morvalen {

class XPropertyLine;
class XVariable;

/// What a row sets, and of which object. The numbers are stored in files.
enum class PropertyKind : std::uint8_t {
    Forward,
    Group,
    StartDate,
    StopDate,
    Switch,     ///< only a check box
    Colour,     ///< of a graph
    GraphType,  ///< of a graph
    ScaleType,  ///< of an axis
    Parameter,  ///< a variable
    IntervalLength,
    LineType,   ///< of a graph
    LevelLine,  ///< a level line
    ProfitTest,
    Channel,  ///< of a graph
};

/// The searches go depth first through groups.
class XPropertyLineList : public OwningList<XPropertyLine> {
public:
    /// Appends a row; see its constructor.
    XPropertyLine& add(PropertyKind kind, XElement* object = nullptr,
                       std::optional<std::string_view> label = {});
    using OwningList::clear;
    using OwningList::insertAt;
    using OwningList::release;
    bool removeAt(int position);

    /// The first row whose check box switches `element`.
    [[nodiscard]] XPropertyLine* findLineFor(const XElement& element) const;
    [[nodiscard]] XPropertyLine* findLine(PropertyKind kind, const XElement* object) const;
    /// With null, whatever its object.
    [[nodiscard]] bool hasLine(PropertyKind kind, const XElement* object = nullptr) const;
    [[nodiscard]] std::optional<std::string> findLabelOf(const XVariable& variable) const;

    /// For an element that has left the presentation. A group goes with its last row.
    void removeLinesOf(const XElement& element, const XPresentation& owner);

    [[nodiscard]] ParameterBlock makeFormBlock(const XPresentation& owner) const;
    /// Takes a filled-in form. After a refusal the rows before it keep their new values.
    bool applyBlock(const ParameterBlock& form, XPresentation& owner);

    void write(PresentationWriter& out, const XPresentation& owner, int depth = 0) const;
    void read(PresentationReader& in, const XPresentation& owner, int depth = 0);

private:
    [[nodiscard]] XPropertyLine* search(const std::function<bool(const XPropertyLine&)>& matches) const;
};

class XPropertyLine {
public:
    /// `object` must be what the kind asks for. Without a label the row gets its kind's, or its variable's
    /// name.
    explicit XPropertyLine(PropertyKind kind, XElement* object = nullptr,
                           std::optional<std::string_view> label = {});

    std::string label;
    bool hasCheckBox = false;
    bool checked = true;
    bool checkedByDefault = true;
    /// The variables, graphs and columns that the check box switches.
    std::vector<XElement*> controlled;
    /// Makes a parameter's row a drop-down list. They are not stored.
    std::vector<std::string> alternatives;
    /// The rows of a group.
    XPropertyLineList rows;

    [[nodiscard]] PropertyKind kind() const { return kind_; }
    [[nodiscard]] XElement* object() const { return object_; }
    /// The object, if it is a boolean variable: the check box is then its value.
    [[nodiscard]] XVariable* booleanVariable() const;
    void addAlternative(std::string_view text) { alternatives.emplace_back(text); }

    /// The row's text in the editor's list.
    [[nodiscard]] std::string displayLabel(const XPresentation& owner) const;
    /// Gives one identifier to all that the check box switches.
    void shareIdentifier(int number) const;
    /// True when the row cannot stand without `element`.
    bool removeObject(const XElement& element, const XPresentation& owner);

    [[nodiscard]] ParameterBlock makeFormBlock(const XPresentation& owner) const;
    bool applyBlock(const ParameterBlock& row, XPresentation& owner);

    void write(PresentationWriter& out, const XPresentation& owner, int depth) const;
    /// Null for a row whose object does not exist.
    [[nodiscard]] static std::unique_ptr<XPropertyLine> read(PresentationReader& in,
                                                             const XPresentation& owner, int depth);

private:
    PropertyKind kind_ = PropertyKind::Switch;
    XElement* object_ = nullptr;
};

}  // namespace morvalen

// The columns of a presentation's table.
#pragma once

#include <span>

#include "app/models/presentation/XGraph.h"

namespace morvalen {

/// The headings of the columns that a table is to have, in its order.
using TableItems = std::span<const std::string>;

class XColumn : public XGraphOrColumn {
public:
    /// The heading starts as the variable's label, or "Vinsttest".
    explicit XColumn(XVariable* shown, XProfitTest* test = nullptr);

    std::string name;

    [[nodiscard]] ParameterBlock makeSpec(const XPresentation& owner) const;

    void write(PresentationWriter& out, const XPresentation& owner) const;
    void read(PresentationReader& in, const XPresentation& owner);
};

class XColumnList : public OwningList<XColumn> {
public:
    explicit XColumnList(XPresentation& owner) : owner_(owner) {}

    bool removeUndefinedRows = false;
    bool createObjectList = false;

    using OwningList::add;
    using OwningList::insertAt;
    /// Takes the column out, and deletes the form rows that refer to it. Null outside the list.
    std::unique_ptr<XColumn> takeAt(int position);
    void removeColumnsOf(const XElement& element);

    [[nodiscard]] bool showsObject(const XElement& element) const;
    [[nodiscard]] XColumn* findProfitTestColumn() const;
    [[nodiscard]] XColumn* findByName(std::string_view name) const;

    void clearIdentifiers();
    void renumber(IdentifierCounter& counter);

    /// Of the named columns, or of all. Nothing when the list is empty.
    [[nodiscard]] std::optional<ParameterBlock> makeTableSpec(std::optional<TableItems> names) const;

    void write(PresentationWriter& out) const;
    void read(PresentationReader& in);

private:
    XPresentation& owner_;
};

}  // namespace morvalen

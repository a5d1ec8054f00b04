// The texts above a pane's graphs: fixed words mixed with the values of variables.
#pragma once

#include <variant>

#include "app/models/presentation/XGraph.h"

namespace morvalen {

class XLegendLine {
public:
    /// A variable is the presentation's or its profit test's, and never null.
    using Item = std::variant<std::string, XVariable*>;

    explicit XLegendLine(XGraph* colouredLike = nullptr) : graph(colouredLike) {}

    /// The graph whose colour the line's box shows; null for no box.
    XGraph* graph = nullptr;

    [[nodiscard]] const std::vector<Item>& items() const { return items_; }
    // -1 appends, or means the last item. False for a position outside the line, and for a vector.
    bool insertText(int position, std::string_view text);
    bool insertVariable(int position, XVariable& variable);
    bool removeAt(int position);

    /// True when the line has lost its graph.
    bool forget(const XElement& element);

    [[nodiscard]] std::string displayText(bool setAsFileName = false) const;
    [[nodiscard]] ParameterBlock makeSpec(bool withTimeInterval, const XPresentation& owner) const;

    void write(PresentationWriter& out, const XGraphList& graphs, const XPresentation& owner) const;
    void read(PresentationReader& in, const XGraphList& graphs, const XPresentation& owner);

private:
    bool insert(int position, Item item);

    std::vector<Item> items_;
};

class XLegendLineList : public OwningList<XLegendLine> {
public:
    using OwningList::add;
    using OwningList::insertAt;
    using OwningList::release;
    bool removeAt(int position) { return release(position) != nullptr; }
    /// Deletes the lines of a graph, or the items of a variable.
    void removeObject(const XElement& element);

    [[nodiscard]] ParameterBlock makeSpec(bool isFirstPane, const XPresentation& owner) const;
};

}  // namespace morvalen

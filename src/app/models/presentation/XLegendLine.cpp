/*
 * Builds a line of fixed words and variable values, either as plain text for display or as a
 * format text with a block of the values it names. The line's box follows from its graph: none
 * without a graph, the signal colours if the graph has both signals, otherwise the graph's own
 * colour. Items and graph are bare pointers, so an element about to be deleted has to pass through
 * removeObject(). Files hold positions instead, so the pane's graphs, the presentation's variables
 * and its profit test must be in place before read().
 */
#include "app/models/presentation/XLegendLine.h"

#include "app/indicators/operators/Specification.h"
#include "app/models/presentation/PresentationStream.h"
#include "app/models/presentation/XPresentation.h"
#include "platform/Numbers.h"
#include "platform/Strings.h"

namespace morvalen {
namespace {

// The numbers of these two are stored in files.
enum BoxKind { colourBox = 0, signalBox = 2, noBox = 3 };
enum ItemKind { textItem, variableItem, profitSettingItem };

/// No item starts beyond this place in the format text.
constexpr std::size_t formatLimit = 250;
/// The chart takes no longer format text.
constexpr std::size_t longestFormat = 349;

BoxKind boxKindOf(const XGraph* graph) {
    return !graph ? noBox : graph->hasSignals() ? signalBox : colourBox;
}

/// The text with a placeholder for each variable, whose values go into `values`.
std::string formatOf(const std::vector<XLegendLine::Item>& items, ParameterBlock& values) {
    std::string format;
    for (const XLegendLine::Item& item : items) {
        if (format.size() >= formatLimit)
            break;
        // An item starts only below 250 characters, so there is room for at least 349 - 249 = 100
        // more.
        const std::size_t room = longestFormat - format.size();
        if (const auto* words = std::get_if<std::string>(&item)) {
            // Placeholders are enclosed in "%", so a "%" in fixed words is doubled to be told
            // apart from them.
            std::string piece = replaceAll(*words, "%", "%%");
            if (piece.size() > room) {
                // A text is cut, but never through a doubled "%".
                piece.resize(room);
                const auto lastWord = piece.find_last_not_of('%');
                // The signs at the end come in pairs, so an odd number means that the cut split
                // one: "5%%%" has three and is shortened to "5%%". A piece of nothing but signs
                // has no last word, and then its whole length is counted.
                const std::size_t signs = piece.size() - (lastWord == piece.npos ? 0 : lastWord + 1);
                piece.resize(piece.size() - signs % 2);
            }
            format += piece;
        } else {
            const XVariable& variable = *std::get<XVariable*>(item);
            const std::string placeholder =
                formatText("%%%s,%s%%", variable.placeholderName(), variable.typeName(false));
            // A placeholder is never cut. The text ends before one that does not fit, later items
            // are dropped too, and its value is not added.
            if (placeholder.size() > room)
                break;
            format += placeholder;
            variable.addToBlock(values);
        }
    }
    return format;
}

}  // namespace

bool XLegendLine::insert(int position, Item item) {
    // A position equal to the number of items is accepted and appends, just as -1 does.
    if (position < -1 || position > std::ssize(items_))
        return false;
    items_.insert(position == -1 ? items_.end() : items_.begin() + position, std::move(item));
    return true;
}

bool XLegendLine::insertText(int position, std::string_view text) {
    return insert(position, std::string(text));
}

bool XLegendLine::insertVariable(int position, XVariable& variable) {
    return !variable.isVector() && insert(position, &variable);
}

bool XLegendLine::removeAt(int position) {
    // Stricter than insert(): with three items, 2 is the highest position accepted.
    if (items_.empty() || position < -1 || position >= std::ssize(items_))
        return false;
    items_.erase(position == -1 ? items_.end() - 1 : items_.begin() + position);
    return true;
}

bool XLegendLine::forget(const XElement& element) {
    // Fixed words stay, and a line that loses its last item this way is kept as long as its graph
    // remains.
    std::erase_if(items_, [&](const Item& item) {
        const auto* variable = std::get_if<XVariable*>(&item);
        return variable && *variable == &element;
    });
    // Compared before clearPointersTo() resets `graph`, or the loss would go unnoticed.
    const bool losesGraph = graph == &element;
    clearPointersTo(element, graph);
    return losesGraph;
}

std::string XLegendLine::displayText(bool setAsFileName) const {
    std::string line;
    for (const Item& item : items_) {
        if (const auto* words = std::get_if<std::string>(&item)) {
            line += *words;
            continue;
        }
        const XVariable& variable = *std::get<XVariable*>(item);
        const std::string value = variable.displayText(false);
        const bool cut = setAsFileName && variable.type() == FX_VARTYPE_SET;
        // "C:\lists\a.set" becomes "a.set". Without a separator the search gives npos, and adding
        // 1 wraps to 0, which keeps the whole value.
        line += cut ? value.substr(value.find_last_of("\\/:") + 1) : value;
    }
    return line;
}

ParameterBlock XLegendLine::makeSpec(bool withTimeInterval, const XPresentation& owner) const {
    ParameterBlock spec;
    const XPropertyLine* control = graph ? owner.propertyLines.findLineFor(*graph) : nullptr;
    // A line without a graph, or whose graph has no form row, is always active.
    spec.setInt("active", !control || control->checked, graph ? graph->identifier : ParameterBlock::keepTag);
    if (boxKindOf(graph) == colourBox)
        spec.setText("colour", std::to_string(graph->colour.value), graph->colourIdentifier);
    else
        spec.setText("colour", graph ? "BUYANDSELLCOLOURS" : "NOBOX");

    ParameterBlock values;
    // formatOf() fills `values` as it builds the text, so it must run before the block is moved
    // into the spec.
    spec.setText("Text", formatOf(items_, values));
    if (withTimeInterval) {
        spec.setText("Time Interval", "%DateType,string%");
        values.setText("DateType", owner.periodTypeName(), specTag::dateType);
    }
    spec.setBlock("Text parameters", std::move(values));
    return spec;
}

void XLegendLine::write(PresentationWriter& out, const XGraphList& graphs, const XPresentation& owner) const {
    out.byte(boxKindOf(graph));
    out.position(graphs.indexOf(graph));
    out.byte(static_cast<int>(items_.size()));
    for (const Item& item : items_) {
        if (const auto* words = std::get_if<std::string>(&item)) {
            out.byte(textItem);
            out.string(*words);
            continue;
        }
        const XVariable* variable = std::get<XVariable*>(item);
        // With a profit test present, a variable missing from the presentation's list is taken to
        // be one of its settings. The kind tells read() which list the position belongs to.
        const bool isSetting = owner.profitTest() && owner.variables.indexOf(variable) < 0;
        out.byte(isSetting ? profitSettingItem : variableItem);
        out.position((isSetting ? owner.profitTest()->settings() : owner.variables).indexOf(variable));
    }
}

void XLegendLine::read(PresentationReader& in, const XGraphList& graphs, const XPresentation& owner) {
    in.skip(1);  // the kind of box follows from the graph
    graph = graphs.at(in.byte());
    for (int left = in.byte(); left > 0 && in.ok(); --left) {
        XVariable* variable = nullptr;
        switch (in.byte()) {
        case textItem: insertText(-1, in.string()); break;
        case variableItem: variable = owner.variables.at(in.byte()); break;
        case profitSettingItem:
            // The position is read even without a profit test, or the next item would start at the
            // wrong byte.
            if (const int position = in.byte(); owner.profitTest())
                variable = owner.profitTest()->settings().at(position);
            break;
        // The length of an unknown item cannot be known, so the stream is failed, which also ends
        // the loop.
        default: in.fail();
        }
        // A position that yields no variable drops the item, since items may not hold null.
        if (variable)
            insertVariable(-1, *variable);
    }
}

void XLegendLineList::removeObject(const XElement& element) {
    eraseIf([&](XLegendLine& line) { return line.forget(element); });
}

ParameterBlock XLegendLineList::makeSpec(bool isFirstPane, const XPresentation& owner) const {
    ParameterBlock spec;
    spec.setInt("NumLegends", count());
    // Keys count from 1, and only the first line of the first pane carries the time interval.
    for (int i = 0; i < count(); ++i)
        spec.setBlock(formatText("Legend #%d", i + 1), at(i)->makeSpec(isFirstPane && i == 0, owner));
    return spec;
}

}  // namespace morvalen

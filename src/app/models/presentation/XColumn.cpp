/*
 * Keeps the columns of a presentation's table, stores them, and builds the specification from
 * which the table is made. A column points to a variable or to the profit test, and the file gives
 * the variable by position, so the variables must be in place before the columns are read. Removal
 * by element goes through takeAt, which also clears the form rows that refer to the column.
 */
#include "app/models/presentation/XColumn.h"

#include "app/models/PresentationTexts.h"
#include "app/models/presentation/PresentationStream.h"
#include "app/models/presentation/XPresentation.h"
#include "platform/Numbers.h"
#include "platform/TextCase.h"

namespace morvalen {
namespace {

// The values of "VType"; a real vector has none.
constexpr int integerColumn = 1;
constexpr int booleanColumn = 2;

}  // namespace

XColumn::XColumn(XVariable* shown, XProfitTest* test)
    : XGraphOrColumn(shown, test), name(shown ? shown->label() : text(Text::ProfitTestTitle)) {}

// A profit test column may have no variable, hence the null tests before its type is asked.
ParameterBlock XColumn::makeSpec(const XPresentation& owner) const {
    ParameterBlock spec;
    addActive(spec, owner);
    addVector(spec);
    if (variable && variable->type() == FX_VARTYPE_INTEGERVECTOR)
        spec.setInt("VType", integerColumn);
    if (variable && variable->type() == FX_VARTYPE_BOOLEANVECTOR)
        spec.setInt("VType", booleanColumn);
    spec.setText("vecMatrixName", name);
    return spec;
}

void XColumn::write(PresentationWriter& out, const XPresentation& owner) const {
    out.position(owner.variables.indexOf(variable));
    out.string(name);
}

void XColumn::read(PresentationReader& in, const XPresentation& owner) {
    readSubject(in, owner);
    name = in.string();
}

std::unique_ptr<XColumn> XColumnList::takeAt(int position) {
    // The column is out of the list but still alive while its form rows are looked up and removed,
    // because they are found by the column itself.
    auto column = release(position);
    if (column)
        owner_.propertyLines.removeLinesOf(*column, owner_);
    return column;
}

void XColumnList::removeColumnsOf(const XElement& element) {
    // Going backwards keeps the positions still to be visited valid, as each removal shifts only
    // the columns behind it.
    for (int position = count() - 1; position >= 0; --position)
        if (at(position)->shows(element))
            takeAt(position);
}

bool XColumnList::showsObject(const XElement& element) const {
    return find([&](const XColumn& column) { return column.shows(element); });
}

XColumn* XColumnList::findProfitTestColumn() const {
    return find([](const XColumn& column) { return column.profitTest != nullptr; });
}

XColumn* XColumnList::findByName(std::string_view name) const {
    return find([&](const XColumn& column) { return equalNoCase(column.name, name); });
}

void XColumnList::clearIdentifiers() {
    for (XColumn& column : *this)
        column.identifier = 0;
}

void XColumnList::renumber(IdentifierCounter& counter) {
    for (XColumn& column : *this)
        column.ensureIdentifier(counter, owner_);
}

std::optional<ParameterBlock> XColumnList::makeTableSpec(std::optional<TableItems> names) const {
    if (isEmpty())
        return std::nullopt;

    ParameterBlock spec;
    // "CreateSet" goes along with "RemUnDef", so createObjectList alone leaves no trace in the
    // specification.
    if (removeUndefinedRows) {
        spec.setInt("RemUnDef", 1);
        spec.setInt("CreateSet", createObjectList);
    }
    int added = 0;
    const auto addColumn = [&](const XColumn& column) {
        spec.setBlock(formatText("SheetVecSpec#%d", ++added), column.makeSpec(owner_));
    };
    // A name without a column is skipped and leaves no gap in the numbering. If A, X and B are
    // asked for and X is missing, A becomes "SheetVecSpec#1", B "SheetVecSpec#2", and
    // "vectorCount" is 2. That is why the count is set after the loop here.
    if (names) {
        for (const std::string& name : *names)
            if (const XColumn* column = findByName(name))
                addColumn(*column);
        spec.setInt("vectorCount", added);
    } else {
        spec.setInt("vectorCount", count());
        for (const XColumn& column : *this)
            addColumn(column);
    }
    return spec;
}

void XColumnList::write(PresentationWriter& out) const {
    out.byte(removeUndefinedRows);
    out.byte(createObjectList);
    out.zeros(2);
    out.records(*this, owner_);
}

void XColumnList::read(PresentationReader& in) {
    // Files without this version start at the column count, and both options keep the values they
    // had. The two skipped bytes are the zeros that write puts there.
    if (in.has(fileversion::tableOptions)) {
        removeUndefinedRows = in.flag();
        createObjectList = in.flag();
        in.skip(2);
    }
    for (int left = in.byte(); left > 0 && in.ok(); --left)
        add(nullptr).read(in, owner_);
}

}  // namespace morvalen

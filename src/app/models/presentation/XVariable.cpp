/*
 * Implements the variables of a presentation: their names, links, values, part in the function
 * call, and their form, block and file output. A value is read at the end of the link chain, while
 * an identifier is looked up through the link first and the parent otherwise. Both walks recurse
 * without a guard, so they rely on `setLink` and `read` refusing circles with the help of
 * `leadsTo`. Questions about the call, the rows or other variables go through `owner_`, which the
 * variable list sets; without it a variable counts as a plain input without members.
 */
#include "app/models/presentation/XVariable.h"

#include <set>

#include "app/host/Instruments.h"
#include "app/indicators/operators/Specification.h"
#include "app/models/PresentationTexts.h"
#include "app/models/presentation/PresentationStream.h"
#include "app/models/presentation/XPresentation.h"
#include "platform/Numbers.h"
#include "platform/TextCase.h"

namespace morvalen {
namespace {

// An empty `inLegend` is what marks a type as a vector, see `isVector`. The table is indexed with
// the type code itself, so its rows must keep the order of the codes.
struct TypeNames {
    std::string_view inLegend;
    std::string_view inForm;
    TextId shown;
};

/// By type code.
const TypeNames typeNames[] = {
    {"INT", "INT", Text::TypeInteger},
    {"FLOAT", "FLOAT", Text::TypeReal},
    {"YESNO", "CHECK", Text::TypeBoolean},
    {"", "", Text::TypeIntegerVector},
    {"", "", Text::TypeRealVector},
    {"", "", Text::TypeBooleanVector},
    {"TIME", "TIME", Text::TypeTime},
    {"STRING", "STRING", Text::TypeString},
    {"ITEMCODE", "ICODE", Text::TypeInstrument},
    {"SET", "SET", Text::TypeSet},
    {"", "", Text::TypeTimeVector},
};

// Has no rows from `MainObject` on, so an index must be checked before it is used here.
struct SeriesNames {
    std::string_view key;
    TextId shown;
};

/// By member index.
const SeriesNames seriesNames[] = {
    {"open", Text::SeriesOpen}, {"close", Text::SeriesClose}, {"high", Text::SeriesHigh},
    {"low", Text::SeriesLow},   {"vol", Text::SeriesVolume},  {"evol", Text::SeriesExtraVolume},
    {"last", Text::SeriesLast},
};

constexpr int reservedZeros = 6;
constexpr int reservedIntegers = 3;
// Bytes that `read` skips at the end of a record: 6 + 4 * 3 = 18, matching the zeros and the
// 32-bit integers that `write` puts there.
constexpr int reservedBytes = reservedZeros + 4 * reservedIntegers;

std::string seriesLabel(MemberIndex series) {
    return text(seriesNames[static_cast<int>(series)].shown);
}

// Values are kept as text whatever the type, so numbers start as text too; vectors, strings and
// sets start empty.
std::string initialValue(FXVarType type) {
    switch (type) {
    case FX_VARTYPE_INTEGER: return "6";
    case FX_VARTYPE_REAL: return "5.0";
    case FX_VARTYPE_BOOLEAN: return "0";
    case FX_VARTYPE_TIME: return Time::now().formatDate();
    case FX_VARTYPE_INSTRUMENT: return text(Text::DefaultItemCode);
    default: return "";
    }
}

}  // namespace

std::string_view seriesKey(MemberIndex member) {
    return member < MemberIndex::MainObject ? seriesNames[static_cast<int>(member)].key : "";
}

// `value_` is declared before `default_` and so is initialised first, which lets the default copy
// it. `owner_` stays null here, so the name is not yet made unique.
XVariable::XVariable(std::string_view name, FXVarType type, MemberIndex member, XVariable* parent)
    : name_(name),
      value_(initialValue(type)),
      default_(value_),
      type_(type),
      member_(member),
      parent_(parent) {}

// Names

bool XVariable::setName(std::string_view name) {
    // The variable itself is left out, so giving it its present name again succeeds. Without an
    // owner no name is taken.
    const auto isTaken = [&](std::string_view wanted) {
        return owner_ && owner_->variables.find([&](const XVariable& other) {
            return &other != this && equalNoCase(other.name_, wanted);
        });
    };
    std::string unique(name);
    int number = 0;
    // The number is appended to the wanted name, not to the last attempt: with "Len" and "len1"
    // present, "Len" fails, "Len1" fails because case is ignored, and "Len2" is kept.
    while (isTaken(unique))
        unique = formatText("%s%d", name, ++number);
    name_ = std::move(unique);
    return number == 0;
}

std::string XVariable::label() const {
    return isPriceSeries() ? seriesLabel(member_) : name_;
}

std::string XVariable::placeholderName() const {
    std::string name = name_;
    std::erase_if(name, [](char c) { return c == '%' || c == ','; });
    return name;
}

bool XVariable::isVector() const {
    return typeName(false).empty();
}

std::string_view XVariable::typeName(bool forForm) const {
    return forForm ? typeNames[type_].inForm : typeNames[type_].inLegend;
}

std::string variableTypeText(FXVarType type) {
    return text(typeNames[type].shown);
}

// Links and parents

XVariable* XVariable::findMember(MemberIndex member) const {
    if (!owner_)
        return nullptr;
    // A linked variable is left out even if its parent matches, because its data comes from its
    // link.
    return owner_->variables.find([&](const XVariable& other) {
        return !other.link_ && other.parent_ == this && other.member_ == member;
    });
}

// Walks links and parents from this variable, itself included, so that a link to itself is refused
// as well. The set of visited variables makes the walk end even on a circle.
bool XVariable::leadsTo(const XVariable& other) const {
    std::set<const XVariable*> seen;
    for (std::vector<const XVariable*> open{this}; !open.empty();) {
        const XVariable* variable = open.back();
        open.pop_back();
        // Null links and parents are pushed too and dropped here.
        if (variable && seen.insert(variable).second)
            open.insert(open.end(), {variable->link_, variable->parent_});
    }
    return seen.contains(&other);
}

bool XVariable::setLink(XVariable* target) {
    // Parents count as well as links because `getParamIndex` follows both. If an instrument were
    // linked to its own close series, the lookup would go from instrument to series and back
    // without end. A null target is accepted and removes the link.
    if (target && target->leadsTo(*this))
        return false;
    link_ = target;
    return true;
}

const XVariable& XVariable::linked() const {
    return link_ ? link_->linked() : *this;
}

// The variable's own identifier counts only when it has neither link nor parent. The series of an
// instrument with identifier 7 therefore all report 7, unless they are linked elsewhere.
int XVariable::getParamIndex() const {
    const XVariable* next = link_ ? link_ : parent_;
    return next ? next->getParamIndex() : identifier;
}

void XVariable::takeIdentifier(int number) {
    // The main object ignores the number, even the 0 that clears the others.
    identifier = member_ == MemberIndex::MainObject ? specTag::itemCode : number;
}

// Values

void XVariable::setValueText(std::string_view value, bool alsoDefault) {
    const std::string copy(value);  // it may be the text of a variable along the chain
    // Each variable on the way gets the text, so it still holds the value if its link is removed
    // later. Variables that link to this one need no update, since they read through the chain.
    for (XVariable* variable = this; variable; variable = variable->link_) {
        variable->value_ = copy;
        if (alsoDefault)
            variable->default_ = copy;
    }
}

const std::string& XVariable::itemCode() const {
    // The parent is taken at the end of the chain, so an argument linked to a price series yields
    // the code of that series' instrument. Without such a parent the variable's own value is
    // returned.
    const XVariable* instrument = getLinkedParent();
    return (instrument && type_ != FX_VARTYPE_INSTRUMENT ? instrument : this)->getValueString();
}

int XVariable::switchState() const {
    const XPropertyLine* line = owner_ ? owner_->propertyLines.findLineFor(*this) : nullptr;
    // A check box gives 0 or 1 and overrides the stored text, which is parsed only when no row
    // switches this variable.
    return line ? line->checked : leadingInt(getValueString());
}

std::string XVariable::displayText(bool raw) const {
    // Any text other than "0" shows as true.
    if (type_ == FX_VARTYPE_BOOLEAN && raw)
        return text(getValueString() == "0" ? Text::ValueFalse : Text::ValueTrue);
    if (getParamKind() == FX_PAR_RESULT && type_ != FX_VARTYPE_SET)
        return "";

    const XVariable& source = link_ ? *link_ : *this;
    // Vectors that are no price series have no single value to show, so lists get dashes; time
    // vectors and raw requests get the stored text.
    if (!source.isPriceSeries() && type_ != FX_VARTYPE_INSTRUMENT)
        return isVector() && type_ != FX_VARTYPE_TIMEVECTOR && !raw ? "---------" : getValueString();

    // Object names are looked up only while the application runs; otherwise the code stands in.
    // Raw text of a price series leaves out the series label.
    const std::string instrument = AppContext::running() ? getObjectNameOrCode(itemCode()) : itemCode();
    return source.isPriceSeries() && !raw ? instrument + "." + source.label() : instrument;
}

// The variable's part in the function call

FXParKind XVariable::getParamKind() const {
    return owner_ ? owner_->call.getParamKind(*this) : FX_PAR_INPUT;
}

bool XVariable::isFunctionOutput(bool ignoreVar, bool nested) const {
    const auto isWritten = [&](const XVariable& variable) {
        const FXParKind kind = variable.getParamKind();
        return kind == FX_PAR_RESULT || (kind == FX_PAR_VAR && !ignoreVar);
    };
    // Upwards first: a series counts as written when its instrument is.
    for (const XVariable* variable = this; variable; variable = variable->parent_)
        if (isWritten(*variable))
            return true;

    // Only an instrument without a parent goes on to search its series, and `nested` prevents that
    // search.
    const bool isInstrument = member_ == MemberIndex::MainObject || member_ == MemberIndex::FurtherInstrument;
    if (parent_ || nested || !isInstrument || !owner_)
        return false;
    // Comparing the linked parent also finds arguments that are linked to one of this instrument's
    // series: if the function writes such an argument, the instrument counts as output.
    return owner_->variables.find(
        [&](const XVariable& other) { return other.getLinkedParent() == this && isWritten(other); });
}

bool XVariable::belongsToInput() const {
    // Only members of kind `Argument` qualify, so the main object and its series do not belong to
    // the input although their call kind may be input.
    const auto isInput = [](const XVariable* variable) {
        return variable && variable->member_ == MemberIndex::Argument &&
               variable->getParamKind() == FX_PAR_INPUT;
    };
    return isInput(this) || isInput(parent_);
}

bool XVariable::isColumnCandidate() const {
    // Integer and boolean vectors qualify only when the function fills them, whereas real vectors
    // need only not belong to an input. Time vectors do not qualify.
    if (type_ == FX_VARTYPE_INTEGERVECTOR || type_ == FX_VARTYPE_BOOLEANVECTOR)
        return isFunctionOutput();
    return type_ == FX_VARTYPE_REALVECTOR && !belongsToInput();
}

bool XVariable::isLinkableInput() const {
    const bool linkable = type_ == FX_VARTYPE_INSTRUMENT || (isVector() && type_ != FX_VARTYPE_TIMEVECTOR);
    return linkable && belongsToInput();
}

// Excludes what `isLinkableInput` requires, so no variable is both the start and the target of a
// link by these tests.
bool XVariable::isLinkTarget() const {
    return (type_ == FX_VARTYPE_REALVECTOR || type_ == FX_VARTYPE_INSTRUMENT) && !belongsToInput();
}

// Specifications

void XVariable::writeSpec(ParameterBlock& row) const {
    if (isVector())
        return;
    const bool isNumber = type_ == FX_VARTYPE_INTEGER || type_ == FX_VARTYPE_REAL;
    row.setText("Type", typeName(true));
    // Only numbers carry their identifier as the tag of the value; for other types it is found in
    // "FPNum" alone.
    row.setText("Value", getValueString(), isNumber ? getParamIndex() : ParameterBlock::keepTag);
    row.setText("DefaultValue", getDefaultText());
    row.setInt("FPNum", getParamIndex());
}

// Parses the text into the node type that the variable's type calls for. Strings, instruments and
// sets are written as text, and a vector adds nothing.
void XVariable::addToBlock(ParameterBlock& block, std::optional<std::string_view> key) const {
    const std::string name = key ? std::string(*key) : placeholderName();
    const std::string& value = getValueString();
    const int tag = getParamIndex();
    if (type_ == FX_VARTYPE_INTEGER)
        block.setInt(name, leadingInt(value), tag);
    else if (type_ == FX_VARTYPE_REAL)
        block.setFloat(name, static_cast<float>(leadingDouble(value)), tag);
    else if (type_ == FX_VARTYPE_BOOLEAN)
        block.setInt(name, switchState(), tag);
    else if (type_ == FX_VARTYPE_TIME)
        block.setTime(name, Time::parse(value), tag);
    else if (!isVector())
        block.setText(name, value, tag);
}

void XVariable::addVectorSpec(ParameterBlock& block, MemberIndex series) const {
    const bool isInstrument = type_ == FX_VARTYPE_INSTRUMENT;
    // Needs an owner in both branches. An output is a vector of the function's own operator and
    // goes by its variable name; anything else is read from the raw data of its instrument and
    // goes by its series key.
    if (isFunctionOutput()) {
        const XVariable* member = isInstrument ? findMember(series) : nullptr;
        owner_->addOprSpec(block);
        block.setText("vecName", member ? member->name_ : name_);
    } else {
        owner_->period.addRawSpec(block, getParamIndex(), itemCode());
        block.setText("vecName", seriesKey(isInstrument ? series : linked().member_));
    }
}

// The file

void XVariable::write(PresentationWriter& out) const {
    const auto positionOf = [&](const XVariable* other) {
        return owner_ ? owner_->variables.indexOf(other) : -1;
    };
    out.string(name_);
    out.string(value_);
    out.byte(type_);
    out.byte(static_cast<int>(member_));
    // `read` tests the same condition, so the member index has to be stored before the parent.
    if (isPriceSeries())
        out.position(positionOf(parent_));
    // Shifted by one so that 0 means no link: position 3 is stored as 4, and `read` subtracts the
    // one again.
    out.byte(positionOf(link_) + 1);
    out.string(default_);
    out.zeros(reservedZeros);
    out.reserved<std::int32_t>(reservedIntegers);
}

void XVariable::read(PresentationReader& in) {
    // Expects the other variables to exist already. A stored position whose variable already leads
    // here is dropped, so a file cannot close a circle that would make the recursive lookups
    // endless.
    const auto variableAt = [&](int position) {
        XVariable* other = owner_ && position >= 0 ? owner_->variables.at(position) : nullptr;
        return other && !other->leadsTo(*this) ? other : nullptr;
    };
    name_ = in.string();
    value_ = in.string();
    type_ = in.variableType();
    member_ = static_cast<MemberIndex>(in.byte());
    if (isPriceSeries())
        parent_ = variableAt(in.byte());
    link_ = variableAt(in.byte() - 1);
    if (in.has(fileversion::defaults)) {
        default_ = in.string();
    } else {
        // Files without stored defaults have a single byte in this place; the value then serves as
        // the default.
        default_ = value_;
        in.skip(1);
    }
    in.skip(reservedBytes);
}

}  // namespace morvalen

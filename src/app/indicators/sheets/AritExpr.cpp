// The parts of a formula, checked and turned into code as the parser finds them.
#include "app/indicators/sheets/AritExpr.h"

#include "app/indicators/sheets/Code.h"
#include "builtins/Functions.h"
#include "foundation/core/Undefined.h"
#include "platform/Bytes.h"
#include "platform/TextCase.h"

namespace morvalen::sheets {

namespace {

// An operator with its signs. A missing sign stays empty, which find() has to allow for.
struct Spelling {
    AritOper oper;
    std::string_view sign{};
    std::string_view otherSign{};
};

// The name is also the library function that binary() calls. "and", "or" and "xor" share
// precedence 1, so a | b & c is grouped from the left as (a | b) & c, while a + b * c multiplies
// first.
constexpr Spelling operators[] = {
    {{"UND", 0, ValueType::Unknown}},         {{"and", 1, ValueType::Boolean}, "&"},
    {{"or", 1, ValueType::Boolean}, "|"},     {{"xor", 1, ValueType::Boolean}},
    {{"eq", 2, ValueType::Real}, "="},        {{"neq", 2, ValueType::Real}, "<>", "!="},
    {{"gt", 2, ValueType::Real}, ">"},        {{"lt", 2, ValueType::Real}, "<"},
    {{"ge", 2, ValueType::Real}, ">=", "=>"}, {{"le", 2, ValueType::Real}, "<=", "=<"},
    {{"add", 3, ValueType::Real}, "+"},       {{"sub", 3, ValueType::Real}, "-"},
    {{"mul", 4, ValueType::Real}, "*"},       {{"div", 4, ValueType::Real}, "/"},
};

// A word that stands for one price column of a fixed item: HIGH alone means the same as
// RAW[IP1].HIGH, and REL the same as RAW[IP2].CLOSE.
struct PriceKeyword {
    std::string_view name;
    std::string_view item;
    std::string_view field = "CLOSE";
};

constexpr PriceKeyword priceKeywords[] = {
    {"CLOSE", "IP1"},        {"LAST", "IP1"},       {"HIGH", "IP1", "HIGH"}, {"LOW", "IP1", "LOW"},
    {"OPEN", "IP1", "OPEN"}, {"VOL", "IP1", "VOL"}, {"REL", "IP2"},          {"EREL1", "IP3"},
    {"EREL2", "IP4"},        {"EREL3", "IP5"},      {"EREL4", "IP6"},        {"EREL5", "IP7"},
    {"EREL6", "IP8"},        {"EREL7", "IP9"},
};

// The columns that can follow RAW[...] as its return name. Both LAST and CLOSE lead to the closing
// price.
struct FieldName {
    std::string_view name;
    CodeField field;
};

constexpr FieldName fieldNames[] = {
    {"HIGH", CodeField::High},  {"LOW", CodeField::Low},   {"CLOSE", CodeField::Close},
    {"LAST", CodeField::Close}, {"OPEN", CodeField::Open}, {"VOL", CodeField::Vol},
    {"EVOL", CodeField::Evol},
};

/// A sheet's own name for a standard function, and the prices that it passes first.
struct Alias {
    std::string_view name;
    std::string_view function;
    std::array<std::string_view, 2> prices{};
};

constexpr Alias aliases[] = {
    {"PARAB", "TPARAB", {"LOW", "HIGH"}},
    {"COPPOC", "COPPOCK", {"CLOSE"}},
    {"WMAV", "MAVW"},
    {"MAV", "MAVN"},
    {"RSI", "RSI1"},
};

// The comparison is exact, so names must already be in upper case. Null when no row matches.
template <class Row, std::size_t Count>
const Row* findRow(const Row (&table)[Count], std::string_view name) {
    const Row* found = std::ranges::find(table, name, &Row::name);
    return found == std::end(table) ? nullptr : found;
}

/// Each operand takes the width of its type.
template <class... Operands>
std::string instruction(Opcode opcode, Operands... operands) {
    // The opcode comes first as one byte, then the operands from left to right. Since the
    // argument's type sets the width, callers must wrap a number in byte() to store one byte; a
    // plain int would take the room of an int.
    ByteWriter writer;
    writer.write<std::uint8_t>(static_cast<std::uint8_t>(opcode));
    (writer.write<Operands>(operands), ...);
    return writer.take();
}

// Keeps only the low eight bits without warning. For parameter and item numbers, numberAfter() has
// already turned away those above largestOperandNumber.
std::uint8_t byte(auto number) {
    return static_cast<std::uint8_t>(number);
}

// Unknown matches everything, whichever side it is on, so a vector whose name tells no type is
// accepted as Boolean and as Real.
bool fits(ValueType given, ValueType wanted) {
    return given == wanted || given == ValueType::Unknown || wanted == ValueType::Unknown;
}

/// A vector's name tells its type.
ValueType typeByName(std::string_view name) {
    if (name.starts_with('B'))
        return ValueType::Boolean;
    return name.starts_with('R') ? ValueType::Real : ValueType::Unknown;
}

}  // namespace

// Returns a pointer into the static table, which stays valid for the whole run and needs no
// freeing.
const AritOper* AritOper::find(std::string_view spelling) {
    for (const auto& [oper, sign, otherSign] : operators) {
        // An empty spelling equals the empty sign of the first row, so it does reach this point
        // and has to be turned into null here.
        if (equalNoCase(spelling, oper.name) || spelling == sign || spelling == otherSign)
            return spelling.empty() ? nullptr : &oper;
    }
    return nullptr;
}

AritExpr AritExpr::identifier(std::string_view name, Symbols& symbols) {
    // The sheet's own vectors come first, so one named CLOSE hides the price keyword. A vector
    // without a number cannot be pushed yet, and its name goes on to the tests below.
    if (const VectorSpec* vector = symbols.vectors.find(name);
        vector && vector->number != VectorSpec::unassigned)
        return AritExpr(instruction(Opcode::PushVector, byte(vector->number)), typeByName(name));
    // The name must not be empty, which the parser makes sure of before it calls.
    if (isDigit(name.front()))
        return AritExpr(leadingDouble(name));
    if (name == "UNDEF")
        return AritExpr(double{undefinedFloat});
    if (const PriceKeyword* keyword = findRow(priceKeywords, name))
        return price(parameter(keyword->item), keyword->field, symbols);
    // The name is kept as it is, because only its use decides what is right: HP for an integer, FP
    // for a real, IP for an item. A number that is too large is also reported only then.
    if (name.starts_with("HP") || name.starts_with("FP") || name.starts_with("IP"))
        return parameter(name);
    return AritExpr(Error::UnknownIdentifier);
}

AritExpr AritExpr::parameter(std::string_view name) {
    AritExpr node(Error::None);
    node.kind_ = Kind::Parameter;
    node.name_ = name;
    return node;
}

AritExpr AritExpr::call(std::string_view function, std::string_view returnName,
                        std::vector<AritExpr> arguments, Symbols& symbols) {
    const AritExpr wrongCount(Error::WrongParameterCount);
    // The return name picks the column, as in RAW[IP2].HIGH. Without one the parser passes "R",
    // which is no price field, so price() answers UnknownReturnVector.
    if (function == "RAW")
        return arguments.size() == 1 ? price(arguments[0], returnName, symbols) : wrongCount;
    if (function == "FUND")
        return arguments.size() == 3 ? fundamental(arguments) : wrongCount;
    if (function == "DATE")
        return arguments.empty() ? AritExpr(instruction(Opcode::PushDates)) : wrongCount;

    // PARAB[a, b] becomes TPARAB with the low of IP1, the high of IP1, a and b. The count is
    // checked in libraryCall after the prices are in.
    if (const Alias* alias = findRow(aliases, function)) {
        function = alias->function;
        auto place = arguments.begin();
        for (const std::string_view field : alias->prices) {
            // insert() may move the vector's storage, so the place is renewed from its result. One
            // step further puts HIGH behind LOW instead of before it.
            if (!field.empty())
                place = arguments.insert(place, price(parameter("IP1"), field, symbols)) + 1;
        }
    }
    return libraryCall(function, returnName, std::move(arguments), symbols);
}

AritExpr AritExpr::negation(AritExpr operand, Symbols& symbols) {
    // Folding keeps -3 a constant, which can still be passed for an integer or real parameter;
    // code could only be passed for a series.
    if (operand.kind_ == Kind::Constant)
        return AritExpr(-operand.value_);
    return unary("UMINUS", std::move(operand), symbols);
}

AritExpr AritExpr::unary(std::string_view function, AritExpr operand, Symbols& symbols) {
    return libraryCall(function, "R", {std::move(operand)}, symbols);
}

AritExpr AritExpr::binary(AritExpr left, const AritOper& oper, AritExpr right, Symbols& symbols) {
    std::vector<AritExpr> sides;
    for (AritExpr* side : {&left, &right}) {
        // Operators work on series, so a bare number or parameter first goes through the function
        // CONST. In CLOSE + 2 the left side is code already and only the 2 is wrapped.
        sides.push_back(side->isCode() ? std::move(*side) : unary("CONST", std::move(*side), symbols));
        // This error is passed on as it is, so that the message can name the limit. Other errors
        // of a side become WrongType.
        if (sides.back().error_ == Error::NumberTooLarge)
            return AritExpr(Error::NumberTooLarge);
        if (sides.back().error_ != Error::None || !fits(sides.back().type_, oper.operands))
            return AritExpr(Error::WrongType);
    }
    return libraryCall(oper.name, "R", std::move(sides), symbols);
}

AritExpr AritExpr::price(const AritExpr& item, std::string_view field, Symbols& symbols) {
    // Has to come before numberAfter(), whose empty result does not tell a number that is too
    // large from a wrong prefix.
    if (item.numberTooLarge())
        return AritExpr(Error::NumberTooLarge);
    // Constants and code have an empty name, so they fail here too and only an IP name gets
    // through.
    const auto number = item.numberAfter("IP");
    if (!number)
        return AritExpr(Error::WrongParameterType);
    const FieldName* column = findRow(fieldNames, field);
    if (!column)
        return AritExpr(Error::UnknownReturnVector);
    // Recorded only after both checks, so a refused price leaves no trace in the symbols.
    symbols.parameters.mention(item.name_);
    return AritExpr(instruction(Opcode::PushPrice, byte(*number), byte(column->field)));
}

AritExpr AritExpr::fundamental(std::span<const AritExpr> arguments) {
    if (arguments[0].numberTooLarge())
        return AritExpr(Error::NumberTooLarge);
    const auto number = arguments[0].numberAfter("IP");
    const auto isNumber = [](const AritExpr& node) {
        return !node.isCode() && !node.name_.starts_with("IP");
    };
    if (!number || !isNumber(arguments[1]) || !isNumber(arguments[2]))
        return AritExpr(Error::WrongParameterType);
    return AritExpr(instruction(Opcode::PushFundamental, byte(*number), truncateToInt(arguments[1].value_),
                                truncateToInt(arguments[2].value_)));
}

AritExpr AritExpr::libraryCall(std::string_view function, std::string_view returnName,
                               std::vector<AritExpr> arguments, Symbols& symbols) {
    const builtins::Function* found = builtins::findFunction(function);
    if (!found)
        return AritExpr(Error::UnknownFunction);
    // The count must be right before the loop, which uses each argument's index to look up its
    // parameter type.
    const FunctionHeader& header = found->header;
    if (std::ssize(arguments) != header.numPars)
        return AritExpr(Error::WrongParameterCount);

    std::string code;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i].numberTooLarge())
            return AritExpr(Error::NumberTooLarge);
        auto argument = arguments[i].takeAsArgument(header.parTypes[i], symbols);
        if (!argument)
            return AritExpr(Error::WrongType);
        // A long chain of operators grows its left side in place.
        code = i == 0 ? std::move(*argument) : std::move(code) + *argument;
    }
    // The arguments' code comes first, so their values are on the stack when the call runs. Both
    // names follow the opcode, each ended by a zero byte: for CLOSE + 2 that is the two sides,
    // then "add" and "R".
    code.append(instruction(Opcode::CallByName)).append(function).append(1, '\0');
    code.append(returnName).append(1, '\0');

    switch (header.retTypes[0]) {
    case PT_BOOLVEC: return AritExpr(std::move(code), ValueType::Boolean);
    // An integer series counts as Real from here on, the constructor's default type.
    case PT_REALVEC:
    case PT_INTVEC: return AritExpr(std::move(code));
    default: return AritExpr(Error::UnknownReturnVector);
    }
}

std::optional<int> AritExpr::numberAfter(std::string_view prefix) const {
    const int number = parameterNumber(name_);
    if (!name_.starts_with(prefix) || number > largestOperandNumber)
        return std::nullopt;
    return number;
}

bool AritExpr::numberTooLarge() const {
    const bool named = name_.starts_with("HP") || name_.starts_with("FP") || name_.starts_with("IP");
    return kind_ == Kind::Parameter && named && parameterNumber(name_) > largestOperandNumber;
}

std::optional<std::string> AritExpr::takeAsArgument(int parameterType, Symbols& symbols) {
    if (isCode()) {
        // Code always yields a series, so it fits vector parameters only. It is moved out, which
        // leaves this node spent.
        const bool matches = (parameterType == PT_BOOLVEC && fits(type_, ValueType::Boolean)) ||
                             (parameterType == PT_REALVEC && fits(type_, ValueType::Real));
        return matches ? std::optional(std::move(code_)) : std::nullopt;
    }

    const bool wantsInteger = parameterType == PT_INTEGER;
    if (!wantsInteger && parameterType != PT_REAL)
        return std::nullopt;
    if (kind_ == Kind::Constant) {
        // A constant is stored in the parameter's own type: cut to an integer, or narrowed from
        // double to float.
        return wantsInteger ? instruction(Opcode::PushInteger, truncateToInt(value_))
                            : instruction(Opcode::PushReal, static_cast<float>(value_));
    }

    // The prefix must match the parameter's type, so an HP name is refused for a real and an FP
    // name for an integer.
    const auto number = numberAfter(wantsInteger ? "HP" : "FP");
    if (!number)
        return std::nullopt;
    symbols.parameters.mention(name_);
    return instruction(wantsInteger ? Opcode::PushIntegerParameter : Opcode::PushRealParameter,
                       byte(*number));
}

}  // namespace morvalen::sheets

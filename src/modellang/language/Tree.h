// The checked form of a function: what the compiler builds and the interpreter translates.
#pragma once

#include "modellang/Engine.h"
#include "modellang/language/Position.h"

namespace morvalen::modellang {

/// How deep a tree may be. Every walk over it, running included, uses stack in proportion.
inline constexpr int maxNesting = 1000;

// clang-format off
enum class Operator {
    Add, Subtract, Multiply, Divide, And, Or, Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual,
};
// clang-format on

/// The type in which a binary operator takes both operands, or their elements.
[[nodiscard]] Type operandType(Operator op, Type left, Type right);

/// The type of a binary operation; `None` when the operands do not fit the operator or each other.
[[nodiscard]] Type resultType(Operator op, Type left, Type right);

/// A whole variable, or one member of an instrument variable.
struct VariableId {
    int symbol = 0;
    std::optional<int> member{};
};

/// What happens when an index selects no element.
struct IndexRule {
    XPosition position{};                 ///< where the error is reported
    bool skipsWhenUndefined = false;      ///< an assignment through an undefined index does nothing
    std::optional<int> excusingSymbol{};  ///< no error while this integer variable is undefined
};

struct Expression {
    enum class Kind {
        Invalid,
        IntegerLiteral,
        RealLiteral,
        BooleanLiteral,
        StringLiteral,
        Now,
        Minutes,
        TimeAxis,
        Variable,
        Element,  ///< of `variable`; the operand is the index
        Call,     ///< the operands are the arguments
        Length,
        IsUndefined,
        Negate,
        Not,
        Binary,
    };

    Kind kind = Kind::Invalid;
    Type type = Type::None;
    XPosition position{};
    std::vector<Expression> operands{};

    std::int32_t integer = 0;  ///< an integer literal, or 0 or 1 for a boolean one
    float real = 0;
    std::string text{};
    Operator op = Operator::Add;
    VariableId variable{};
    IndexRule indexRule{};
    std::size_t callIndex = 0;

    int depth = 1;
    /// Whether evaluating it can change a vector, string, instrument or set, through a VAR argument.
    bool changesStorage = false;

    [[nodiscard]] bool isDesignator() const { return kind == Kind::Variable || kind == Kind::Element; }
};

struct Statement;
using Statements = std::vector<Statement>;

struct Statement {
    /// A comment lists the operands.
    enum class Kind {
        Assign,  ///< target, value
        Call,    ///< the call
        If,      ///< condition
        While,   ///< condition
        Repeat,  ///< condition
        Loop,
        For,  ///< variable, first value, last value
        Exit,
        Return,     ///< none, or the result variable and its value
        Terminate,  ///< message
        Beep,
        AddToSet,       ///< set, code
        RemoveFromSet,  ///< set, index
        GetData,        ///< target, five texts, six numbers, perhaps a status variable
        AddGraphic,     ///< kind, text, x1, y1, x2, y2, perhaps the parameter that it belongs to
    };

    Kind kind = Kind::Beep;
    XPosition position{};
    std::vector<Expression> operands{};
    Statements body{};
    Statements alternative{};  ///< the ELSE part
    int depth = 1;
};

/// The places of operands in the statements that have many.
struct GetDataOperand {
    enum : std::size_t { Target, Text1, Text2, Text3, Number1 = 6, Number2, Number3, Number4, Status = 12 };
};
struct GraphicOperand {
    enum : std::size_t { Kind, Text, X1, Y1, X2, Y2, Parameter };
};

/// The result, a parameter or a local variable.
using Symbol = Parameter;
inline constexpr int resultSymbol = 0;

struct FunctionTree {
    /// The result, whose type is `None` when there is none; then the parameters; then the local variables.
    std::vector<Symbol> symbols;
    std::size_t parameterCount = 0;
    std::vector<CallEntry> calls;
    Statements body;
};

}  // namespace morvalen::modellang

// The parts of a formula, checked and turned into code as the parser finds them.
#pragma once

#include <optional>
#include <span>

#include "app/indicators/sheets/Symbols.h"

namespace morvalen::sheets {

/// A binary operator, which stands for the standard function of its name.
struct AritOper {
    std::string_view name;
    int precedence = 0;  ///< a higher one binds tighter
    ValueType operands = ValueType::Unknown;

    /// By name or sign, without regard to case; null when there is none.
    [[nodiscard]] static const AritOper* find(std::string_view spelling);
};

class AritExpr {
public:
    enum class Error {
        None,
        UnknownIdentifier,
        WrongType,
        WrongParameterCount,
        WrongParameterType,
        UnknownReturnVector,
        UnknownFunction,
        NumberTooLarge,  ///< a parameter or item whose number does not fit the code's one byte
    };

    /// Names are in upper case. A parameter or item that is used is added to `symbols`.
    [[nodiscard]] static AritExpr identifier(std::string_view name, Symbols& symbols);
    [[nodiscard]] static AritExpr call(std::string_view function, std::string_view returnName,
                                       std::vector<AritExpr> arguments, Symbols& symbols);
    /// A constant stays a constant.
    [[nodiscard]] static AritExpr negation(AritExpr operand, Symbols& symbols);
    [[nodiscard]] static AritExpr unary(std::string_view function, AritExpr operand, Symbols& symbols);
    [[nodiscard]] static AritExpr binary(AritExpr left, const AritOper& oper, AritExpr right,
                                         Symbols& symbols);

    [[nodiscard]] Error error() const { return error_; }
    [[nodiscard]] ValueType type() const { return type_; }
    /// False for a constant or a parameter's name, which become code only where they are used.
    [[nodiscard]] bool isCode() const { return kind_ == Kind::Code; }
    /// Leaves one series on the interpreter's stack.
    [[nodiscard]] const std::string& code() const { return code_; }

private:
    enum class Kind { Constant, Parameter, Code };

    explicit AritExpr(Error error) : error_(error) {}
    explicit AritExpr(double constant) : kind_(Kind::Constant), value_(constant) {}
    explicit AritExpr(std::string code, ValueType type = ValueType::Real)
        : type_(type), code_(std::move(code)) {}

    [[nodiscard]] static AritExpr parameter(std::string_view name);
    [[nodiscard]] static AritExpr price(const AritExpr& item, std::string_view field, Symbols& symbols);
    [[nodiscard]] static AritExpr fundamental(std::span<const AritExpr> arguments);
    [[nodiscard]] static AritExpr libraryCall(std::string_view function, std::string_view returnName,
                                              std::vector<AritExpr> arguments, Symbols& symbols);

    /// The number of a parameter whose name has that prefix, if the code can hold it.
    [[nodiscard]] std::optional<int> numberAfter(std::string_view prefix) const;
    /// A parameter's or item's name whose number the code cannot hold.
    [[nodiscard]] bool numberTooLarge() const;
    /// The code that passes this node for a standard function's parameter of that type, if it can be.
    [[nodiscard]] std::optional<std::string> takeAsArgument(int parameterType, Symbols& symbols);

    Kind kind_ = Kind::Code;
    Error error_ = Error::None;
    ValueType type_ = ValueType::Real;
    double value_ = 0;
    std::string name_;
    std::string code_;
};

}  // namespace morvalen::sheets

// Parses the formula on one line of a model sheet.
#include "app/indicators/sheets/AritParser.h"

#include "app/indicators/sheets/SheetTexts.h"
#include "platform/CodePage.h"
#include "platform/Numbers.h"
#include "platform/TextCase.h"

namespace morvalen::sheets {

namespace {

constexpr int deepestNesting = 200;

[[noreturn]] void fail(const TextId& message, std::string argument = {}) {
    throw SheetMessage{message, std::move(argument)};
}

/// The length of the operator sign that `text` begins with, or 0.
std::size_t signLength(std::string_view text) {
    for (const std::string_view sign : {"<>", "<=", ">=", "=>", "=<", "!"}) {
        if (text.starts_with(sign))
            return 2;
    }
    return text.find_first_of("&*+-/|<>=") == 0 ? 1 : 0;
}

}  // namespace

std::string SheetMessage::in(Language language) const {
    return formatText(text(id, language), argument);
}

bool isAlphanumeric(char c) {
    const char upper = toUpper(c);
    return isDigit(c) || (upper >= 'A' && upper <= 'Z') ||
           std::string_view("ÅÄÖ"_1252).find(upper) != std::string_view::npos;
}

std::optional<AritExpr> AritParser::parse() {
    try {
        AritExpr expression = parseExpression(Text::SheetSyntaxError);
        if (!atEnd())
            fail(Text::JunkSkipped);
        return expression;
    } catch (SheetMessage& error) {
        error_ = std::move(error);
        return std::nullopt;
    }
}

AritExpr AritParser::parseExpression(const TextId& missing) {
    struct Pending {
        AritExpr left;
        const AritOper* oper;
    };
    std::vector<Pending> pending;

    AritExpr operand = parseOperand(missing);
    while (true) {
        const AritOper* next = parseOperator();
        while (!pending.empty() && (!next || pending.back().oper->precedence >= next->precedence)) {
            auto& [left, oper] = pending.back();
            operand = checked(AritExpr::binary(std::move(left), *oper, std::move(operand), symbols_),
                              Text::OperatorTypeError, std::string(oper->name));
            pending.pop_back();
        }
        if (!next)
            return operand;
        pending.push_back({std::move(operand), next});
        operand = parseOperand(Text::IncompleteExpression);
    }
}

AritExpr AritParser::parseOperand(const TextId& missing) {
    if (++depth_ > deepestNesting)
        fail(Text::NestedTooDeep, std::to_string(deepestNesting));
    AritExpr operand = parseNestedOperand(missing);
    --depth_;
    return operand;
}

AritExpr AritParser::parseNestedOperand(const TextId& missing) {
    if (atEnd())
        fail(missing);
    if (take('(')) {
        AritExpr inner = parseExpression(Text::ParenthesisWithoutExpression);
        if (!take(')'))
            fail(Text::MissingParenthesis);
        return inner;
    }
    if (take('-'))
        return checked(AritExpr::negation(parseOperand(Text::MissingExpression), symbols_),
                       Text::MinusTypeError);

    const std::string name = takeName();
    if (name.empty())
        fail(Text::SheetSyntaxError);
    if (take('['))
        return parseCall(name);
    if (name == "NOT")
        return checked(AritExpr::unary(name, parseOperand(Text::MissingExpression), symbols_),
                       Text::NotTypeError);
    return checked(AritExpr::identifier(name, symbols_), Text::UnknownIdentifier);
}

AritExpr AritParser::parseCall(std::string_view function) {
    std::vector<AritExpr> arguments;
    while (!take(']')) {
        arguments.push_back(
            parseExpression(arguments.empty() ? Text::MissingArgumentList : Text::MissingBracket));
        if (take(']'))
            break;
        if (!take(','))
            fail(Text::MissingComma);
    }

    std::string returnName = "R";
    if (text_.substr(position_).starts_with('.')) {
        ++position_;
        returnName = takeName();
        if (returnName.empty())
            fail(Text::MissingVectorName);
    }
    return checked(AritExpr::call(function, returnName, std::move(arguments), symbols_),
                   Text::ExpressionTypeError);
}

const AritOper* AritParser::parseOperator() {
    if (atEnd())
        return nullptr;
    const std::size_t start = position_;
    position_ = std::min(start + signLength(text_.substr(start)), text_.size());
    if (position_ == start && takeName().empty())
        return nullptr;

    const AritOper* oper = AritOper::find(text_.substr(start, position_ - start));
    if (!oper) {
        position_ = start;
        fail(Text::OperatorExpected);
    }
    return oper;
}

std::string AritParser::takeName() {
    const std::size_t start = position_;
    const auto isPartOfName = [](char c) { return isAlphanumeric(c) || c == '.' || c == '_'; };
    while (position_ < text_.size() && isPartOfName(text_[position_]))
        ++position_;
    return toUpper(text_.substr(start, position_ - start));
}

bool AritParser::atEnd() {
    position_ = std::min(text_.find_first_not_of(blanks, position_), text_.size());
    return position_ == text_.size();
}

bool AritParser::take(char c) {
    if (atEnd() || text_[position_] != c)
        return false;
    ++position_;
    return true;
}

AritExpr AritParser::checked(AritExpr node, const TextId& typeError, std::string operatorName) {
    using enum AritExpr::Error;
    switch (node.error()) {
    case None: break;
    case UnknownIdentifier: fail(Text::UnknownIdentifier);
    case WrongType: fail(typeError, std::move(operatorName));
    case WrongParameterCount: fail(Text::WrongNumberOfParameters);
    case WrongParameterType: fail(Text::ParameterTypeError);
    case UnknownReturnVector: fail(Text::UnknownReturnVector);
    case UnknownFunction: fail(Text::FunctionNotFound);
    }
    return node;
}

}  // namespace morvalen::sheets

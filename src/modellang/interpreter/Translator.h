// Turns the tree of a faultless function into code.
#pragma once

#include "modellang/interpreter/FrameLayout.h"
#include "modellang/interpreter/Operands.h"

#include <unordered_map>

namespace morvalen::modellang {

[[nodiscard]] std::shared_ptr<const Routine> translate(const FunctionTree& tree);

/// Statements that run in order, until one of them leads elsewhere.
struct Block {
    std::vector<StatementCode> statements;

    Flow operator()(Frame& frame) const {
        for (const StatementCode& statement : statements) {
            if (const Flow flow = statement(frame); flow != Flow::Next) [[unlikely]]
                return flow;
        }
        return Flow::Next;
    }
};

class Translator {
public:
    explicit Translator(const FunctionTree& tree) : tree_(tree), layout_(tree.symbols, tree.parameterCount) {}

    Block block(const Statements& statements);

    /// Complete once the body has been translated.
    [[nodiscard]] const FrameLayout& layout() const { return layout_; }

private:
    // Scalars.cpp
    /// An integer expression may be asked for as a `float`.
    template <class T>
    Operand<T> scalar(const Expression& expression);
    template <class T>
    Place<T> place(const Expression& designator);
    template <class T>
    InSlot<T> constant(T value);
    template <class T>
    Operand<T> scalarOperation(const Expression& operation);
    template <class T>
    Operand<T> number(const Expression& expression);
    Operand<std::int32_t> runProperty(const Expression& expression);
    Operand<Truth> truth(const Expression& expression);
    Code<Truth> stringComparison(const Expression& operation);
    std::optional<OffsetIndex> offsetIndex(const Expression& index);
    std::unique_ptr<const IndexFault> indexFault(const IndexRule& rule);

    // Values.cpp
    /// The expression's value, widened to `type` as an assignment does.
    ValueCode value(const Expression& expression, Type type);
    /// The value of one of several operands. It is safe from what the later ones do.
    ValueCode operand(const std::vector<Expression>& operands, std::size_t index, Type type);
    ValueCode operand(const std::vector<Expression>& operands, std::size_t index) {
        return operand(operands, index, operands[index].type);
    }
    /// Makes a copy of what the code yields.
    static ValueCode snapshot(ValueCode code, Type type);
    ValueCode reference(const Expression& designator);
    ValueCode variableSlots(const Expression& variable);
    ValueCode setElement(const Expression& element, bool isWritten);
    /// The code takes the slots that refer to where the result shall go. Where that is a variable of the
    /// caller's, `intoVariable` has the result computed apart whenever a VAR argument shows its storage.
    Code<void, const Slot*> call(const Expression& expression, bool intoVariable = false);

    // Vectors.cpp
    ValueCode widenedVector(const Expression& expression, Type type);
    /// The elements go to the kept value's room when it has one.
    ValueCode vectorOperation(const Expression& operation, std::optional<KeptValue> kept);

    // Statements.cpp
    StatementCode statement(const Statement& statement);
    StatementCode scalarAssignment(const Expression& target, const Expression& source, Flow then);
    StatementCode assignment(const Statement& statement, Flow then);
    StatementCode ifStatement(const Statement& statement);
    StatementCode loop(const Statement& statement);
    StatementCode forLoop(const Statement& statement);

    // OutputStatements.cpp
    StatementCode addToSet(const Statement& statement);
    StatementCode removeFromSet(const Statement& statement);
    StatementCode addGraphic(const Statement& statement);

    // GetData.cpp
    StatementCode getData(const Statement& statement);

    [[nodiscard]] bool isVar(const VariableId& variable) const {
        return tree_.symbols[static_cast<std::size_t>(variable.symbol)].isVar;
    }

    const FunctionTree& tree_;
    FrameLayout layout_;
    /// The places of operations that a block computes more than once alike.
    std::unordered_map<const Expression*, KeptValue> kept_;
};

}  // namespace morvalen::modellang

// Translates the statements that fill what a run hands back: its sets and its drawings.
#include "modellang/interpreter/Operators.h"
#include "modellang/interpreter/Translator.h"
#include "platform/TextCase.h"

namespace morvalen::modellang {
namespace {

// Adds one drawing for each execution: it evaluates the operands, passes over a drawing with an
// undefined coordinate, checks the positions, and then either stores the drawing for the host or
// merely counts it.
class AddGraphic {
public:
    AddGraphic(const Statement& statement, std::vector<ValueCode> arguments, int parameter)
        : arguments_(std::move(arguments)),
          parameter_(parameter),
          position_(statement.position),
          kindPosition_(statement.operands[GraphicOperand::Kind].position),
          x1Position_(statement.operands[GraphicOperand::X1].position),
          x2Position_(statement.operands[GraphicOperand::X2].position) {}

    Flow operator()(Frame& frame) const {
        const Arena::Scope scope(frame.storage());
        const auto argument = [&](std::size_t index) { return evaluate(arguments_[index], frame); };
        // The kind is looked up before the coordinates are tested, so an unknown name ends the run
        // even if the drawing would have been passed over.
        Graphic graphic{kindNamed(argument(GraphicOperand::Kind).pointer<char>(), frame), parameter_,
                        argument(GraphicOperand::Text).pointer<char>()};
        graphic.x1 = argument(GraphicOperand::X1).integer;
        graphic.y1 = argument(GraphicOperand::Y1).real;
        graphic.x2 = argument(GraphicOperand::X2).integer;
        graphic.y2 = argument(GraphicOperand::Y2).real;
        // All four must be defined, for a text too, although its x2 is not checked against the
        // vector length later.
        if (!isMissing(graphic.x1) && !isMissing(graphic.y1) && !isMissing(graphic.x2) &&
            !isMissing(graphic.y2))
            add(std::move(graphic), frame);
        return Flow::Next;
    }

private:
    FXGraphicKind kindNamed(std::string_view name, const Frame& frame) const {
        // Case does not matter: "LINE" and "line" both give a line. Any other name ends the run,
        // as fail does not return.
        if (equalNoCase(name, "Text"))
            return FX_GRAPHIC_TEXT;
        if (equalNoCase(name, "Line"))
            return FX_GRAPHIC_LINE;
        frame.fail({Message::UnknownGraphicKind, kindPosition_, "'Text', 'Line'"});
    }

    void add(Graphic graphic, const Frame& frame) const {
        frame.checkIndex(graphic.x1, frame.length(), x1Position_);
        if (graphic.kind == FX_GRAPHIC_LINE)
            frame.checkIndex(graphic.x2, frame.length(), x2Position_);
        // Drawings belong to the call that makes them, and only the host's own call is shown.
        std::vector<Graphic>& shown = frame.run().graphics;
        // Testing for equality is enough, because the count grows by one at a time and is tested
        // before each addition. isFirst must be asked first: the hidden count lives in the caller,
        // which the host's own call does not have. Calls from one caller share it, so two calls
        // that draw 3 each bring it to 6.
        if ((frame.isFirst() ? shown.size() : frame.hiddenDrawings()) == FX_MAX_GRAPHICS)
            frame.fail({Message::TooManyGraphics, position_, std::to_string(FX_MAX_GRAPHICS)});
        if (frame.isFirst())
            shown.push_back(std::move(graphic));
        else
            ++frame.hiddenDrawings();
    }

    std::vector<ValueCode> arguments_;
    int parameter_ = -1;
    XPosition position_;
    XPosition kindPosition_;
    XPosition x1Position_;
    XPosition x2Position_;
};

}  // namespace

StatementCode Translator::addGraphic(const Statement& statement) {
    std::vector<ValueCode> arguments;
    // Only the operands before Parameter are evaluated at run time. Parameter names a variable,
    // whose number is settled here, and -1 stands for none.
    for (std::size_t i = 0; i < GraphicOperand::Parameter; ++i)
        arguments.push_back(operand(statement.operands, i));
    int parameter = -1;
    if (statement.operands.size() > GraphicOperand::Parameter) {
        // The host's list of values has no entry for a result that is not there.
        const bool hasResult = tree_.symbols[resultSymbol].type != Type::None;
        // The first parameter is symbol 1. With a result, which takes entry 0, its number stays 1;
        // without one it becomes 0.
        parameter = statement.operands[GraphicOperand::Parameter].variable.symbol - (hasResult ? 0 : 1);
    }
    return AddGraphic(statement, std::move(arguments), parameter);
}

StatementCode Translator::addToSet(const Statement& statement) {
    return [locate = reference(statement.operands[0]), readCode = operand(statement.operands, 1),
            position = statement.operands[1].position](Frame& frame) {
        const Arena::Scope scope(frame.storage());
        const std::string_view code = evaluate(readCode, frame).pointer<char>();
        // A code of exactly maxCodeLength characters is still accepted; a longer one ends the run
        // instead of being cut.
        if (code.size() > maxCodeLength)
            frame.fail({Message::CodeTooLong, position, std::to_string(maxCodeLength)});
        evaluate(locate, frame).pointer<CodeSet>()->add(code);
        return Flow::Next;
    };
}

StatementCode Translator::removeFromSet(const Statement& statement) {
    return [locate = reference(statement.operands[0]),
            readIndex = toCode(scalar<std::int32_t>(statement.operands[1])),
            position = statement.operands[1].position](Frame& frame) {
        CodeSet& set = *evaluate(locate, frame).pointer<CodeSet>();
        // An undefined index removes nothing and the function goes on. A defined one is checked
        // against the set's present size, not the vector length: with 3 codes, 0 to 2 are valid
        // and 3 ends the run.
        if (const std::int32_t index = readIndex(frame); !isMissing(index)) {
            frame.checkIndex(index, set.size(), position);
            set.remove(index);
        }
        return Flow::Next;
    };
}

}  // namespace morvalen::modellang

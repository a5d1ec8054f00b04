// Compiles the lines of a model sheet, one after another, into one program.
#include "app/indicators/sheets/SheetCompiler.h"

#include "app/indicators/sheets/AritParser.h"
#include "app/indicators/sheets/Code.h"
#include "foundation/core/Undefined.h"
#include "platform/Strings.h"
#include "platform/TextCase.h"

namespace morvalen::sheets {

namespace {

/// The comma-separated items of a directive.
class Items {
public:
    explicit Items(std::string_view text) : items_(split(text, ',')) {}

    // The fallback stands in only for an item that is missing altogether; one that is present but
    // blank gives an empty text.
    [[nodiscard]] std::string_view text(std::size_t index, std::string_view fallback = {}) const {
        return index < items_.size() ? trimmed(items_[index]) : fallback;
    }

    /// Undefined unless the item begins with a number.
    [[nodiscard]] float number(std::size_t index) const {
        const std::string_view item = text(index);
        // Looks past signs and points for the first real character: "-.5" passes because of its 5,
        // while "abc", "-" and an empty item give the undefined value.
        const std::size_t digit = item.find_first_not_of("+-.");
        return digit < item.size() && isDigit(item[digit]) ? static_cast<float>(leadingDouble(item))
                                                           : undefinedFloat;
    }

private:
    std::vector<std::string_view> items_;
};

std::optional<LineError> declareParameter(const Items& items, CompiledSheet& sheet) {
    const std::string name = toUpper(items.text(0));
    const bool isItem = name.starts_with("IP");
    // Only the prefix counts; a number that the code cannot hold is refused where a formula uses it.
    if (!isItem && !name.starts_with("HP") && !name.starts_with("FP"))
        return LineError{"Invalid parameter name", 8};

    ParameterSpec declared{.name = name};
    // With "HP1" alone the name becomes the description. With "HP1," the description is empty, so
    // the numbers below are not read and the defaults 10, 0 and 20000 remain.
    declared.description = items.text(1, name);
    if (isItem) {
        declared.itemCode = items.text(2);
    } else if (!declared.description.empty()) {
        declared.value = items.number(2);
        declared.low = items.number(3);
        declared.high = items.number(4);
    }
    // Replaces the whole record, so a later declaration of the same name discards the earlier
    // one's values.
    sheet.symbols.parameters.mention(name) = std::move(declared);
    return std::nullopt;
}

// Gives the vector a display name but no number; that comes with its first assignment. The record
// must exist for each name in declaredVectors, because Model::compile dereferences the lookup
// unchecked.
void declareVector(const Items& items, CompiledSheet& sheet) {
    const std::string name = toUpper(items.text(0));
    sheet.symbols.vectors.mention(name).displayName = items.text(1).empty() ? name : items.text(1);
    sheet.declaredVectors.push_back(name);
}

std::optional<LineError> compileDirective(std::string_view line, CompiledSheet& sheet) {
    // Without a blank the word is empty, and the directive invalid.
    const std::string_view word = line.substr(0, line.find(' ') + 1);
    const Items items(line.substr(word.size()));
    if (word == "!PARAM " || word == "!ASK ")
        return declareParameter(items, sheet);
    if (word == "!VECTOR ")
        declareVector(items, sheet);
    else if (word != "!INFO " && word != "!ECHO ")
        return LineError{"Invalid directive", 1};
    return std::nullopt;
}

// Numbers are never taken back, so the count of numbered vectors is the next free one: after 0 and
// 1 it answers 2. Vectors merely declared do not count.
int nextVectorNumber(const Symbols& symbols) {
    return static_cast<int>(std::ranges::count_if(
        symbols.vectors, [](const VectorSpec& vector) { return vector.number != VectorSpec::unassigned; }));
}

std::optional<LineError> compileAssignment(std::string_view line, CompiledSheet& sheet) {
    constexpr std::string_view becomes = ":=";
    const std::size_t sign = line.find(becomes);
    const std::string_view name = trimmed(line.substr(0, sign));
    // The empty name needs its own test, since all_of accepts an empty range.
    if (sign == std::string_view::npos || name.empty() || !std::ranges::all_of(name, isAlphanumeric))
        return LineError{"Syntax error", 0};

    const std::string_view formula = trimmed(line.substr(sign + becomes.size()));
    // Works because the line has no trailing blanks, which makes the formula its very end: in "MA
    // := CLOSE" 11 - 5 = 6 characters precede it. Added to the parser's mark, this gives a
    // position in the line.
    const int column = static_cast<int>(line.size() - formula.size());
    AritParser parser(formula, sheet.symbols);
    const std::optional<AritExpr> expression = parser.parse();
    if (!expression)
        return LineError{parser.errorText(), column + parser.errorMark()};
    if (!expression->isCode())
        return LineError{"Type error in assignment", column};

    // Looked up only after parsing, because adding a record can move the others and leave an
    // earlier reference dangling. A name assigned before keeps its number.
    VectorSpec& target = sheet.symbols.vectors.mention(toUpper(name));
    if (target.number == VectorSpec::unassigned)
        target.number = nextVectorNumber(sheet.symbols);
    // The number has to fit the one-byte operand, so 255 is the last and a 257th vector is
    // refused.
    if (target.number > largestOperandNumber)
        return LineError{formatText("More than %d vectors", largestOperandNumber + 1), 0};
    target.type = expression->type();
    sheet.code += expression->code();
    // The formula's code leaves its value on the stack, and Store takes it off again; for vector 3
    // the bytes are 8 and 3.
    sheet.code += {static_cast<char>(Opcode::Store), static_cast<char>(target.number)};
    return std::nullopt;
}

}  // namespace

// Lines must come in the order of the text, as each adds to the same symbols and code. After an
// error the sheet may be partly changed, and Model::compile drops it.
std::optional<LineError> compileLine(std::string_view line, CompiledSheet& sheet) {
    return line.starts_with('!') ? compileDirective(line, sheet) : compileAssignment(line, sheet);
}

}  // namespace morvalen::sheets

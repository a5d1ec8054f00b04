// Compiling model sheets.
#include <gmock/gmock.h>

#include "app/indicators/operators/Specification.h"
#include "app/indicators/sheets/Code.h"
#include "app/indicators/sheets/Model.h"
#include "platform/CodePage.h"

namespace morvalen::test {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

// Members are initialised in the order they are declared, so vectors, form and model have to stand
// before result, whose initialiser compiles into them. A failed compile leaves both blocks empty,
// so parameters() and code() are for sheets that compiled.
struct Compiled {
    explicit Compiled(const std::string& text) : model(text), result(model.compile(vectors, form)) {}

    [[nodiscard]] const ParameterBlock& parameters() const {
        return *vectors.nodeAt(0)->asBlock()->block("OprSpec")->block("OprPB");
    }
    [[nodiscard]] std::string code() const { return *sheets::decodeCode(*parameters().block("Code")); }

    ParameterBlock vectors;
    ParameterBlock form;
    Model model;
    Model::Result result;
};

std::vector<std::string> namesIn(const ParameterBlock& block) {
    std::vector<std::string> names;
    for (const auto& node : block)
        names.push_back(node.name);
    return names;
}

TEST(Model, CompilesToTheStoredForm) {
    // Names ignore case: bs is declared and BS assigned, while the output takes the declared name
    // Signal.
    const Compiled sheet("!VECTOR bs, Signal\r\n ; a comment\r\nBS := CLOSE > MAV[CLOSE, HP1] ; another\r\n");
    ASSERT_EQ(sheet.result, Model::Result::Compiled);
    EXPECT_EQ(sheet.code(), "\1\1\2\1\1\2\6\1\2MAVN\0R\0\2gt\0R\0\10\0\0"s);

    const ParameterBlock& lines = *sheet.parameters().block("Code");
    // The start of each stored line is enough here, because decoding the block has already checked
    // the whole code.
    EXPECT_THAT(namesIn(lines), ElementsAre("VSl#0", "VSl#1"));
    EXPECT_EQ(lines.textOr("VSl#0").substr(0, 9), "d@D@`D@HA");
    EXPECT_EQ(lines.textOr("VSl#1").substr(0, 1), "D");

    const ParameterBlock& vector = *sheet.vectors.block("Signal");
    EXPECT_EQ(vector.textOr("VecName"), "Signal");
    // The type is not declared; it follows from the comparison assigned to BS.
    EXPECT_EQ(vector.textOr("VecType"), "bool");
    EXPECT_EQ(sheet.parameters().block("VNames")->intOr("Signal", -1), 0);
    EXPECT_EQ(sheet.parameters().timeOr("StopDate"), latestStopDate);
}

TEST(Model, DescribesItsParameters) {
    // ASK gives the default 1.5, the lower limit 0 and the upper limit x, which is no number and
    // becomes 0. HP1 is used without a declaration and still gets an entry, with the range 0 to
    // 20000 and the default 10.
    const Compiled sheet("!ASK fp2, Factor, 1.5, 0, x\n!PARAM IP2, Index, OMX\nBUY := MAV[REL, HP1] > FP2");
    const auto entry = [&](const char* name) {
        std::vector<std::string> values;
        for (const auto& node : *sheet.form.block(name))
            values.emplace_back(node.asText() ? std::string(*node.asText()) : std::to_string(*node.asInt()));
        return values;
    };
    EXPECT_THAT(entry("x1"),
                ElementsAre("Factor", "FLOAT", "0.000000", "0.000000", "1.500000", "1.500000", "22"));
    EXPECT_THAT(entry("x2"), ElementsAre("Index", "ICODE", "OMX", "OMX", "2"));
    EXPECT_THAT(entry("x3"), ElementsAre("HP1", "INT", "0", "20000", "10", "10", "11"));
    // The item code IP1 is stored among the values, as the last check shows, but has no entry in
    // the form.
    EXPECT_EQ(sheet.form.count(), 3);
    EXPECT_EQ(sheet.vectors.findByTag(11, ParameterBlock::Type::Int)->asInt(), 10);
    EXPECT_EQ(sheet.vectors.findByTag(specTag::itemCode, ParameterBlock::Type::String)->name, "IP1");
}

TEST(Model, OffersDeclaredVectorsAndSignals) {
    // NEVER is declared and so offered although no line assigns it, but VNames leaves it out. OWN
    // is neither declared nor a signal and is in neither list. SHORT is offered ahead of SELL
    // though the sheet assigns SELL first.
    const Compiled sheet(
        "!INFO x\n!VECTOR Never\n!VECTOR å\nå := CLOSE\nOWN := å\nSELL := OWN > 1\nShort := SELL"_1252);
    EXPECT_THAT(namesIn(sheet.vectors), ElementsAre("NEVER", "Å"_1252, "SHORT", "SELL"));
    EXPECT_THAT(namesIn(*sheet.parameters().block("VNames")), ElementsAre("Å"_1252, "SELL", "SHORT"));
    EXPECT_EQ(Compiled("").result, Model::Result::Empty);
}

TEST(Model, FormulasThatMeanTheSame) {
    // Each pair has to give the same code. Among the rules: * and / bind before + and -, two minus
    // signs cancel, a period of 10.9 is cut to 10, EREL7 reads item 9, and PARAB puts LOW and HIGH
    // in front of its arguments.
    const std::pair<const char*, const char*> cases[] = {
        {"P - Q - S", "(P - Q) - S"},
        {"P + Q * S / P", "P + ((Q * S) / P)"},
        {"P > Q and Q <> 0 or S =< 1", "((P gt Q) & (Q != 0)) | (S <= 1)"},
        {"P * - -5", "P mul 5"},
        {"MAV [ last , 10.9 , ]", "MAVN[RAW[IP1].CLOSE, 10]"},
        {"EREL7", "RAW[IP9].LAST"},
        {"PARAB[0.2, 0.02]", "TPARAB[LOW, HIGH, 0.2, 0.02]"},
    };
    // A failed formula returns its own text with the error, so two that both fail still differ and
    // cannot pass as equal.
    const auto codeOf = [](const std::string& formula) {
        const Compiled sheet("P := HIGH\nQ := LOW\nS := OPEN\nBUY := " + formula);
        return sheet.result == Model::Result::Compiled ? sheet.code() : formula + sheet.model.error().message;
    };
    for (const auto& [first, second] : cases)
        EXPECT_EQ(codeOf(first), codeOf(second));
}

TEST(Model, AVectorsNameTellsItsTypeToLaterLines) {
    const std::string earlier = "BIG := CLOSE > 1\nRATE := CLOSE\nOTHER := CLOSE\n";
    EXPECT_EQ(Compiled(earlier + "X := OTHER + RATE\nY := OTHER and BIG").result, Model::Result::Compiled);
    // BIG got its type from the comparison on the first line, and a bool cannot be added to.
    EXPECT_EQ(Compiled(earlier + "Z := BIG + 1").model.error().message, "type error in add expression");
    EXPECT_EQ(Compiled(earlier + "Z := RATE or BIG").model.error().message, "type error in or expression");
}

TEST(Model, Errors) {
    // Positions count from 0 within the line, and an error met at its end gives the line's length,
    // such as 4 for "X :=". In the last case the limit strikes after 5 + 200 = 205 characters,
    // long before the 100,000 parentheses are read.
    const struct {
        std::string line;
        const char* message;
        int position;
    } cases[] = {
        {"!vector X", "Invalid directive", 1},
        {"!PARAM XP1", "Invalid parameter name", 8},
        {"X = CLOSE", "Syntax error", 0},
        {"X := 5", "Type error in assignment", 5},
        {"X :=", "Syntax error", 4},
        {"X := CLOSE OPEN", "operator expected", 11},
        {"X := CLOSE ^ 2", "junk skipped", 11},
        {"X := CLOSE +", "incomplete expression", 12},
        {"X := CLOSE and 1", "type error in and expression", 16},
        {"X := CLOSE + HP1", "type error in add expression", 16},
        {"X := CLOSE UND CLOSE", "Unknown function", 20},
        {"X := -CLOSE", "Unknown function", 11},
        {"X := -", "missing expr", 6},
        {"X := (", "'(' with no expr", 6},
        {"X := (CLOSE", "missing ')'", 11},
        {"X := LATER", "Unknown identifier", 10},
        {"X := MAV[", "missing arglist", 9},
        {"X := MAV[CLOSE)", "missing comma", 14},
        {"X := MAV[CLOSE,", "missing ']'", 15},
        {"X := MAV[CLOSE]", "Wrong number of parameters", 15},
        {"X := MAV[CLOSE, FP1]", "Type error in expression", 20},
        {"X := MAV[CLOSE, HP256]", "Parameter or item number above 255", 22},
        {"X := CLOSE + FP300", "Parameter or item number above 255", 18},
        {"X := RAW[IP300].LOW", "Parameter or item number above 255", 19},
        {"X := MAV[CLOSE, 1]. R", "missing vector name", 19},
        {"X := RAW[IP1]", "Unknown return vector", 13},
        {"X := RAW[HP1].LOW", "Parameter type error", 17},
        {"X := " + std::string(100'000, '('), "expression nested more than 200 deep", 205},
    };
    for (const auto& [line, message, position] : cases) {
        // The tested line is the third. LATER is declared but assigned only afterwards, which
        // makes its use an unknown identifier. The trailing comment has to be gone from the line
        // that the error quotes.
        const Compiled sheet("!VECTOR LATER\n\n" + line + " ; comment\nLATER := CLOSE");
        SCOPED_TRACE(line.substr(0, 40));
        EXPECT_EQ(sheet.result, Model::Result::Failed);
        EXPECT_EQ(sheet.model.error().message, message);
        EXPECT_EQ(sheet.model.error().position, position);
        EXPECT_EQ(sheet.model.error().lineNumber, 3);
        EXPECT_TRUE(sheet.model.error().line == line);
        EXPECT_TRUE(sheet.vectors.isEmpty() && sheet.form.isEmpty());
    }
}

TEST(Model, AParameterIsDeclaredByItsPrefixWhateverItsNumber) {
    // A number above 255 is refused in a formula, as the error cases show, but allowed in a
    // declaration.
    const Compiled sheet("!PARAM HP300, Big, 5\nX := CLOSE");
    ASSERT_EQ(sheet.result, Model::Result::Compiled) << sheet.model.error().message;
    const ParameterBlock* entry = sheet.form.block("x1");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->textOr("Name"), "Big");
    // An HP number is stored with 10 added: 300 becomes 310, as HP1 becomes 11.
    EXPECT_EQ(entry->intOr("FPnum"), 310);
}

TEST(Model, HasNoMoreVectorsThanItsCodeCanNumber) {
    std::string text;
    for (int number = 0; number <= 256; ++number)
        text += "V" + std::to_string(number) + " := CLOSE\n";
    EXPECT_EQ(Compiled(text).model.error().lineNumber, 257);
}

}  // namespace
}  // namespace morvalen::test

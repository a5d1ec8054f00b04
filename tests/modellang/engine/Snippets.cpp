/*
 * Wraps statements in a complete function, runs it against storage of the right type, and renders
 * the result or the error as text. outcomeOf takes the path through functionWith, the shelf's
 * program and a ResultStorage; the errorsOf methods stop after compiling. The source text has to
 * stay the same from compiling to describing, because describe cuts the faulty words out of it by
 * line and column.
 */
#include "modellang/engine/Snippets.h"

#include "foundation/core/Time.h"
#include "foundation/core/Undefined.h"
#include "platform/Numbers.h"

namespace morvalen::test {
namespace {

using modellang::Type;

// The statements get a line of their own, the fifth, so columns in an error count from their first
// character. They are passed as an argument and not as part of the format, which lets them contain
// a percent sign. An empty result type leaves out the colon as well.
std::string functionWith(std::string_view resultType, std::string_view statements) {
    return formatText(R"(par()%s%s;
var i, j : integer; x, y : real; b : boolean; iv : integervector; v, w : realvector;
    bv : booleanvector; t, u : time; s : string; m, n : instrument; codes, others : set;
begin v[0] := 1; v[1] := 2; v[2] := 3;
%s
end;)",
                      resultType.empty() ? "" : " : ", resultType, statements);
}

std::string show(std::int32_t value) {
    return value == undefinedInt ? "?" : std::to_string(value);
}
std::string show(float value) {
    return isUndefined(value) ? "?" : formatShortest(value);
}
std::string show(std::uint8_t value) {
    return value ? "T" : "F";
}
std::string show(const std::string& code) {
    return code;
}

// Joins the elements with single spaces, so three undefined reals read "? ? ?".
template <class T>
std::string show(const std::vector<T>& values) {
    std::string text;
    for (const T& value : values)
        text += (text.empty() ? "" : " ") + show(value);
    return text;
}

/// The host's storage for a result of any type but an instrument. It starts with values that must not last.
struct ResultStorage {
    // Were a run to leave its result unwritten, 77 or "stale" would show up in the outcome instead
    // of "?" or an empty text.
    FXParValue value{._lInteger = 77};
    std::vector<std::int32_t> integers{77, 77, 77};
    std::vector<float> reals{77, 77, 77};
    std::vector<std::uint8_t> truths{1, 1, 1};
    char text[FX_MIN_VAR_STRING_LENGTH] = "stale";

    // For vectors and strings the value points into this very object, so a copy of the storage
    // would still refer to the original's buffers. The three elements match the three bars of the
    // fixture's axis.
    explicit ResultStorage(Type type) {
        value._iType = typeCode(type);
        if (type == Type::IntegerVector)
            value._lplIntegerVector = integers.data();
        else if (type == Type::RealVector)
            value._lpfRealVector = reals.data();
        else if (type == Type::BooleanVector)
            value._lpcBooleanVector = truths.data();
        else if (type == Type::String)
            value._lpszString = text;
        else if (type == Type::Set)
            value._lppszSet = nullptr;
    }

    // Scalars are read from the value and vectors from the buffers it points to, but a set comes
    // back in the run's own result. A function without a result type ends in the default branch as
    // "done".
    std::string shown(const modellang::RunResult& result) const {
        switch (Type{value._iType}) {
        case Type::Integer: return show(value._lInteger);
        case Type::Real: return show(value._fReal);
        case Type::Boolean: return show(value._cBoolean);
        case Type::Time: return Time(value._ulTime).format();
        case Type::IntegerVector: return show(integers);
        case Type::RealVector: return show(reals);
        case Type::BooleanVector: return show(truths);
        case Type::String: return text;
        case Type::Set: return show(result.sets.at(0).codes);
        default: return "done";
        }
    }
};

}  // namespace

std::string describe(const FXError& error, std::string_view source) {
    // Drops one line at a time until the error's line is in front. Without another line break the
    // minimum is size() - 1, so the whole rest goes; the test for empty keeps that subtraction
    // from going below zero.
    for (int line = 1; line < error._iStartLine && !source.empty(); ++line)
        source.remove_prefix(std::min(source.find('\n'), source.size() - 1) + 1);
    // Falls back to line and column when no single stretch of text can be cut out. For an error at
    // 9999:9999 the source has run empty by now, so any end column lies beyond it.
    if (error._iStartLine != error._iEndLine || error._iStartColumn < 1 ||
        error._iEndColumn > std::ssize(source))
        return formatText("%d at %d:%d", error._iMessageId, error._iStartLine, error._iStartColumn);
    // Columns count from 1 and the end column is included: LEN(v) in "return v[LEN(v)]" covers 10
    // to 15, which is 6 characters.
    const auto length = static_cast<std::size_t>(error._iEndColumn - error._iStartColumn + 1);
    return formatText("%d at %s", error._iMessageId, source.substr(error._iStartColumn - 1, length));
}

std::string Snippets::errorsOf(std::string_view statements) const {
    return errorsOfFunction(functionWith("", statements));
}

std::vector<FXError> Snippets::recordsOf(std::string_view statements) const {
    return shelf_.compile(functionWith("", statements)).errors;
}

std::string Snippets::errorsOfFunction(std::string_view source) const {
    std::string text;
    for (const FXError& error : shelf_.compile(source).errors)
        text += (text.empty() ? "" : "; ") + describe(error, source);
    return text;
}

// The statements must compile, since program throws otherwise. Without a result type the span is
// empty, because the function then expects no value at all.
std::string Snippets::outcomeOf(std::string_view resultType, std::string_view statements) {
    const std::string source = functionWith(resultType, statements);
    ResultStorage result(modellang::typeFromName(resultType));
    latest_ = shelf_.program(source)->run(std::span(&result.value, resultType.empty() ? 0 : 1), context_);
    return latest_.succeeded() ? result.shown(latest_) : describe(latest_.error, source);
}

// A failed row is reported with its statements and the following rows still run.
void Snippets::expectOutcomes(std::initializer_list<Case> cases) {
    for (const auto& [resultType, statements, outcome] : cases)
        EXPECT_EQ(outcomeOf(resultType, statements), outcome) << statements;
}

}  // namespace morvalen::test

// Any bytes, taken as stored lines or as code, run to their end or give a status.
#include <cstdlib>

#include "app/indicators/sheets/Interpreter.h"
#include "platform/MessageSink.h"

namespace morvalen::sheets {
namespace {

// Runs the input as sheet code twice: once as a stored line, if that decodes, and once as it
// stands. Messages go to a sink that answers Ok, and an ExecFailure counts as a normal end, while
// other exceptions escape.
class Silence : public MessageSink {
    Answer show(const UserMessage&) override { return Answer::Ok; }
};

void run(std::string_view code) {
    static Silence silence;
    setMessageSink(&silence);
    static const TimeVec dates(Time::date(2024, 1, 1), Time::date(2024, 1, 31), TimeUnit::Days);
    ParameterBlock values;
    values.setInt("HP1", 3);
    values.setFloat("FP1", 0.2F);
    const auto prices = [](int item, CodeField field) {
        FloatVec column(dates.length());
        // The first `item` places are not set here. At i = 3 the value is 100 + 9 % 7 = 102, less
        // the field's number.
        for (int i = item; i < column.length(); ++i)
            column[i] = static_cast<float>(100 + i * i % 7 - static_cast<int>(field));
        return column;
    };
    try {
        (void)runCode(code, {dates, values, prices});
    } catch (const ExecFailure&) {
        // A refusal is a proper end.
    }
}

void check(std::string_view bytes) {
    ParameterBlock lines;
    lines.setText("VSl#0", bytes);
    if (const auto code = decodeCode(lines))
        run(*code);

    // Only a prefix is compared, so the decoded code may be longer than what was encoded.
    if (!decodeCode(encodeCode(bytes)).value().starts_with(bytes))
        std::abort();
    run(bytes);
}

}  // namespace
}  // namespace morvalen::sheets

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    morvalen::sheets::check({reinterpret_cast<const char*>(data), size});
    return 0;
}

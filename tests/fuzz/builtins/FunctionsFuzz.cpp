// Calls every standard function with any parameters, windows and values, and reads any answer of the outside
// analysis program. Each vector is a block of its own, so a sanitizer sees a step outside it.

#include <bit>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <string>
#include <vector>

#include "builtins/Functions.h"
#include "builtins/bridge/ExchangeFiles.h"
#include "foundation/core/Undefined.h"
#include "support/World.h"

namespace {

using namespace morvalen;
using namespace morvalen::builtins;

/// Draws values from the input, which is read round and round, favouring those at which code goes wrong.
class Draw {
public:
    explicit Draw(std::string_view bytes) : bytes_(bytes) {}

    // Empty input gives 0. Otherwise the position wraps, so with two bytes the third call returns
    // the first again, and a draw never runs out.
    std::uint8_t byte() { return bytes_.empty() ? 0 : bytes_[position_++ % bytes_.size()]; }

    int integer() {
        return pick({INT_MIN, INT_MIN + 1, INT_MAX, -1, 240131, 20240131},
                    [](int kind) { return kind % 12; });
    }

    // Kind 10 takes raw bits. Above it the numbers run in halves, from -2.5 at kind 11 to 119.5 at
    // kind 255.
    float real() {
        return pick({undefinedFloat, NAN, INFINITY, -INFINITY, 0.0f, -1.0f, 0.02f, 0.2f, 3e38f, 1e7f},
                    [](int kind) { return static_cast<float>(kind - 16) / 2; });
    }

    // The remainder can be 0, so kind 32 asks for day 0 of January.
    Time time() {
        return pick({Time(), Time::date(32767, 12, 31), Time::dateTime(2053, 12, 31, 23, 59, 58)},
                    [](int kind) { return Time::date(2024, 1, kind % 32); });
    }

    /// Never a path, so that Output stays in the world's folder.
    std::string text() {
        const char* words[] = {"box", "out.txt", "BUY", "CL", "HYP", "S", "2024-01-31 9.30", "#D"};
        std::string text = words[byte() % std::size(words)];
        // The count runs from -5 to 2, so most bytes add nothing: 6 adds one digit and 7 adds two.
        for (int more = byte() % 8 - 5; more > 0; --more)
            text += static_cast<char>('0' + byte() % 10);
        return text;
    }

private:
    // One byte chooses the case: below the list's length it is an index, equal to it means raw
    // bits, and above it goes to the ordinary function. Lengthening a list therefore changes what
    // stored inputs mean.
    template <class Value, class Ordinary>
    Value pick(std::initializer_list<Value> special, Ordinary ordinary) {
        const std::size_t kind = byte();
        if (kind < special.size())
            return special.begin()[kind];
        if (kind > special.size())
            return ordinary(static_cast<int>(kind));
        std::uint32_t bits = 0;
        for (int i = 0; i < 4; ++i)
            bits = bits << 8 | byte();
        // Compiles only for trivially copyable types of four bytes. The first byte drawn is the
        // highest.
        return std::bit_cast<Value>(bits);
    }

    std::string_view bytes_;
    std::size_t position_ = 0;
};

using Block = std::vector<char>;

template <class Value>
Block drawBlock(Draw& draw, Value (Draw::*next)(), int count) {
    Block block(count * sizeof(Value));
    for (int i = 0; i < count; ++i)
        new (&block[i * sizeof(Value)]) Value((draw.*next)());
    return block;
}

// A type above PT_VAR is drawn like the plain type left after subtracting PT_VAR. Types the switch
// does not name become text with its closing null.
Block drawArgument(Draw& draw, int type, int length) {
    switch (type > PT_VAR ? type - PT_VAR : type) {
    case PT_INTEGER: return drawBlock(draw, &Draw::integer, 1);
    case PT_REAL: return drawBlock(draw, &Draw::real, 1);
    case PT_TIME: return drawBlock(draw, &Draw::time, 1);
    case PT_BOOLVEC: return drawBlock(draw, &Draw::byte, length);
    case PT_INTVEC: return drawBlock(draw, &Draw::integer, length);
    case PT_REALVEC: return drawBlock(draw, &Draw::real, length);
    case PT_TIMEVEC: return drawBlock(draw, &Draw::time, length);
    }
    const std::string text = draw.text();
    return {text.c_str(), text.c_str() + text.size() + 1};
}

void callFunction(const Function& function, Draw draw) {
    const FunctionHeader& header = function.header;
    // Bytes 200 and 100 give end 72 and first 27. Vectors hold end + 1 values, so index end is
    // their last element and none is empty.
    const int end = draw.byte() % 128;
    const int first = draw.byte() % (end + 1);
    std::deque<Block> blocks;
    std::vector<void*> args;
    for (int i = 0; i < header.numPars; ++i)
        args.push_back(blocks.emplace_back(drawArgument(draw, header.parTypes[i], end + 1)).data());
    Block result = header.retTypes[0] == PT_STRING ? Block(MODF_STRING_RESULT_SIZE)
                                                   : drawArgument(draw, header.retTypes[0], end + 1);
    // Copied ahead of both lookBack and run, so that a write by either is noticed.
    const std::deque<Block> before = blocks;

    int start = first;
    function.lookBack(args.data());
    if (function.run(start, end, args.data(), result.data()) == Status::InternalError)
        std::abort();
    // The start may move forward, but not past end.
    if (start < first || start > end)
        std::abort();
    // Parameters of types up to PT_VAR must come back unchanged; those above may be written to.
    // Comparing bytes instead of numbers lets an untouched NaN count as equal.
    for (int i = 0; i < header.numPars; ++i)
        if (header.parTypes[i] <= PT_VAR && blocks[i] != before[i])
            std::abort();
}

// The same text is read from the very top, after the first heading line, and inside an open
// indicator list, so that short inputs also reach the later stages.
void readAnswers(std::string_view text) {
    GSSession session{"X", GSSession::Kind::Intraday, "t", {Time::date(2024, 1, 2), Time::date(2024, 1, 3)}};
    for (const char* heading : {"", "Gainseek.Output\n", "Gainseek.Output\nX 1 t\n%INDICATORS(BUY TIME "})
        std::ignore = readAnswer(heading + std::string(text), session);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static test::World world(test::Defaults::None);
    // Made after the world whose root it names, and so destroyed before it.
    static const test::ScopedVariable temporaryFolder("TEMP", world.root().c_str());
    if (size == 0)
        return 0;

    // The first byte picks a function, or the reading of answers, or for the stored inputs all functions.
    constexpr int everyFunction = 0xFF;
    const std::string_view input(reinterpret_cast<const char*>(data + 1), size - 1);
    for (const Function* function : functionsByName())
        if (data[0] == function->header.id || data[0] == everyFunction)
            callFunction(*function, Draw(input));
    // Reached by a byte that is no function's id. Both this and the loop above can run for the
    // same input.
    if (!findFunction(data[0]))
        readAnswers(input);
    world.takeMessages();
    return 0;
}

// Any text compiles or gives errors, and whatever compiles runs to its end or gives an error.

#include "builtins/Functions.h"
#include "modellang/engine/shelf/Shelf.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <deque>

namespace morvalen::test {
namespace {

using namespace modellang;

// Compiles the input against a small shelf of helper functions and aborts unless the result is
// either a function or errors, never both and never neither. A function whose text holds a loop
// keyword, or which calls a builtin with an effect, is dropped before linking. For the rest, one
// host value is built for each parameter, and the program is linked through the same shelf and run
// over a daily axis of this many bars. Errors from linking and running are accepted.
constexpr int bars = 5;

const Shelf& helpers() {
    static const Shelf shelf = [] {
        Shelf made;
        // A name without source, so that an input can also refer to a function that has no
        // compiled body here.
        made.addUncompiled("Later");
        made.add("Swap",
                 "par(var a, b : realvector) : realvector; var c : realvector; begin c := a; a := b; b := c; "
                 "return c end;");
        made.add("Bump",
                 "par(var x : real; var i : integer) : integer; begin x := x + 1; i := i + 1; return i end;");
        made.add("Move", R"(par(var c : string; var z : set; p : instrument) : instrument;
                            begin addtoset(z, c); removefromset(z, 0); c := p.code; p.close := 1; return p end;)");
        return made;
    }();
    return shelf;
}

/// A model may loop for ever, and write files or start a program. That is its right, but no use here.
bool isSafeToRun(std::string_view text, const CompiledFunction& function) {
    // The raw text is searched, not its tokens, so a name such as "before" also counts as "for".
    // That only costs a run, while a missed loop could hang the fuzzer.
    for (const char* loop : {"loop", "while", "repeat", "for"}) {
        if (findNoCase(text, loop) != std::string_view::npos)
            return false;
    }
    return std::ranges::all_of(function.calls, [](const CallEntry& call) {
        const builtins::Function* standard = builtins::findFunction(call.name);
        return !standard || standard->effect == builtins::Effect::None;
    });
}

/// Zeroed storage of exactly the size that each type needs.
class HostValues {
public:
    void add(Type type) {
        FXParValue& value = values.emplace_back(FXParValue{typeCode(type), {}});
        if (isVector(type)) {
            // One byte a bar for booleans and one float a bar for other vectors: 5 bytes against
            // 20 with 4-byte floats.
            value._lpData = zeroed(type == Type::BooleanVector ? bars : bars * sizeof(float));
        } else if (type == Type::String) {
            value._lpData = zeroed(FX_MIN_VAR_STRING_LENGTH);
        } else if (type == Type::Instrument) {
            const auto column = [&] { return static_cast<float*>(zeroed(bars * sizeof(float))); };
            instruments_.push_back({"CODE", column(), column(), column(), column(), column(), column()});
            value._lpInstrument = &instruments_.back();
        }
    }

    std::vector<FXParValue> values;

private:
    // When buffers_ grows, the inner vectors are moved and keep their heap blocks, so pointers
    // handed out earlier stay valid.
    void* zeroed(std::size_t size) { return buffers_.emplace_back(size).data(); }

    std::vector<std::vector<std::byte>> buffers_;
    // A deque, because _lpInstrument points at its elements and push_back must not move them.
    std::deque<FXInstrument> instruments_;
};

// Echoes the request, so the same input gets the same data in each run.
DataReply answer(const DataRequest& request) {
    if (request.targetType == FX_VARTYPE_SET)
        std::strcpy(static_cast<char*>(request.target), request.texts[0]);
    return {request.numbers[0], request.numbers[1]};
}

void compileAndRun(std::string_view text) {
    const Compilation compilation = helpers().compile(text);
    if (compilation.errors.empty() != (compilation.function != nullptr))
        std::abort();
    if (!compilation.function || !isSafeToRun(text, *compilation.function))
        return;

    FXError error{};
    const auto program =
        Program::link(compilation.function, helpers().resolver(), FX_LANGUAGE_ENGLISH, error);
    HostValues host;
    for (const FXParameterInfo& parameter : compilation.function->signature.descriptors())
        host.add(Type{parameter._iType});
    static const std::vector<std::uint32_t> times = dailyAxis(bars);
    (void)program->run(host.values, {.times = times, .provider = answer});
}

}  // namespace
}  // namespace morvalen::test

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    morvalen::test::compileAndRun({reinterpret_cast<const char*>(data), size});
    return 0;
}

// Any text compiles or names a line in error, and the code of what compiles survives its stored form.
#include <cstdlib>

#include "app/indicators/sheets/Code.h"
#include "app/indicators/sheets/Model.h"

using namespace morvalen;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Model model(std::string(reinterpret_cast<const char*>(data), size));
    ParameterBlock vectors;
    ParameterBlock form;
    if (model.compile(vectors, form) == Model::Result::Failed) {
        const Model::Error& error = model.error();
        if (error.message.empty() || error.lineNumber < 1 || !vectors.isEmpty() || !form.isEmpty())
            std::abort();
    }
    for (const ParameterBlock::Node& vector : vectors) {
        if (!sheets::decodeCode(*vector.asBlock()->block("OprSpec")->block("OprPB")->block("Code")))
            std::abort();
    }
    return 0;
}

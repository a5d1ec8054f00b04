// Whatever the text reader of parameter blocks makes can be stored.
#include <cstdint>
#include <cstdlib>

#include "foundation/core/ParameterBlock.h"
#include "foundation/core/collections/CharArray.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto block =
        morvalen::ParameterBlock::fromText(std::string_view(reinterpret_cast<const char*>(data), size));
    morvalen::CharArray record;
    if (int written = 0; block.writeRecord(written, record) != 0)
        std::abort();
    return 0;
}

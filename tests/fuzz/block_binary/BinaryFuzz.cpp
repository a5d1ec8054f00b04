// Whatever the binary reader of parameter blocks accepts can be walked, and written and read again.
#include <cstdint>
#include <cstdlib>

#include "foundation/core/ParameterBlock.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    morvalen::ParameterBlock block, again;
    if (!block.readBinary({reinterpret_cast<const char*>(data), size}))
        return 0;
    block.setIntByTag(1, block.clone()->count());
    const auto bytes = block.writeBinary();
    if (!bytes || !again.readBinary(*bytes) || again.count() != block.count())
        std::abort();
    return 0;
}

// Whatever the record reader of parameter blocks accepts can be written and read again.
#include <cstdint>
#include <cstdlib>

#include "foundation/core/ParameterBlock.h"
#include "foundation/core/collections/CharArray.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    morvalen::CharArray input(static_cast<int>(size)), output;
    input.writeAt(0, data, static_cast<int>(size));
    morvalen::ParameterBlock block;
    int consumed = 0, written = 0, readAgain = 0;
    if (block.readRecord(input, consumed) != 0)
        return 0;
    if (block.writeRecord(written, output) != 0 || block.readRecord(output, readAgain) != 0 ||
        readAgain != written)
        std::abort();
    return 0;
}

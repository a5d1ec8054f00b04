// Any bytes may be unpacked as an LHA archive, and nothing lands outside the destination.
#include "fuzz/UnpackFrame.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return morvalen::fuzz::unpackAnyBytes(data, size, "input.lzh");
}

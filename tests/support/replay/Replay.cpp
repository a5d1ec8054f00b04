// Stands in for libFuzzer in ordinary builds: runs a fuzz target on an empty input and on every file of
// the given folders.
#include <cstdint>
#include <cstdio>
#include <vector>

#include "platform/File.h"
#include "platform/Path.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv) {
    using namespace morvalen;
    std::vector<std::string> inputs;
    for (int i = 1; i < argc; ++i) {
        const std::string folder = path::absolute(path::fromNative(argv[i]));
        for (const auto& name : files::list(folder))
            inputs.push_back(path::join(folder, name));
    }

    const std::uint8_t nothing = 0;
    LLVMFuzzerTestOneInput(&nothing, 0);
    for (const auto& input : inputs) {
        std::puts(path::nativeSpelling(input).c_str());
        const std::string bytes = files::read(input).value();
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    }
}

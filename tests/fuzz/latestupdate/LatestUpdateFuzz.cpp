// Any bytes, read as the latest-update file: its sections stand newest first, each once and with lines, and
// every line names an object.
#include <cstdlib>
#include <string>

#include "app/matrices/lists/LatestUpdate.h"

using namespace morvalen;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::vector<UpdateSection> sections = parseLatestUpdate(bytes);
    for (std::size_t i = 0; i < sections.size(); ++i) {
        const UpdateSection& section = sections[i];
        if (section.key.size() != 8 || section.key[2] != '-' || section.key[5] != '-' ||
            section.lines.empty())
            std::abort();
        if (i > 0 && !(section.key < sections[i - 1].key))
            std::abort();
        for (const UpdateLine& line : section.lines)
            if (line.code.empty() || line.code.size() > 255 || line.code.find(',') != std::string::npos)
                std::abort();
    }
    return 0;
}

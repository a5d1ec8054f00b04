// Any bytes are read as PRES.INF. Its files must lie in the folder, and it must read the same once written.
#include "app/models/library/PresentationIndex.h"
#include "platform/Path.h"

using namespace morvalen;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const PresentationIndex index = parsePresentationIndex({reinterpret_cast<const char*>(data), size});
    for (const XPresentationCategory& category : index)
        for (const PresentationEntry& entry : category.entries)
            if (!path::isInside(path::join("/folder", entry.file), "/folder"))
                std::abort();
    if (parsePresentationIndex(formatPresentationIndex(index)) != index)
        std::abort();
    return 0;
}

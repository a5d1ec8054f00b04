// Any text may be imported. It is stored without a failure, and only in the data and documents folders.
#include <cstdlib>
#include <filesystem>
#include <map>

#include "database/session/Configuration.h"
#include "platform/IniFile.h"
#include "support/market/MarketWorld.h"

using namespace morvalen;

namespace {

/// The files of the world that an import has no business with.
std::map<std::string, std::filesystem::file_time_type> outsideFiles() {
    std::map<std::string, std::filesystem::file_time_type> found;
    for (std::filesystem::recursive_directory_iterator entry("."), end; entry != end; ++entry) {
        const std::string path = entry->path();
        if (path == "./AppData/Data" || path == "./AppData/LOG" || path == "./Documents")
            entry.disable_recursion_pending();
        else if (entry->is_regular_file() && path != "./import.txt")
            found[path] = entry->last_write_time();
    }
    return found;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static test::MarketWorld world;
    static const auto outside = [] {
        IniFile(db::getAllowSys()).setString("Quexal", "ModelDir", directoryPath(DirectoryKind::Models));
        return outsideFiles();
    }();

    const int result = world.import({reinterpret_cast<const char*>(data), size});
    const bool ranOutOfSetNames = !world.takeMessages().empty();
    if ((result != 0 && !ranOutOfSetNames) || outsideFiles() != outside)
        std::abort();
    return 0;
}

// Any bytes are imported as a pack into an empty library. What came in must be listed, and go out again.
#include "app/models/library/XPresentationFile.h"
#include "platform/File.h"
#include "support/Confinement.h"
#include "support/World.h"

using namespace morvalen;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const test::Confinement confinement;
    static test::World world(test::Defaults::None);
    files::createFolders("library");
    XPresentationFile library("library");
    std::vector<std::string> imported;
    library.importPack(world.write("pack", {reinterpret_cast<const char*>(data), size}), imported);
    world.takeMessages();
    confinement.check();
    if (library.categories().empty())  // nothing was touched, and the disk is what takes time
        return 0;

    if (XPresentationFile("library").categories() != library.categories())
        std::abort();
    for (const std::string& category : library.getCategoryNames())
        if (!library.exportPack(category, library.getPresentationNames(category), "library/out"))
            std::abort();
    files::removeTree("library");
    confinement.check();
    return 0;
}

// Any bytes are imported as a package into an empty root. What the reader accepts, the writer must reproduce.
#include "modellang/api/Formix.h"
#include "modellang/package/PackageFormat.h"
#include "platform/File.h"
#include "support/Confinement.h"
#include "support/World.h"

using namespace morvalen;
using namespace morvalen::modellang;

namespace {

void checkRoundTrip(const PackageRecord& record, const XScrambler& scrambler) {
    if (findUnfitPart(record))  // a text that begins with a zero byte is empty
        return;
    const std::string bytes = encodeRecord(record, scrambler);
    const Package again = parsePackage(bytes, scrambler);
    if (again.broken || again.records.size() != 1 || encodeRecord(again.records[0], scrambler) != bytes)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const test::Confinement confinement;
    static const test::World world(test::Defaults::None);
    static const XScrambler scrambler = XScrambler::forPackages();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const Package package = parsePackage(bytes, scrambler);
    for (const PackageRecord& record : package.records)
        checkRoundTrip(record, scrambler);
    if (package.records.empty())  // the import would touch nothing, and the disk is what takes time
        return 0;

    files::createFolders("models");
    FXLogin("fuzzer", "models", "", FX_LANGUAGE_ENGLISH, nullptr, nullptr);
    FXError error{};
    const bool imported = FXImport(world.write("package", bytes).c_str(), nullptr, "", &error);
    if (imported != (error._iKindOfError == FX_NO_ERROR) || (imported && package.broken))
        std::abort();
    FXLogout();
    files::removeTree("models");
    confinement.check();
    return 0;
}

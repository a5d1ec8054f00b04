// Unpacking update archives: a large archive against one of a tenth of its size.
#include "converter/run/TCompress.h"
#include "platform/File.h"
#include "platform/Numbers.h"
#include "support/Ratio.h"
#include "support/market/MarketWorld.h"

namespace morvalen::bench {
namespace {

// One world serves both sizes of the benchmark and lives until the program ends, so an archive
// written once can be found again.
test::MarketWorld& world() {
    static test::MarketWorld world;
    return world;
}

// Ignores all progress, never reports a cancellation and declines any request for another disk, so
// that the time measured is that of unpacking and not of display.
class SilentView final : public converter::RunView {
public:
    void beginUnpacking(std::string_view, std::string_view) override {}
    void showEntry(std::string_view, int) override {}
    void endUnpacking() override {}
    void beginConverting(std::string_view) override {}
    void showProgress(int) override {}
    void endConverting() override {}
    bool askForDisk(int) override { return false; }
    bool isCancelled() const override { return false; }
};

/// An archive of empty entries in one folder, as an update of many small files is.
Body unpackEmptyEntries(int count) {
    return [count](benchmark::State& state) {
        const std::string name = formatText("empty%d.zip", count);
        std::string archive = world().path(name);
        // The benchmark library may call this body several times while it settles the number of
        // iterations. The archive is written on the first call and reused afterwards; its name
        // holds the count, so the two sizes do not collide.
        if (!files::exists(archive)) {
            std::vector<std::pair<std::string, std::string>> entries;
            for (int entry = 0; entry < count; ++entry)
                entries.emplace_back(formatText("ENTRY%05d.TXT", entry), "");
            archive = world().writeZip(name, entries);
        }
        const std::string destination = world().path("unpacked/");
        SilentView view;
        for (auto _ : state) {
            // Clearing the folder is not timed. Without it, later iterations would unpack over the
            // files of the one before.
            state.PauseTiming();
            files::removeTree(destination);
            files::createFolders(destination);
            state.ResumeTiming();
            if (converter::TCompress(view).Unpack(archive, destination) != converter::UnpackResult::Done)
                state.SkipWithError("the archive did not unpack");
        }
    };
}

// Ten times the entries may take twelve times as long, a fifth more than linear growth.
const Ratio unpacking{"unpacking 60,000 empty entries against 6,000", 12.0, unpackEmptyEntries(60'000),
                      unpackEmptyEntries(6'000)};

}  // namespace
}  // namespace morvalen::bench

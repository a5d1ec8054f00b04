// Any bytes may be unpacked as an LHA archive, and nothing lands outside the destination.
#include <cstdlib>

#include "converter/run/TCompress.h"
#include "platform/File.h"
#include "support/World.h"

using namespace morvalen;

namespace {

class NoView : public converter::RunView {
    void beginUnpacking(std::string_view, std::string_view) override {}
    void showEntry(std::string_view, int percent) override {
        if (percent < 0 || percent > 100)
            std::abort();
    }
    void endUnpacking() override {}
    void beginConverting(std::string_view) override {}
    void showProgress(int) override {}
    void endConverting() override {}
    bool askForDisk(int) override { return false; }
    bool isCancelled() const override { return false; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static test::World world(test::Defaults::None);
    const std::string destination = world.path("outer/inner/destination");
    files::createFolders(destination);
    NoView view;
    std::ignore = converter::TCompress(view).Unpack(
        world.write("input.lzh", {reinterpret_cast<const char*>(data), size}), destination);

    // Only empty folders can be removed one by one.
    if (!files::removeTree(destination) || !files::remove("outer/inner") || !files::remove("outer"))
        std::abort();
    return 0;
}

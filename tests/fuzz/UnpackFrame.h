// The frame of the fuzz targets that unpack any bytes as an archive: nothing may land outside the
// destination, and the progress stays within its bounds.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>

#include "converter/run/TCompress.h"
#include "platform/File.h"
#include "support/World.h"

namespace morvalen::fuzz {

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

/// Unpacks the bytes as the file `name`, whose ending tells the kind of archive, and aborts on what escaped.
inline int unpackAnyBytes(const std::uint8_t* data, std::size_t size, const std::string& name) {
    static test::World world(test::Defaults::None);
    const std::string destination = world.path("outer/inner/destination");
    files::createFolders(destination);
    NoView view;
    std::ignore = converter::TCompress(view).Unpack(
        world.write(name, {reinterpret_cast<const char*>(data), size}), destination);

    // Only empty folders can be removed one by one.
    if (!files::removeTree(destination) || !files::remove("outer/inner") || !files::remove("outer"))
        std::abort();
    return 0;
}

}  // namespace morvalen::fuzz

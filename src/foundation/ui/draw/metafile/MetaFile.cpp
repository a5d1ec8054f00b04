/*
 * Hands out a recording canvas until close turns it into the bytes of a file and saves them if
 * there is a name.
 */
#include "foundation/ui/draw/metafile/MetaFile.h"

#include <algorithm>

#include "foundation/ui/draw/metafile/WmfCanvas.h"
#include "platform/File.h"

namespace morvalen {

MetaFile::MetaFile(std::string_view fileName, int width, int height)
    : fileName_(fileName),
      size_{std::clamp(width, 1, ui::wmf::Reach), std::clamp(height, 1, ui::wmf::Reach)},
      recording_(std::make_shared<ui::WmfCanvas>(size_)) {}

std::shared_ptr<ui::Canvas> MetaFile::canvas() {
    return recording_;
}

bool MetaFile::close() {
    // Taking the recording away makes later calls skip this and repeat the first result.
    if (const auto recording = std::exchange(recording_, nullptr)) {
        bytes_ = recording->finish();
        written_ = fileName_.empty() || files::save(fileName_, bytes_);
    }
    return written_;
}

}  // namespace morvalen

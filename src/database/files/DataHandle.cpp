#include "database/files/DataHandle.h"

#include <algorithm>

namespace morvalen::db {

FileHandle::FileHandle(const std::string& path)
    : file_(path, File::Mode::Read),
      size_(static_cast<std::uint64_t>(std::max<std::int64_t>(file_.size(), 0))) {}

ZipHandle::ZipHandle(TUnzip& archive, std::size_t entryIndex)
    : archive_(archive),
      isOpen_(archive.openEntry(entryIndex)),
      size_(isOpen_ ? archive.entries()[entryIndex].size : 0) {}

}  // namespace morvalen::db

#include "modellang/library/XFile.h"

#include "platform/File.h"
#include "platform/Path.h"

namespace morvalen::modellang::XFile {
namespace {

/// Most saves fail before a byte is written: at a missing or write-protected folder, or a protected file.
bool couldBeOpened(const std::string& path) {
    const std::string_view folder = path::folderOf(path);
    const std::string_view where = folder.empty() ? "." : folder;
    return files::isFolder(where) && !files::isReadOnly(where) &&
           !(files::exists(path) && files::isReadOnly(path));
}

}  // namespace

std::string Load(const std::string& path) {
    auto bytes = files::read(path);
    if (!bytes)
        throw XExcFile{XExcFile::Code::CannotLoad, "XFile::Load, _open failed.", path};
    return std::move(*bytes);
}

void Save(const std::string& path, std::string_view bytes) {
    if (files::save(path, bytes))
        return;
    throw XExcFile{XExcFile::Code::CannotSave,
                   couldBeOpened(path) ? "XFile::Save, _write failed." : "XFile::Save, _open failed.", path};
}

}  // namespace morvalen::modellang::XFile

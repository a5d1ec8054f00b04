#include "modellang/library/XFile.h"

#include "platform/File.h"

namespace morvalen::modellang::XFile {

std::string Load(const std::string& path) {
    auto bytes = files::read(path);
    if (!bytes)
        throw XExcFile{XExcFile::Code::CannotLoad, "XFile::Load, _open failed.", path};
    return std::move(*bytes);
}

void Save(const std::string& path, std::string_view bytes) {
    if (!files::save(path, bytes))
        throw XExcFile{XExcFile::Code::CannotSave, "XFile::Save, _write failed.", path};
}

}  // namespace morvalen::modellang::XFile

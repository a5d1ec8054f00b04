#include "app/host/settings/StoredBlock.h"

#include "platform/File.h"

namespace morvalen {

void StoredBlock::load(std::string_view path) {
    path_ = path;
    block_.clearNodes();
    mayWrite_ = block_.readFile(path, true) || !files::exists(path) || files::setAside(path);
}

bool StoredBlock::save() const {
    const std::optional<std::string> bytes = block_.writeBinary();
    return mayWrite_ && bytes && (files::read(path_) == bytes || files::save(path_, *bytes));
}

}  // namespace morvalen

/*
 * Keeps a parameter block in step with its file, where load decides whether a later save may
 * write.
 */
#include "app/host/settings/StoredBlock.h"

#include "platform/File.h"

namespace morvalen {

void StoredBlock::load(std::string_view path, const std::function<bool(const ParameterBlock&)>& isWhole) {
    path_ = path;
    block_.clearNodes();
    bool readable = block_.readFile(path, true);
    if (readable && isWhole && !isWhole(block_)) {
        block_.clearNodes();
        readable = false;
    }
    mayWrite_ = readable || !files::exists(path) || files::setAside(path);
}

bool StoredBlock::save() const {
    const std::optional<std::string> bytes = block_.writeBinary();
    // Identical bytes count as saved without touching the file. Before the first load, mayWrite_
    // is false and saving fails.
    return mayWrite_ && bytes && (files::read(path_) == bytes || files::save(path_, *bytes));
}

}  // namespace morvalen

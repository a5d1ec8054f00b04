// Parameter blocks in files and as stored models.
#include <atomic>

#include "foundation/core/ParameterBlock.h"
#include "foundation/core/collections/CharArray.h"
#include "foundation/core/parameters/ByteForms.h"
#include "foundation/core/parameters/ModelStore.h"
#include "platform/File.h"
#include "platform/MessageSink.h"

namespace morvalen {
namespace {

using parameters::decode;
using parameters::encode;
using parameters::Form;

// A plain pointer that is not deleted here; whoever installs a store has to keep it alive while
// blocks may use it.
std::atomic<ModelStore*> installedStore = nullptr;

/// The store's kind codes are 16 bits wide.
int storedKind(int kind) {
    // Kind 65538 is stored as 2, the same as kind 2 itself.
    return kind & 0xFFFF;
}

void showFailure(std::string_view message) {
    showMessage(message, "Morvalen", {MessageIcon::Error});
}

std::atomic<ParameterBlock::FailureReport> installedReport = nullptr;

void reportFailure(const std::string& message) {
    // Read once into a local, so that a change on another thread cannot make it null between the
    // test and the call.
    const ParameterBlock::FailureReport report = installedReport;
    (report ? report : showFailure)(message);
}

}  // namespace

// Null brings back the message box. The result can be passed in again later to restore the earlier
// setting.
ParameterBlock::FailureReport ParameterBlock::setFailureReport(FailureReport report) {
    return installedReport.exchange(report);
}

ModelStore* ModelStore::install(ModelStore* store) {
    return installedStore.exchange(store);
}

ModelStore* ModelStore::current() {
    return installedStore;
}

bool ParameterBlock::accept(std::optional<ParameterBlock> read) {
    // An empty block that was read correctly counts as success but leaves the present nodes in
    // place. Name and kind are not touched either way.
    if (read && !read->isEmpty())
        takeNodes(*read);
    return read.has_value();
}

bool ParameterBlock::readBinary(std::string_view bytes) {
    return accept(decode(Form::Binary, bytes));
}

std::optional<std::string> ParameterBlock::writeBinary() const {
    return encode(Form::Binary, *this);
}

bool ParameterBlock::readFile(TextArg path, bool quiet) {
    const std::optional<std::string> bytes = files::read(path);
    if (bytes && readBinary(*bytes))
        return true;
    if (!quiet)
        reportFailure("Could not open file '" + std::string(path) + "'. Filename might be invalid.");
    return false;
}

bool ParameterBlock::writeFile(TextArg path, bool quiet) const {
    const std::optional<std::string> bytes = writeBinary();
    if (bytes && files::save(path, *bytes))
        return true;
    if (!quiet)
        reportFailure("Could not create file. Filename might be invalid.");
    return false;
}

int ParameterBlock::readRecord(const VContainer& bytes, int& position) {
    const int size = bytes.capacity();
    if (position < 0 || position > size)
        return 1;
    std::string_view rest(bytes.elements<char>().data() + position,
                          static_cast<std::size_t>(size - position));
    if (!accept(decode(Form::Record, rest)))
        return 1;
    // What is left in rest tells where the record ended: of 100 bytes with 30 left, the position
    // becomes 70. A failed read leaves it alone.
    position = size - static_cast<int>(rest.size());
    return 0;
}

int ParameterBlock::writeRecord(int& position, CharArray& bytes) const {
    const std::optional<std::string> record = encode(Form::Record, *this);
    // Even an empty block encodes to a count of four bytes, so 0 written means failure and the
    // position stays.
    const int written =
        record ? bytes.writeAt(position, record->data(), static_cast<int>(record->size())) : 0;
    position += written;
    return written > 0 ? 0 : 1;
}

ParameterBlock::ParameterBlock(int kind, TextArg name) {
    // The answer is dropped: without a stored model the block has its kind and name but no nodes.
    loadModel(kind, name);
}

int ParameterBlock::loadModel(int modelKind, TextArg name) {
    if (!name.isNull())
        setName(name);
    // Set before the store is asked, and kept even if it has no such model. A kind of 0 keeps the
    // present one.
    kind(modelKind);
    ModelStore* const store = ModelStore::current();
    const std::optional<std::string> record =
        store ? store->readModel(storedKind(kind_), name_) : std::nullopt;
    if (!record)
        return 1;
    std::string_view bytes = *record;
    return accept(decode(Form::Record, bytes)) ? 0 : 1;
}

bool ParameterBlock::saveModel() const {
    ModelStore* const store = ModelStore::current();
    const std::optional<std::string> record = encode(Form::Record, *this);
    return store && record && store->writeModel(storedKind(kind_), name_, *record);
}

}  // namespace morvalen

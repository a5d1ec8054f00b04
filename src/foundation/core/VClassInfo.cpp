// Class records and their table.
#include "foundation/core/VClassInfo.h"

#include <algorithm>

#include "foundation/core/VClassTable.h"

namespace morvalen {

// Links class records to their bases and keeps a table of the live ones. A record enters in its
// constructor and leaves in its destructor, so the table holds plain pointers and owns nothing.
// The table's mutex guards each access to the list, while kind tests follow the base links without
// it.
VClassInfo::VClassInfo(std::string_view name, const VClassInfo* base, Factory factory, Copier copier)
    : name_(name), base_(base), factory_(factory), copier_(copier) {
    VClassTable::instance().add(*this);
}

VClassInfo::~VClassInfo() {
    VClassTable::instance().remove(*this);
}

bool VClassInfo::isKindOf(const VClassInfo& other) const {
    // Compares addresses, not names, and stops at the record whose base is null.
    return this == &other || (base_ && base_->isKindOf(other));
}

std::unique_ptr<VObject> VClassInfo::newInstance() const {
    return factory_ ? factory_() : nullptr;
}

std::unique_ptr<VObject> VClassInfo::newCopy(const VObject& source) const {
    return copier_ ? copier_(source) : nullptr;
}

VClassTable& VClassTable::instance() {
    // Complete before the first record is, and so destroyed after the last.
    static VClassTable table;
    return table;
}

void VClassTable::add(const VClassInfo& record) {
    const std::lock_guard lock(mutex_);
    records_.push_back(&record);
}

void VClassTable::remove(const VClassInfo& record) {
    const std::lock_guard lock(mutex_);
    std::erase(records_, &record);
}

bool VClassTable::contains(const VClassInfo& record) const {
    const std::lock_guard lock(mutex_);
    return std::ranges::find(records_, &record) != records_.end();
}

}  // namespace morvalen

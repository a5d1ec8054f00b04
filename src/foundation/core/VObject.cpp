// The root class's behaviour, and the class library's error box.
#include "foundation/core/VObject.h"

#include <cstdint>
#include <new>

#include "base/MemArea.h"
#include "platform/MessageSink.h"

namespace morvalen {
namespace {

std::uintptr_t addressOf(const VObject& object) {
    return reinterpret_cast<std::uintptr_t>(&object);
}

int showError(std::string_view text) {
    return static_cast<int>(showMessage(text, "ERROR!"));
}

}  // namespace

VObject::~VObject() = default;

void* VObject::operator new(std::size_t size) {
    if (void* const block = MemArea::GetMemory(size))
        return block;
    // A throwing `operator new` may not return null, as the constructor would then run at a null
    // address, so a refusal by `MemArea` becomes an exception.
    throw std::bad_alloc();
}

void VObject::operator delete(void* block) noexcept {
    MemArea::ReleaseMemory(block);
}

const VClassInfo& VObject::staticClassInfo() {
    static const VClassInfo record("VObject", nullptr, VClassInfo::factoryOf<VObject>(), nullptr);
    return record;
}

const VClassInfo& VObject::classInfo() const {
    return staticClassInfo();
}

// The target's own `assign` does the work. The root's version refuses every source, which makes
// `clone` end in null unless a class overrides it or has a copy constructor on record.
bool VObject::copyInto(VObject& target) const {
    return target.assign(*this);
}

bool VObject::assign(const VObject&) {
    return false;
}

bool VObject::isEqual(const VObject& other) const {
    return this == &other;
}

// Root objects are equal only when they are one object, so the address gives equal objects equal
// hashes. Different objects may still share one, since `asHash` keeps just 31 bits.
int VObject::hash() const {
    return asHash(addressOf(*this));
}

int VObject::compare(const VObject& other) const {
    return this == &other ? 0 : addressOf(*this) > addressOf(other) ? 1 : -1;
}

int VObject::error(std::string_view text) const {
    return showError(text);
}

std::unique_ptr<VObject> VObject::clone() const {
    if (std::unique_ptr<VObject> copy = classInfo().newCopy(*this))
        return copy;
    const std::type_info& ownType = typeid(*this);
    std::unique_ptr<VObject> fresh = classInfo().newInstance();
    // A class without a record of its own would get an object of its base.
    if (VObject* const target = fresh.get(); target && typeid(*target) == ownType && copyInto(*target))
        return fresh;
    return nullptr;
}

int reportErrorText(std::string text) {
    constexpr std::size_t longestText = 300;
    // A text of 300 characters passes whole; one of 301 becomes its first 300 and three dots.
    if (text.size() > longestText)
        text.replace(longestText, std::string::npos, "...");
    return showError(text);
}

}  // namespace morvalen

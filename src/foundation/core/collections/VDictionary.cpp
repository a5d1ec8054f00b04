// The dictionary and its pairs.
#include "foundation/core/collections/VDictionary.h"

#include <memory>

namespace morvalen {

// Keeps key and value pointers as `VAssoc` pairs in a hash set, which sees just the key of a pair.
// A lookup therefore wraps the key in a temporary pair and searches for its equal. The dictionary
// creates and deletes the pairs, while keys and values stay the caller's.
bool VAssoc::assign(const VObject& source) {
    return assignFrom(*this, source);
}

bool VAssoc::isEqual(const VObject& other) const {
    const auto* pair = dynamic_cast<const VAssoc*>(&other);
    // A null key equals only another null key.
    return pair && (key_ && pair->key_ ? key_->isEqual(*pair->key_) : key_ == pair->key_);
}

VDictionary& VDictionary::operator=(const VDictionary& other) {
    if (this != &other) {
        reset();
        for (const VAssoc* pair : other.pairs())
            add(pair->key(), pair->value());
    }
    return *this;
}

bool VDictionary::assign(const VObject& source) {
    return assignFrom(*this, source);
}

bool VDictionary::add(VObject* key, VObject* value) {
    if (findPair(key))
        return false;
    // `findPair` has ruled out an equal key, so `insert` can skip the search that `VSet::add`
    // would repeat.
    insert(new VAssoc(key, value));
    return true;
}

VAssoc* VDictionary::findPair(const VObject* key) const {
    const VAssoc probe(const_cast<VObject*>(key), nullptr);
    return static_cast<VAssoc*>(find(&probe));
}

VObject* VDictionary::lookup(const VObject* key) const {
    const VAssoc* pair = findPair(key);
    return pair ? pair->value() : nullptr;
}

VObject* VDictionary::removeKey(const VObject* key) {
    // `remove` goes by identity, so the stored pair must be found first; a missing key passes null
    // through both calls. The pair is freed on return, its value is not.
    const std::unique_ptr<VAssoc> pair(static_cast<VAssoc*>(remove(findPair(key))));
    return pair ? pair->value() : nullptr;
}

VSet VDictionary::keys() const {
    VSet keys;
    for (const VAssoc* pair : pairs())
        keys.add(pair->key());
    return keys;
}

}  // namespace morvalen

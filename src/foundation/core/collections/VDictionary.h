// The map from key objects to value objects.
#pragma once

#include "foundation/core/collections/VSet.h"

namespace morvalen {

/// A key and its value, neither owned. Equality and hash are the key's.
class VAssoc : public VObject {
public:
    V_COPYABLE_CLASS(VAssoc, VObject);

    VAssoc() = default;
    VAssoc(VObject* key, VObject* value) : key_(key), value_(value) {}

    [[nodiscard]] VObject* key() const { return key_; }
    [[nodiscard]] VObject* value() const { return value_; }
    void setValue(VObject* value) { value_ = value; }

    bool assign(const VObject& source) override;
    [[nodiscard]] bool isEqual(const VObject& other) const override;
    [[nodiscard]] int hash() const override { return key_ ? key_->hash() : 0; }

private:
    VObject* key_ = nullptr;
    VObject* value_ = nullptr;
};

/// Owns its pairs, but not their keys or values. Look a `VString` key up in the case it was stored in.
class VDictionary : public VSet {
public:
    V_COPYABLE_CLASS(VDictionary, VSet);

    VDictionary() : VSet(50) {}
    VDictionary(const VDictionary& other) : VDictionary() { *this = other; }
    VDictionary& operator=(const VDictionary& other);
    ~VDictionary() override { VCollection::deleteAll(); }

    using VSet::add;
    /// False when an equal key is there already.
    bool add(VObject* key, VObject* value);
    [[nodiscard]] VAssoc* findPair(const VObject* key) const;
    /// These two return the key's value, or null.
    [[nodiscard]] VObject* lookup(const VObject* key) const;
    VObject* removeKey(const VObject* key);

    [[nodiscard]] VSet keys() const;
    [[nodiscard]] Cursor<VAssoc> pairs() const { return items<VAssoc>(); }

    void reset() override { VCollection::deleteAll(); }
    bool assign(const VObject& source) override;
};

}  // namespace morvalen

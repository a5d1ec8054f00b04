// The protocol of the collections of object pointers, and the ways to walk one.
#pragma once

#include <cstddef>
#include <functional>
#include <iterator>

#include "foundation/core/collections/VObjArray.h"

namespace morvalen {

class VCollection;

/// A place in a collection. `next` and `previous` return the element there and then move on.
class VIterator : public VObject {
public:
    V_COPYABLE_CLASS(VIterator, VObject);

    VIterator() = default;
    /// At the first element.
    explicit VIterator(const VCollection& collection);

    [[nodiscard]] int index() const { return index_; }
    [[nodiscard]] VObject* current() const { return current_; }
    VObject* next();
    VObject* previous();

    void reset() override { *this = VIterator(); }
    bool assign(const VObject& source) override;

private:
    friend class VCollection;

    int index_ = 0;
    VObject* current_ = nullptr;
    const VCollection* collection_ = nullptr;
};

/// Collections do not own their elements: only the two delete operations destroy them.
class VCollection : public VObject {
public:
    V_CLASS(VCollection, VObject);

    /// Returns the element, or null when it was not taken.
    virtual VObject* add(VObject* element) = 0;
    /// These two look for that very object, and return it, or null when it is not there.
    virtual VObject* remove(const VObject* element) = 0;
    virtual VObject* replace(const VObject* old, VObject* replacement) = 0;
    /// An element equal to `probe`.
    [[nodiscard]] virtual VObject* find(const VObject* probe) const = 0;
    [[nodiscard]] VObject* findSame(const VObject* object) const { return array_.findSame(object); }

    [[nodiscard]] int count() const { return count_; }
    [[nodiscard]] bool isEmpty() const { return count_ == 0; }
    /// The number of slots.
    [[nodiscard]] int capacity() const { return array_.capacity(); }

    virtual void deleteAll();
    void deleteAllAndSelf();

    void start(VIterator& iterator) const { moveTo(iterator, 0, 1); }
    void startAtEnd(VIterator& iterator) const { moveTo(iterator, usedSlots() - 1, -1); }
    VObject* next(VIterator& iterator) const { return step(iterator, 1); }
    VObject* previous(VIterator& iterator) const { return step(iterator, -1); }
    [[nodiscard]] VObject* first() const { return VIterator(*this).current(); }

    /// Serves range-for. It holds an index, so the collection may grow during the walk.
    template <class Element>
    class Cursor {
    public:
        using value_type = Element*;
        using difference_type = std::ptrdiff_t;

        explicit Cursor(const VCollection& collection) : place_(collection) {}
        Element* operator*() const { return static_cast<Element*>(place_.current()); }
        Cursor& operator++() {
            place_.next();
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return place_.current() == nullptr; }

        Cursor begin() const { return *this; }
        std::default_sentinel_t end() const { return {}; }

    private:
        VIterator place_;
    };

    [[nodiscard]] Cursor<VObject> begin() const { return items<VObject>(); }
    [[nodiscard]] std::default_sentinel_t end() const { return {}; }
    /// `for (VString* name : names.items<VString>())`; every element must be of that class.
    template <class Element>
    [[nodiscard]] Cursor<Element> items() const {
        return Cursor<Element>(*this);
    }

    /// Calls a function with each element, or a member function on it, passing `arguments` on.
    template <class Element = VObject, class Action, class... Arguments>
    void forEach(Action&& action, Arguments&&... arguments) const {
        for (Element* element : items<Element>())
            std::invoke(action, element, arguments...);
    }

    /// Empties without destroying.
    void reset() override;
    /// Takes the elements of any collection, in its order.
    bool assign(const VObject& source) override;
    [[nodiscard]] int hash() const override { return array_.hash(); }

protected:
    explicit VCollection(int capacity) : array_(capacity) {}
    VCollection(const VCollection&) = default;
    VCollection& operator=(const VCollection&) = default;

    /// All slots from this index on are null.
    [[nodiscard]] virtual int usedSlots() const = 0;

    VObjArray array_;
    int count_ = 0;

private:
    /// Places `iterator` on the first element met from `index` in `direction`.
    void moveTo(VIterator& iterator, int index, int direction) const;
    VObject* step(VIterator& iterator, int direction) const;
};

}  // namespace morvalen

// What the elements of a presentation share: an identifier, and the kind of list that owns them.
#pragma once

#include <algorithm>
#include <memory>
#include <ranges>
#include <vector>

namespace morvalen {

class PresentationReader;
class PresentationWriter;
class XPresentation;

/// Something that other parts of a presentation may point to. Whoever deletes one from a living presentation
/// calls `XPresentation::forget` first; the lists' own operations do.
class XElement {
public:
    XElement() = default;
    XElement(const XElement&) = delete;
    XElement& operator=(const XElement&) = delete;
    virtual ~XElement() = default;

    /// The tag of the nodes that carry this element's value, and its number in the parameter form.
    [[nodiscard]] virtual int getParamIndex() const { return identifier; }
    virtual void takeIdentifier(int number) { identifier = number; }

    /// Given out afresh for every model specification; 0 in between.
    int identifier = 0;
};

template <class... Pointees>
void clearPointersTo(const XElement& element, Pointees*&... pointers) {
    ((pointers = pointers == &element ? nullptr : pointers), ...);
}

/// Hands out identifiers.
struct IdentifierCounter {
    int next = 0;
    int take() { return next++; }
};

/// An ordered list whose elements keep their addresses. A position of -1 means the last element, or behind it
/// when inserting.
template <class T>
class OwningList {
public:
    [[nodiscard]] int count() const { return static_cast<int>(items_.size()); }
    [[nodiscard]] bool isEmpty() const { return items_.empty(); }

    /// Null outside the list.
    [[nodiscard]] T* at(int position) const {
        position = position == -1 ? count() - 1 : position;
        return position >= 0 && position < count() ? items_[position].get() : nullptr;
    }

    /// -1 for an element of another list.
    [[nodiscard]] int indexOf(const T* item) const {
        const auto found = std::ranges::find(items_, item, &std::unique_ptr<T>::get);
        return found == items_.end() ? -1 : static_cast<int>(found - items_.begin());
    }

    template <class Predicate>
    [[nodiscard]] T* find(Predicate matches) const {
        const auto found = std::ranges::find_if(items_, [&](const auto& item) { return matches(*item); });
        return found == items_.end() ? nullptr : found->get();
    }

    /// False when either position lies outside the list.
    bool move(int from, int to) {
        if (from < 0 || to < 0 || from >= count() || to >= count())
            return false;
        return insertAt(to, release(from));
    }

    struct Iterator {
        typename std::vector<std::unique_ptr<T>>::const_iterator place;

        T& operator*() const { return **place; }
        void operator++() { ++place; }
        bool operator==(const Iterator&) const = default;
    };
    [[nodiscard]] Iterator begin() const { return {items_.begin()}; }
    [[nodiscard]] Iterator end() const { return {items_.end()}; }

protected:
    /// False for a position outside 0 to `count`.
    bool insertAt(int position, std::unique_ptr<T> item) {
        position = position == -1 ? count() : position;
        if (position < 0 || position > count())
            return false;
        items_.insert(items_.begin() + position, std::move(item));
        return true;
    }

    /// Appends a new element.
    template <class... Arguments>
    T& add(Arguments&&... arguments) {
        return *items_.emplace_back(std::make_unique<T>(std::forward<Arguments>(arguments)...));
    }

    /// Takes an element out; null outside the list.
    std::unique_ptr<T> release(int position) {
        position = position == -1 ? count() - 1 : position;
        if (!at(position) || position < 0)
            return nullptr;
        std::unique_ptr<T> item = std::move(items_[position]);
        items_.erase(items_.begin() + position);
        return item;
    }

    template <class Predicate>
    void eraseIf(Predicate goes) {
        for (int position = count() - 1; position >= 0; --position)
            if (goes(*items_[position]))
                release(position);
    }

    void clear() { items_.clear(); }

private:
    std::vector<std::unique_ptr<T>> items_;
};

}  // namespace morvalen

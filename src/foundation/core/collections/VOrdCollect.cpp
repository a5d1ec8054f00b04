// The ordered list.
#include "foundation/core/collections/VOrdCollect.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace morvalen {
namespace {

// Keeps a list packed in the first `count_` slots, with null in the rest. Inserting and removing
// rotate part of that range, so no gap opens and the order of the others holds. Sorting has a
// quick path for lists without ties and an exchange sort for the others.
template <class Before>
void exchangeSort(std::span<VObject*> elements, Before before) {
    for (std::size_t i = 0; i + 1 < elements.size(); ++i) {
        for (std::size_t j = i + 1; j < elements.size(); ++j) {
            if (before(elements[j], elements[i]))
                std::swap(elements[i], elements[j]);
        }
    }
}

/// Without ties there is only one sorted order, and a quick way to it. False, and no change, with ties.
template <class Before>
bool sortIfDistinct(std::span<VObject*> elements, Before before) {
    // Sorting a copy leaves the original order for the exchange sort if ties turn up.
    std::vector sorted(elements.begin(), elements.end());
    std::ranges::stable_sort(sorted, before);
    // In sorted order, a neighbour that does not come strictly before the next one is tied with
    // it.
    if (std::ranges::adjacent_find(sorted, std::not_fn(before)) != sorted.end())
        return false;
    std::ranges::copy(sorted, elements.begin());
    return true;
}

}  // namespace

void VOrdCollect::insertAt(int index, VObject* element) {
    const int last = count_;
    VOrdCollect::add(element);
    // An unchanged count means that `add` failed, and rotating would then disturb the list.
    if (count_ > last && index >= 0 && index < last) {
        const auto slots = array_.slots().begin();
        // X put at 1 in A, B, C is first appended, then rotated to give A, X, B, C.
        std::rotate(slots + index, slots + last, slots + count_);
    }
}

VObject* VOrdCollect::removeAt(int index) {
    if (index < 0 || index >= count_)
        return nullptr;
    const auto slots = array_.slots().begin();
    std::rotate(slots + index, slots + index + 1, slots + count_);
    // The rotation has brought the element to the last used slot, which must become null as the
    // count drops.
    return std::exchange(slots[--count_], nullptr);
}

VObject* VOrdCollect::replaceAt(int index, VObject* element) {
    if (index < 0 || index >= count_)
        return nullptr;
    return std::exchange(array_.slots().begin()[index], element);
}

void VOrdCollect::setCapacity(int capacity) {
    array_.setCapacity(std::max(capacity, count_));
}

void VOrdCollect::sort(bool ascending, const Comparison& comparison) {
    constexpr int fewElements = 32;
    const auto before = [&](const VObject* a, const VObject* b) {
        // The arguments are swapped, so a positive order means that `b` is the greater and `a`
        // goes first when ascending.
        const int order = comparison ? comparison(*b, *a) : b->compare(*a);
        return ascending ? order > 0 : order < 0;
    };
    const std::span elements = array_.slots().first(static_cast<std::size_t>(count_));
    // Above 32 elements the quick way is tried first; ties send the list to the slower sort, whose
    // order of equals must be kept.
    if (count_ <= fewElements || !sortIfDistinct(elements, before))
        exchangeSort(elements, before);
}

bool VOrdCollect::isEqual(const VObject& other) const {
    const auto* list = dynamic_cast<const VOrdCollect*>(&other);
    return list && array_.isEqual(list->array_);
}

}  // namespace morvalen

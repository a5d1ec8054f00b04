#include "foundation/ui/menu/VAccelerator.h"

#include <algorithm>

namespace morvalen {

bool AcceleratorSet::add(KeyCode key, std::function<void()> action) {
    if (key == Key::None || std::ranges::find(entries_, key, &VAccelerator::key) != entries_.end())
        return false;
    entries_.push_back({key, std::move(action)});
    return true;
}

void AcceleratorSet::remove(KeyCode key) {
    std::erase_if(entries_, [key](const VAccelerator& entry) { return entry.key == key; });
}

bool AcceleratorSet::invoke(KeyCode key) const {
    const auto found = std::ranges::find(entries_, key, &VAccelerator::key);
    if (found == entries_.end())
        return false;
    if (const std::function<void()> action = found->action)
        action();
    return true;
}

}  // namespace morvalen

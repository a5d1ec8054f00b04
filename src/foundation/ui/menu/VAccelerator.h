// Keyboard shortcuts.
#pragma once

#include <functional>
#include <vector>

#include "foundation/ui/window/Keys.h"

namespace morvalen {

struct VAccelerator {
    KeyCode key = Key::None;
    std::function<void()> action;
};

class AcceleratorSet {
public:
    /// False for key 0 and for a key that is taken.
    bool add(KeyCode key, std::function<void()> action);
    void remove(KeyCode key);
    [[nodiscard]] bool isEmpty() const { return entries_.empty(); }

    /// False when the key has no accelerator. The action may destroy the set.
    bool invoke(KeyCode key) const;

private:
    std::vector<VAccelerator> entries_;
};

}  // namespace morvalen

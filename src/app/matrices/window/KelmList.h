// Windows in slots that keep their places: a closed window leaves its slot empty for the next one.
#pragma once

#include <vector>

#include "foundation/ui/window/VWindow.h"

namespace morvalen {

template <class Window>
class KelmList {
public:
    /// Into the first empty slot, else a new one at the end. Answers the slot.
    int add(Window& window) {
        for (std::size_t slot = 0; slot < slots_.size(); ++slot)
            if (!slots_[slot]) {
                slots_[slot] = &window;
                return static_cast<int>(slot);
            }
        slots_.emplace_back(&window);
        return static_cast<int>(slots_.size()) - 1;
    }
    /// Empties the slot of exactly this window; another window changes nothing.
    void remove(const Window& window) {
        for (WindowPointer<Window>& slot : slots_)
            if (slot.get() == &window)
                slot = nullptr;
    }
    /// The next window after the cursor, which moves to it; null, with the cursor kept, when there is none.
    Window* next() {
        for (int slot = cursor_ + 1; slot < static_cast<int>(slots_.size()); ++slot)
            if (Window* window = slots_[slot]) {
                cursor_ = slot;
                return window;
            }
        return nullptr;
    }
    void rewind() { cursor_ = -1; }
    /// The windows that are open.
    [[nodiscard]] int count() const {
        int open = 0;
        for (const WindowPointer<Window>& slot : slots_)
            open += slot ? 1 : 0;
        return open;
    }
    /// In slot order.
    [[nodiscard]] std::vector<Window*> windows() const {
        std::vector<Window*> open;
        for (const WindowPointer<Window>& slot : slots_)
            if (slot)
                open.push_back(slot.get());
        return open;
    }
    [[nodiscard]] int slotOf(const Window& window) const {
        for (std::size_t slot = 0; slot < slots_.size(); ++slot)
            if (slots_[slot].get() == &window)
                return static_cast<int>(slot);
        return -1;
    }

private:
    std::vector<WindowPointer<Window>> slots_;
    int cursor_ = -1;
};

}  // namespace morvalen

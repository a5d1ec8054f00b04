// Counts what Qt repaints of each window while it lives:
//
//     test::Repaints repaints;
//     document.activate();
//     user.settle();
//     EXPECT_EQ(repaints.ofContents(document), 0);
#pragma once

#include <map>
#include <memory>

#include "foundation/ui/window/VWindow.h"

namespace morvalen::test {

class Repaints {
public:
    Repaints();
    ~Repaints();
    Repaints(const Repaints&) = delete;
    Repaints& operator=(const Repaints&) = delete;

    /// Paint events of the window's client area, its children's apart.
    [[nodiscard]] int ofContents(const VWindow& window) const;
    /// Pixels painted of the window's widgets outside its client area: frame, caption and bars.
    [[nodiscard]] long framePixels(const VWindow& window) const;

private:
    struct Filter;
    std::unique_ptr<Filter> filter_;
};

}  // namespace morvalen::test

#include "splash/ProgramIcon.h"

namespace morvalen {

// A price line in the shape of an M.
VIcon programIcon() {
    using namespace art;
    return {32,
            {box(1, 1, 30, 30, 6.5).fill(Accent),
             path("M6.5 24 L11.5 12 L16.5 20 L23.5 8.5 L26 24").stroke(Paper, 2.8),
             circle(23.5, 8.5, 3).fill(Amber)}};
}

}  // namespace morvalen

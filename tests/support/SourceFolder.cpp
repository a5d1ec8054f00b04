// Apart from the rest, since it is the one file that differs between two checkouts.
#include "platform/Path.h"
#include "support/World.h"

namespace morvalen::test {

std::string sourceFolder() {
    return path::fromNative(MORVALEN_SOURCE_FOLDER);
}

}  // namespace morvalen::test

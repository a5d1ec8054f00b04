// A world in a folder of its own, so that a fuzz target can tell when an input made the program write beside
// the user's folders: through "..", or a link that leads out of them.
#pragma once

#include <string>

namespace morvalen::test {

class Confinement {
public:
    /// Before the world is made: the system's temporary folder becomes a fresh one, which holds only it.
    Confinement();
    Confinement(const Confinement&) = delete;
    /// Removes the folder, once the world has gone from it.
    ~Confinement();

    /// Ends the program when anything but the world has appeared in that folder.
    void check() const;

private:
    std::string parent_;
};

}  // namespace morvalen::test

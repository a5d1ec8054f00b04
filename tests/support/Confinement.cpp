/*
 * Points TMPDIR at a fresh private folder, so that the one entry expected there is the folder that
 * World makes, known by its name prefix.
 */
#include "support/Confinement.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/Environment.h"
#include "platform/File.h"
#include "platform/Path.h"

namespace morvalen::test {

Confinement::Confinement() : parent_(files::createPrivateFolder(systemTemporaryFolder(), "confined-")) {
    if (parent_.empty() || setenv("TMPDIR", path::toNative(parent_).c_str(), 1) != 0)
        std::abort();
}

Confinement::~Confinement() {
    std::error_code ignored;
    // Plain remove takes only an empty folder, so one that still holds something stays; the error
    // code keeps that from throwing out of the destructor.
    std::filesystem::remove(path::toNative(parent_), ignored);
}

void Confinement::check() const {
    for (const auto& entry : std::filesystem::directory_iterator(path::toNative(parent_))) {
        if (!entry.path().filename().native().starts_with("morvalen-test-")) {
            std::fprintf(stderr, "written outside the world: %s\n", entry.path().c_str());
            std::abort();
        }
    }
}

}  // namespace morvalen::test

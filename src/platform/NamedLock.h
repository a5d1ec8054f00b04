// A lock that the user's programs share by name. The system releases it when its holder dies.
#pragma once

#include "platform/File.h"

namespace morvalen {

class NamedLock {
public:
    explicit NamedLock(std::string_view name) : name_(name) {}

    /// False when another program, or another object in this one, holds the lock.
    [[nodiscard]] bool tryLock();
    /// Waits for the lock; false only when there is no folder to keep it in.
    [[nodiscard]] bool lock();
    void unlock() { file_.close(); }

    [[nodiscard]] bool ownsLock() const { return file_.isOpen(); }

    /// Whether somebody holds the lock of that name.
    [[nodiscard]] static bool isHeld(std::string_view name);

private:
    [[nodiscard]] File open() const;

    std::string name_;
    File file_;
};

}  // namespace morvalen

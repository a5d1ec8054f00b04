// The table of the class records in use.
#pragma once

#include <mutex>
#include <vector>

#include "foundation/core/VObject.h"

namespace morvalen {

/// A record enters itself when it is first asked for, and leaves when its library is unloaded.
class VClassTable : public VGlobal {
public:
    V_CLASS(VClassTable, VGlobal);

    static VClassTable& instance();

    void add(const VClassInfo& record);
    void remove(const VClassInfo& record);
    [[nodiscard]] bool contains(const VClassInfo& record) const;

private:
    VClassTable() = default;

    mutable std::mutex mutex_;
    std::vector<const VClassInfo*> records_;
};

}  // namespace morvalen

// Keeps the stored models of parameter blocks in a database session.
#pragma once

#include "foundation/core/parameters/ModelStore.h"

namespace morvalen {

/// Is the store of all parameter blocks for as long as it lives. Make one after logging on.
class SessionModelStore : public ModelStore {
public:
    explicit SessionModelStore(int session) : session_(session), previous_(install(this)) {}
    SessionModelStore(const SessionModelStore&) = delete;
    SessionModelStore& operator=(const SessionModelStore&) = delete;
    ~SessionModelStore() override { install(previous_); }

    std::optional<std::string> readModel(int kind, std::string_view name) override;
    bool writeModel(int kind, std::string_view name, std::string_view record) override;

private:
    int session_;
    ModelStore* previous_;
};

}  // namespace morvalen

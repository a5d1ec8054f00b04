#include "database/api/SessionModelStore.h"

#include "database/api/SessionCalls.h"

namespace morvalen {

std::optional<std::string> SessionModelStore::readModel(int kind, std::string_view name) {
    std::int32_t length = 0;
    if (!KessaDBOpenModel(session_, kind, std::string(name).c_str(), &length))
        return std::nullopt;
    std::string record(static_cast<std::size_t>(length), '\0');
    if (!KessaDBReadModel(session_, record.data(), length) || record.empty())
        return std::nullopt;
    return record;
}

bool SessionModelStore::writeModel(int kind, std::string_view name, std::string_view record) {
    return KessaDBWriteModel(session_, kind, std::string(name).c_str(), record.data(),
                             static_cast<std::int32_t>(record.size()));
}

}  // namespace morvalen

// How a parameter block reaches the stored models, which the market database keeps in a layer above.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace morvalen {

class ModelStore {
public:
    virtual ~ModelStore() = default;

    /// The model's record form, or nothing when there is no such model.
    [[nodiscard]] virtual std::optional<std::string> readModel(int kind, std::string_view name) = 0;
    [[nodiscard]] virtual bool writeModel(int kind, std::string_view name, std::string_view record) = 0;

    /// Makes `store`, which may be null, the one that blocks use, and returns the one before it.
    static ModelStore* install(ModelStore* store);
    [[nodiscard]] static ModelStore* current();
};

}  // namespace morvalen

// The parameters and vectors that a model sheet has named so far.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace morvalen::sheets {

/// What an expression's series holds.
enum class ValueType { Unknown, Boolean, Real };

/// HPn is an integer, FPn a real and IPn an item.
struct ParameterSpec {
    std::string name{};
    std::string description{};
    std::string itemCode{};
    float value = 10;
    float low = 0;
    float high = 20000;
};

struct VectorSpec {
    static constexpr int unassigned = -1;

    std::string name{};
    std::string displayName{};  ///< empty for a vector that the sheet keeps to itself
    ValueType type = ValueType::Unknown;
    int number = unassigned;
};

/// Records by their upper-case names, in the order of first mention.
template <class Spec>
class SymbolTable {
public:
    [[nodiscard]] Spec* find(std::string_view name) {
        const auto found = std::ranges::find(specs_, name, &Spec::name);
        return found == specs_.end() ? nullptr : &*found;
    }
    /// The record of that name, which is added when there is none.
    Spec& mention(std::string_view name) {
        Spec* known = find(name);
        return known ? *known : specs_.emplace_back(Spec{.name = std::string(name)});
    }

    [[nodiscard]] auto begin() const { return specs_.begin(); }
    [[nodiscard]] auto end() const { return specs_.end(); }

private:
    std::vector<Spec> specs_;
};

struct Symbols {
    SymbolTable<ParameterSpec> parameters;
    SymbolTable<VectorSpec> vectors;
};

}  // namespace morvalen::sheets

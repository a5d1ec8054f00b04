// Which slot of a frame holds what, and what must be done to them before the function's first statement.
#pragma once

#include "modellang/interpreter/Storage.h"
#include "modellang/language/Tree.h"

namespace morvalen::modellang {

/// The room in a frame for the elements of an operation that several places of a block compute alike, and a
/// slot with its `KeptState`.
struct KeptValue {
    int storage = 0;
    int state = 0;
};

/// Set when the block reaches the first of the places.
enum KeptState : Truth {
    keptEmpty,
    keptFilled,
    keptPassedOver,  ///< each place computes its own elements until the block reaches the first one again
};

/// The result and the parameters come first, without gaps, so a caller needs only the signature to fill them
/// in. The result is passed like a VAR parameter. Local variables and constants follow.
class FrameLayout {
public:
    /// The symbols are those of a `FunctionTree`.
    FrameLayout(std::span<const Symbol> symbols, std::size_t parameterCount);

    [[nodiscard]] int slotOf(const VariableId& variable) const {
        return firstSlots_[static_cast<std::size_t>(variable.symbol)] + variable.member.value_or(0);
    }

    [[nodiscard]] int addConstant(Slot value);
    [[nodiscard]] KeptValue addKeptValue(Type vectorType);

    /// Notes that the function may write to these slots' storage.
    void markWritten(int firstSlot, int count);

    [[nodiscard]] std::span<const Slot> initialSlots() const { return initialSlots_; }

    /// Makes the parameters that are passed by value behave as copies, and gives the local variables and,
    /// with `resetResult`, the result their first values.
    void prepare(Slot* slots, Storage& storage, bool resetResult) const;
    void resetResult(Slot* slots, const Storage& storage) const;

private:
    /// An argument that is passed by value, yet arrives as the caller's own storage.
    struct Input {
        Part part;
        bool isWritten = false;
    };

    [[nodiscard]] bool canChange(const Input& input, const Slot* slots, const Storage& storage) const;

    std::vector<int> firstSlots_;
    std::vector<Slot> initialSlots_;
    std::vector<Input> inputs_;
    std::vector<Part> outputs_;  ///< the result and the VAR parameters
    std::vector<Part> result_;
    std::vector<Part> locals_;  ///< those that need storage
    std::vector<Part> kept_;    ///< written before they are read, so they need no first value
};

}  // namespace morvalen::modellang

/*
 * Numbers the slots of a function's symbols, constants and kept values, and sorts the parts that
 * need work before the first statement into inputs, outputs, locals and kept values. The
 * constructor and the add functions append to one list of initial slots, so a slot's number is its
 * place in that list. At each call, prepare works on the frame's slots from these lists alone,
 * after markWritten has noted which inputs the function writes to.
 */
#include "modellang/interpreter/FrameLayout.h"

#include <algorithm>

namespace morvalen::modellang {
namespace {

Slot initialSlot(Type type) {
    return withScalarType(type, []<class T>(T) { return Slot::holding(undefined<T>); });
}

}  // namespace

FrameLayout::FrameLayout(std::span<const Symbol> symbols, std::size_t parameterCount)
    : result_(partsOf(symbols[resultSymbol].type)) {
    for (std::size_t i = 0; i < symbols.size(); ++i) {
        firstSlots_.push_back(static_cast<int>(initialSlots_.size()));
        for (const Part& part : partsOf(symbols[i].type, firstSlots_.back())) {
            initialSlots_.push_back(initialSlot(part.type));
            // A scalar passed by value needs no entry, as its slot is already a copy. Symbol 0 is
            // the result, so with two parameters symbols 1 and 2 are inputs and later ones are
            // locals.
            if (symbols[i].isVar)
                outputs_.push_back(part);
            else if (isScalar(part.type))
                continue;
            else if (i <= parameterCount)
                inputs_.push_back({part});
            else
                locals_.push_back(part);
        }
    }
}

int FrameLayout::addConstant(Slot value) {
    initialSlots_.push_back(value);
    return static_cast<int>(initialSlots_.size()) - 1;
}

KeptValue FrameLayout::addKeptValue(Type vectorType) {
    const int storage = static_cast<int>(initialSlots_.size());
    initialSlots_.emplace_back();
    kept_.push_back({storage, vectorType});
    return {storage, addConstant(Slot::holding(Truth{keptEmpty}))};
}

void FrameLayout::markWritten(int firstSlot, int count) {
    // The range is half open: first slot 4 and count 2 mark slots 4 and 5. Earlier marks stay.
    for (Input& input : inputs_)
        input.isWritten |= input.part.slot >= firstSlot && input.part.slot < firstSlot + count;
}

void FrameLayout::prepare(Slot* slots, Storage& storage, bool resetResult) const {
    // Inputs must be copied before the result is reset: in x := f(x) both may share storage, and
    // the reset would wipe the argument.
    for (const Input& input : inputs_) {
        if (canChange(input, slots, storage))
            slots[input.part.slot] = storage.duplicate(input.part, slots[input.part.slot]);
    }
    if (resetResult)
        this->resetResult(slots, storage);
    for (const Part& part : locals_) {
        slots[part.slot] = storage.create(part);
        storage.reset(part.type, slots[part.slot]);
    }
    for (const Part& part : kept_)
        slots[part.slot] = storage.create(part);
}

void FrameLayout::resetResult(Slot* slots, const Storage& storage) const {
    for (const Part& part : result_)
        storage.reset(part.type, slots[part.slot]);
}

// A function reaches its caller's storage through its own parameters only. An input that it can write to
// neither directly nor through an output needs no copy.
bool FrameLayout::canChange(const Input& input, const Slot* slots, const Storage& storage) const {
    return input.isWritten || std::ranges::any_of(outputs_, [&](const Part& output) {
               return storage.mayOverlap(input.part, slots[input.part.slot], output, slots[output.slot]);
           });
}

}  // namespace morvalen::modellang

// The argument list of one run of a model function, made from the "Parameters" of a specification.
#pragma once

#include <deque>
#include <functional>
#include <map>

#include "app/host/lists/Portfolio.h"
#include "app/indicators/prices/PriceOperator.h"

namespace morvalen::indicators {

/// Thrown to end a build or a run; the text is for the user, and may be empty.
struct ModelFailure {
    std::string text{};
};

/// A series that the function reads or writes.
struct ModelVector {
    std::string name;
    AnyVector vector;
};

/// By the parameter's index and, for an instrument or one of its columns, the `PriceField`.
using ModelVectors = std::map<std::pair<int, int>, ModelVector>;

/// Whether a value of the type is a pointer to a buffer of the list's.
[[nodiscard]] bool pointsToBuffer(int type);

class ModelArguments {
public:
    /// Answers an instrument's price operator, or throws.
    using PriceSource = std::function<const Operator&(const std::string& code)>;

    /// Sets up the series in `vectors` along `dates`. Throws `ModelFailure`.
    ModelArguments(const ParameterBlock& parameters, const TimeVec& dates, const PriceSource& pricesOf,
                   ModelVectors& vectors, AppContext& context);
    /// The same list over buffers of its own: `vectors` gets a copy of `other`'s, whose values it then holds.
    /// It reads nothing but `other`, so any thread may make it; `other` has not run yet.
    ModelArguments(const ModelArguments& other, const ParameterBlock& parameters, ModelVectors& vectors);
    ModelArguments(const ModelArguments&) = delete;

    [[nodiscard]] std::span<FXParValue> values() { return values_; }

    /// The lists that the function changed, as long as the engine's results live.
    [[nodiscard]] std::vector<Portfolio> changedLists() const;

private:
    /// One block "Pn".
    struct Slot {
        int index = 0;
        bool isInput = false;
        const ParameterBlock::Node* value = nullptr;

        [[nodiscard]] std::string text() const {
            return std::string(value ? value->asText().value_or("") : "");
        }
    };

    struct ListArgument {
        Slot slot;
        Portfolio list;
        std::vector<std::string> codes;
        std::vector<char*> pointers;
    };

    FXParValue readValue(int index);
    FXParValue makeValue(int type, const Slot& slot);
    /// `part` counts the vectors of one parameter.
    template <class Vec>
    Vec& makeVector(const Slot& slot, int column = 0, int part = 0);
    std::int32_t* makeIntegerVector(const Slot& slot);
    float* makeRealVector(const Slot& slot);
    /// Undefined all through when the slot names no instrument.
    float* makePriceColumn(const Slot& slot, int column, int part);
    char* makeText(const Slot& slot);
    FXInstrument* makeInstrument(const Slot& slot);
    char** makeList(const Slot& slot);
    [[nodiscard]] std::string nameOf(const Slot& slot, int column, int part) const;

    const ParameterBlock& parameters_;
    const TimeVec& dates_;
    const PriceSource& pricesOf_;
    ModelVectors& vectors_;
    AppContext& context_;

    std::vector<FXParValue> values_;
    // What the values point to.
    std::deque<std::string> texts_;
    std::deque<FXInstrument> instruments_;
    std::deque<ListArgument> lists_;
};

}  // namespace morvalen::indicators

// The value list that one worker runs a model function with, and the outputs it puts back before each run.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "app/indicators/models/ModelArguments.h"

namespace morvalen {

/// Made on the thread of the windows, or copied from such a list on any thread, then used by one worker only.
/// Every vector is its own, so the run may write the outputs and the signal scan may change the inputs' last
/// bar.
class WorkerValues {
public:
    /// `kinds` is the function's parameter list. Throws `indicators::ModelFailure`.
    WorkerValues(const ParameterBlock& parameters, const TimeVec& dates,
                 const indicators::ModelArguments::PriceSource& pricesOf, AppContext& context,
                 std::span<const FXParameterInfo> kinds);
    /// Another worker's list of the same values, over buffers of its own. Any thread may make it, before this
    /// one has run.
    [[nodiscard]] std::unique_ptr<WorkerValues> copy() const;
    WorkerValues(const WorkerValues&) = delete;
    WorkerValues& operator=(const WorkerValues&) = delete;

    [[nodiscard]] std::span<FXParValue> values() { return arguments_->values(); }
    [[nodiscard]] int bars() const { return bars_; }

    /// Gives the results and VAR parameters the values that they had when the list was made.
    void resetOutputs();

    /// The buffer behind a boolean vector; null for another type.
    [[nodiscard]] std::uint8_t* booleans(int position);

    /// The price series that a run reads, as the signal scan sets their last bar: per entry and `PriceField`.
    struct PriceInput {
        float* values = nullptr;
        int field = 0;
        bool ofMainObject = true;
    };
    [[nodiscard]] const std::vector<PriceInput>& priceInputs() const { return priceInputs_; }

private:
    struct SavedBuffer {
        std::vector<std::uint8_t> bytes;  ///< its contents, or with `repeated` the one element of them all
        bool repeated = false;
    };
    struct Saved {
        int position = 0;
        FXParValue value{};
        std::vector<SavedBuffer> buffers;
    };

    WorkerValues(const WorkerValues& other, const ParameterBlock& parameters);
    void save(int position);
    void findPriceInputs();

    ParameterBlock parameters_;
    indicators::ModelVectors vectors_;
    std::unique_ptr<indicators::ModelArguments> arguments_;
    std::vector<Saved> saved_;
    std::vector<PriceInput> priceInputs_;
    int bars_ = 0;
};

}  // namespace morvalen

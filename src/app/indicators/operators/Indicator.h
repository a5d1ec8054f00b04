// The one mechanism behind every operator that computes series from other series. An indicator is a row in
// a table and a function:
//
//     KernelStatus momentum(Computation& c) {
//         return momentumKernel(c.input(0), c.valid, c.settings().intOr("DT", 10), c.output());
//     }
//     const RegisterIndicators registration{{.name = "MOM", .compute = momentum}};
//
// The mechanism builds and aligns the inputs, fills their gaps, sizes the outputs and clears what the
// function gave no value. A recompute takes the same path, so it gives what a fresh build gives.
#pragma once

#include <initializer_list>

#include "app/indicators/kernels/Kernel.h"
#include "app/indicators/operators/OperatorBag.h"

namespace morvalen::indicators {

class Computation;

struct Indicator {
    using Names = std::vector<std::string_view>;

    std::string_view name{};
    int inputs = 1;
    int optionalInputs = 0;  ///< how many of the last inputs may be missing
    /// The type of every input; nothing admits any.
    std::optional<VectorType> inputType = VectorType::Float;
    Names outputs{"r"};
    Names boolOutputs{};
    Names indexOutputs{};
    /// The settings that `compute` compares with case: see `TextsWithCase`.
    TextsWithCase textsWithCase{};
    bool fillsGaps = true;
    bool recomputes = true;
    /// May rewrite the parameters before the inputs are built; false refuses them.
    bool (*prepare)(ParameterBlock& parameters) = nullptr;
    /// After Ok the outputs are cleared before `valid.first`, after anything else all through. The operator
    /// is built either way.
    KernelStatus (*compute)(Computation&) = nullptr;
};

/// Enters indicators in the catalogue.
struct RegisterIndicators {
    RegisterIndicators(std::initializer_list<Indicator> indicators);
};

/// Derive from it only to give an indicator further operations, and enter that class by `RegisterOperator`.
class IndicatorOperator : public Operator {
public:
    /// `indicator` must outlive the operator.
    IndicatorOperator(const Indicator& indicator, OperatorBag& bag, const ParameterBlock& parameters);

    bool recompute() override;

protected:
    [[nodiscard]] const ParameterBlock& settings() const { return settings_; }

private:
    friend class Computation;

    [[nodiscard]] bool takeInputs(OperatorBag& bag);
    /// False when the indicator rejected its data.
    bool compute();
    void clearOutputsBefore(int end);

    const Indicator& indicator_;
    ParameterBlock settings_;
    std::vector<VectorEntry> inputs_;
    std::vector<FloatVec*> floatOutputs_;
    std::vector<BoolVec*> boolOutputs_;
    std::vector<IndexVec*> indexOutputs_;
};

/// What an indicator's function works on. All series have one length, at least 1, and are numbered from 0 in
/// the order of the indicator's row. The outputs start out undefined.
class Computation {
public:
    explicit Computation(IndicatorOperator& owner) : valid{0, owner.dates().lastIndex()}, owner_(owner) {}

    /// The "OprPB" block, without the inputs.
    [[nodiscard]] const ParameterBlock& settings() const { return owner_.settings_; }
    [[nodiscard]] const TimeVec& dates() const { return owner_.dates(); }

    [[nodiscard]] std::size_t inputCount() const { return owner_.inputs_.size(); }
    /// A copy, which the function may change.
    [[nodiscard]] std::span<float> input(std::size_t number) const {
        return std::get<FloatVec>(owner_.inputs_[number].vector);
    }
    [[nodiscard]] std::span<const std::uint8_t> boolInput(std::size_t number) const {
        return std::get<BoolVec>(owner_.inputs_[number].vector);
    }

    [[nodiscard]] std::span<float> output(std::size_t number = 0) const {
        return *owner_.floatOutputs_[number];
    }
    [[nodiscard]] std::span<std::uint8_t> boolOutput(std::size_t number = 0) const {
        return *owner_.boolOutputs_[number];
    }
    [[nodiscard]] std::span<std::int32_t> indexOutput(std::size_t number = 0) const {
        return *owner_.indexOutputs_[number];
    }

    /// What `fillsGaps` does, for a function that must first see its inputs as they are.
    void fillInputGaps();

    /// Makes the build fail, where a refusal would only leave the outputs undefined.
    void reject() { isRejected_ = true; }
    [[nodiscard]] bool isRejected() const { return isRejected_; }

    /// The bars on which all inputs have values.
    Span valid;

private:
    IndicatorOperator& owner_;
    bool isRejected_ = false;
};

/// The function of an arithmetic indicator: combines two inputs bar by bar, or one input with "Param #1".
template <class Combine>
KernelStatus combineInputs(Computation& c, Combine combine) {
    const auto ifDefined = [&](float a, float b) {
        return isDefined(a) && isDefined(b) ? combine(a, b) : undefinedFloat;
    };
    if (c.inputCount() == 2) {
        std::ranges::transform(c.input(0), c.input(1), c.output().begin(), ifDefined);
    } else {
        const float operand = c.settings().floatOr("Param #1", 10);
        std::ranges::transform(c.input(0), c.output().begin(),
                               [&](float a) { return ifDefined(a, operand); });
    }
    return KernelStatus::Ok;
}

}  // namespace morvalen::indicators

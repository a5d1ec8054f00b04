// The one mechanism behind every operator that computes series from other series.
#include "app/indicators/operators/Indicator.h"

namespace morvalen::indicators {

RegisterIndicators::RegisterIndicators(std::initializer_list<Indicator> indicators) {
    for (const Indicator& indicator : indicators) {
        // The closure holds its own copy of the row, because the initializer list's array does not
        // outlive the registration. The operators refer to that copy.
        registerOperator(
            indicator.name,
            [indicator](OperatorBag& bag, const ParameterBlock& parameters) {
                return std::make_shared<IndicatorOperator>(indicator, bag, parameters);
            },
            indicator.textsWithCase);
    }
}

IndicatorOperator::IndicatorOperator(const Indicator& indicator, OperatorBag& bag,
                                     const ParameterBlock& parameters)
    : indicator_(indicator), settings_(parameters) {
    // `prepare` works on the operator's own copy of the parameters, and comes first so that its
    // changes reach the parsing of the inputs.
    if ((indicator_.prepare && !indicator_.prepare(settings_)) || !takeInputs(bag))
        return;

    for (const std::string_view name : indicator_.outputs)
        floatOutputs_.push_back(&addOutput<FloatVec>(name));
    for (const std::string_view name : indicator_.boolOutputs)
        boolOutputs_.push_back(&addOutput<BoolVec>(name));
    for (const std::string_view name : indicator_.indexOutputs)
        indexOutputs_.push_back(&addOutput<IndexVec>(name));

    axis() = inputs_.front().source->timeAxis();
    setStatus(compute() ? ready : notComputed);
}

bool IndicatorOperator::takeInputs(OperatorBag& bag) {
    auto inputs = parseInputs(bag, settings_, indicator_.inputs);
    // With 3 inputs of which 1 is optional, 2 are enough.
    if (!inputs || std::ssize(*inputs) < indicator_.inputs - indicator_.optionalInputs)
        return false;
    inputs_ = std::move(*inputs);
    // Removed only after parsing, which needs them; `settings()` then shows the function no
    // inputs.
    for (int number = 1; number <= indicator_.inputs; ++number)
        settings_.remove(inputKey(number));
    return std::ranges::all_of(inputs_, [&](const VectorEntry& input) {
        return !indicator_.inputType || input.is(*indicator_.inputType);
    });
}

bool IndicatorOperator::recompute() {
    if (!isReady() || !indicator_.recomputes)
        return false;

    bool changed = false;
    for (auto input = inputs_.begin(); input != inputs_.end(); ++input) {
        // The columns of one price operator are often all the inputs, and one reload serves them.
        const auto hasSameSource = [&](const VectorEntry& other) { return other.source == input->source; };
        // Looks only at the inputs before this one, so the first input of each source does the
        // reload.
        if (std::none_of(inputs_.begin(), input, hasSameSource))
            changed |= input->source->recompute();
    }

    axis() = inputs_.front().source->timeAxis();
    // Aligning anew also replaces values that the last computation filled or changed. An input
    // that its source cannot align is reset to the new length.
    for (VectorEntry& input : inputs_) {
        if (!input.source->alignOutput(input.name, dates(), input.vector))
            std::visit([&](auto& vector) { vector.reset(dates().length()); }, input.vector);
    }
    // The answer is dropped, so a rejection here does not alter the status that the build set.
    compute();
    return changed;
}

bool IndicatorOperator::compute() {
    const int length = dates().length();
    // Gives each output its length and clears it before the function gets spans over it.
    clearOutputsBefore(length);
    if (length == 0)
        return false;

    Computation computation(*this);
    if (indicator_.fillsGaps)
        computation.fillInputGaps();
    const bool hasResult = indicator_.compute(computation) == KernelStatus::Ok;
    // If `valid.first` is 9, bars 0 to 8 become undefined, whatever the function wrote there. The
    // clamp keeps a start beyond the end from writing past the outputs.
    clearOutputsBefore(hasResult ? std::clamp(computation.valid.first, 0, length) : length);
    return !computation.isRejected();
}

void IndicatorOperator::clearOutputsBefore(int end) {
    const auto clear = [&]<class Vec>(const std::vector<Vec*>& outputs) {
        for (Vec* output : outputs) {
            output->resize(dates().length());
            std::fill_n(output->begin(), end, Vec::undefined);
        }
    };
    clear(floatOutputs_);
    clear(boolOutputs_);
    clear(indexOutputs_);
}

void Computation::fillInputGaps() {
    // The one `valid` passes through each call, so it narrows to the bars that all the float
    // inputs share. Inputs of other types are left alone.
    for (VectorEntry& input : owner_.inputs_) {
        if (auto* series = std::get_if<FloatVec>(&input.vector))
            fillGaps(*series, valid);
    }
}

}  // namespace morvalen::indicators

// A chart's hold on an operator, and on one of the operator's series.
#pragma once

#include <string>
#include <utility>

#include "app/indicators/operators/OperatorBag.h"

namespace morvalen {

/// Gives the operator back to the bag at the end, so that a closed chart frees its data.
class OperatorUse {
public:
    /// Empty when there is no specification, or the bag cannot build it.
    OperatorUse(OperatorBag& bag, const ParameterBlock* spec)
        : bag_(bag),
          operator_(spec ? bag.create(*spec) : nullptr),
          refreshCounter_(operator_ ? operator_->refreshStamp() : 0) {}
    OperatorUse(const OperatorUse&) = default;
    OperatorUse& operator=(const OperatorUse&) = delete;
    ~OperatorUse() {
        if (operator_)
            bag_.releaseOperator(operator_);
    }

    explicit operator bool() const { return operator_ != nullptr; }
    [[nodiscard]] Operator* get() const { return operator_.get(); }
    Operator* operator->() const { return operator_.get(); }

    /// This user's part in a round of refreshes.
    void refresh() { operator_->refresh(refreshCounter_); }

private:
    OperatorBag& bag_;
    OperatorRef operator_;
    int refreshCounter_;  ///< starts level with a shared operator, or the first new data would be missed
};

/// The output that a block of "OprSpec" and "vecName" names, along a chart's time axis.
template <class Vec>
class AttachedVector {
public:
    AttachedVector(OperatorBag& bag, const ParameterBlock* spec, const TimeVec& dates)
        : name_(spec ? spec->textOr("vecName") : ""),
          source_(bag, name_.empty() ? nullptr : spec->block("OprSpec")),
          attached_(source_ && align(dates)) {}

    /// False, and the values are empty, when the block, the operator or the output is missing.
    explicit operator bool() const { return attached_; }
    [[nodiscard]] const Vec& values() const { return values_; }
    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] const OperatorUse& source() const { return source_; }

    void refresh(const TimeVec& dates) {
        if (!attached_)
            return;
        source_.refresh();
        align(dates);
    }

private:
    bool align(const TimeVec& dates) {
        if constexpr (std::is_same_v<Vec, IndexVec>)
            return source_->alignIndexOutput(name_, dates, values_);
        else
            return source_->alignFloatOutput(name_, dates, values_);
    }

    std::string name_;
    OperatorUse source_;
    Vec values_;
    bool attached_;
};

}  // namespace morvalen

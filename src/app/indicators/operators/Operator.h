// One node of the indicator graph: a time axis and the named series that lie along it.
#pragma once

#include <list>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "app/indicators/operators/Specification.h"
#include "app/indicators/vectors/TimeVec.h"
#include "modellang/api/Run.h"

namespace morvalen {

/// Operators are built and shared by the `OperatorBag`, and used on one thread. Output names are compared
/// without regard to case. An output keeps its address as long as the operator lives, unless its class says
/// otherwise; a recompute changes its length and contents.
class Operator {
public:
    /// The statuses that all classes share. Some have more of their own.
    static constexpr int ready = 0;
    static constexpr int noInput = 1;
    static constexpr int notComputed = 4;

    Operator() = default;
    Operator(const Operator&) = delete;
    Operator& operator=(const Operator&) = delete;
    virtual ~Operator() = default;

    [[nodiscard]] int status() const { return status_; }
    [[nodiscard]] bool isReady() const { return status_ == ready; }

    /// The axis onto which users align the outputs.
    [[nodiscard]] virtual const TimeVec& timeAxis() const { return axis_; }
    /// The dates of the outputs' elements. Only daily prices have others than the time axis.
    [[nodiscard]] const TimeVec& dates() const { return axis_; }

    /// Null when there is no such output, and while the operator is not ready.
    [[nodiscard]] const FloatVec* floatOutput(std::string_view name) const { return output<FloatVec>(name); }
    [[nodiscard]] const BoolVec* boolOutput(std::string_view name) const { return output<BoolVec>(name); }
    [[nodiscard]] const IndexVec* indexOutput(std::string_view name) const { return output<IndexVec>(name); }
    [[nodiscard]] const LongVec* longOutput(std::string_view name) const { return output<LongVec>(name); }
    /// The type of the output, for an input that names none. Nothing for a `LongVec`, which no input reads.
    [[nodiscard]] std::optional<VectorType> outputType(std::string_view name) const;

    /// Make `out` a copy of the output along `target`, undefined on the dates that the operator lacks. False,
    /// and `out` is left alone, when there is no such output.
    bool alignFloatOutput(std::string_view name, const TimeVec& target, FloatVec& out) const;
    bool alignBoolOutput(std::string_view name, const TimeVec& target, BoolVec& out) const;
    bool alignIndexOutput(std::string_view name, const TimeVec& target, IndexVec& out) const;
    bool alignLongOutput(std::string_view name, const TimeVec& target, LongVec& out) const;
    /// The same for a vector of whatever type `out` holds. This also brings a copy up to date after a
    /// recompute, which can change any element: a centred average or a rescaled line does.
    bool alignOutput(std::string_view name, const TimeVec& target, AnyVector& out) const;

    /// For each date of `target`, the index of its element in the outputs, or -1.
    [[nodiscard]] IndexVec buildIndexMap(const TimeVec& target) const;

    /// Takes in new prices; the outputs become those of a fresh build. True when they may have changed.
    virtual bool recompute() { return false; }
    /// One user's part in a round of refreshes. Each user keeps its own `counter`, from 0, and the first to
    /// arrive in a round does the recompute for all.
    void refresh(int& counter);
    [[nodiscard]] int refreshStamp() const { return refreshStamp_; }

    /// The instrument code of a price operator; empty for the others.
    [[nodiscard]] virtual std::string_view itemName() const { return {}; }
    [[nodiscard]] virtual ForwardShift forwardShift() const { return {}; }
    /// The drawings that a model function made for one of its variables, or, without a name, for itself.
    [[nodiscard]] virtual std::span<const modellang::Graphic> variableRecord(std::string_view name) const;

protected:
    void setStatus(int status) { status_ = status; }
    [[nodiscard]] TimeVec& axis() { return axis_; }

    template <class Vec>
    Vec& addOutput(std::string_view name) {
        return std::get<Vec>(outputs_.emplace_back(Output{std::string(name), Vec()}).vector);
    }
    /// The first output of that name, of any type.
    [[nodiscard]] virtual const AnyVector* findOutput(std::string_view name) const;

private:
    struct Output {
        std::string name;
        AnyVector vector;
    };

    template <class Vec>
    [[nodiscard]] const Vec* output(std::string_view name) const {
        return isReady() ? std::get_if<Vec>(findOutput(name)) : nullptr;
    }
    template <class Vec>
    bool align(std::string_view name, const TimeVec& target, Vec& out) const;

    int status_ = noInput;
    int refreshStamp_ = 0;
    TimeVec axis_;
    std::list<Output> outputs_;
};

/// One use of an operator.
using OperatorRef = std::shared_ptr<Operator>;

}  // namespace morvalen

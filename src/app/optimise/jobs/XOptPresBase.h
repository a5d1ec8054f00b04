// A job that runs one presentation's model function for many objects: the base of the optimisation job and
// of the signal job. It binds the function once per run and keeps the price operators it has loaded.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/models/presentation/XPresentation.h"
#include "app/optimise/jobs/WorkerValues.h"
#include "modellang/api/BoundFunction.h"

namespace morvalen {

class OperatorBag;

enum class JobKind { Optimisation = 0, Signals = 1 };

/// Loaded on the thread of the windows; the workers only read it.
struct ObjectPrices {
    std::string code;
    TimeVec times;
    std::vector<std::uint32_t> timeWords;
    // Aligned onto `times`, with the gaps filled.
    std::vector<float> close;
    std::vector<float> high;
    std::vector<float> low;
    std::vector<float> volume;
};

class XOptPresBase {
public:
    XOptPresBase(JobKind kind, std::unique_ptr<XPresentation> presentation, SignalPositions signals);
    XOptPresBase(const XOptPresBase&) = delete;
    XOptPresBase& operator=(const XOptPresBase&) = delete;
    virtual ~XOptPresBase();

    [[nodiscard]] JobKind kind() const { return kind_; }
    [[nodiscard]] XPresentation& presentation() const { return *presentation_; }
    /// "name - category", at most 199 characters.
    [[nodiscard]] std::string displayName() const;

    bool chosen = false;

    /// Opens the function, compiling it if need be, and binds it. False when the job cannot run.
    bool bindFunction(AppContext& context);
    [[nodiscard]] bool isBound() const { return bound_.has_value(); }
    [[nodiscard]] const modellang::BoundFunction& function() const { return *bound_; }
    /// Whether the function may run on several threads at once.
    [[nodiscard]] bool runsInParallel() const { return !bound_ || !bound_->reachesOutsideProgram(); }

    /// Null when it cannot be loaded. With `replaceCurrent` the previous main object's operator goes; the
    /// instruments that variables name stay for the whole run.
    [[nodiscard]] const Operator* getPriceOperator(OperatorBag& bag, const std::string& code,
                                                   bool replaceCurrent);

    /// Loads the main object's prices along its own axis, the gaps filled; nothing when they cannot be had.
    [[nodiscard]] std::optional<ObjectPrices> loadObject(OperatorBag& bag, const std::string& code);
    /// A value list for one worker over `dates`, for the object `code`. Nothing when an input is missing.
    [[nodiscard]] std::unique_ptr<WorkerValues> makeValues(OperatorBag& bag, const std::string& code,
                                                           const TimeVec& dates);
    /// The surroundings of a run over `prices`.
    [[nodiscard]] modellang::RunContext runContext(const AppContext& context,
                                                   std::span<const std::uint32_t> times, int minutes) const;

    [[nodiscard]] const SignalPositions& signals() const { return signals_; }

    /// The objects of the last run that gave no result, in the order met.
    std::vector<std::string> noResultObjects;
    [[nodiscard]] int noResultCount() const { return static_cast<int>(noResultObjects.size()); }

    /// Frees what the run built.
    virtual void freeRun();

protected:
    /// The block "OprPB" of the operator that runs the function, as the last bind made it.
    ParameterBlock parameters_;

private:
    JobKind kind_;
    std::unique_ptr<XPresentation> presentation_;
    SignalPositions signals_;
    std::optional<modellang::BoundFunction> bound_;
    int handle_ = FX_NO_FUNCTION;
    std::map<std::string, OperatorRef> operators_;
    std::string currentCode_;
};

}  // namespace morvalen

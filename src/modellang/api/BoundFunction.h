// A model function that is bound once and then run any number of times, on any number of threads.
#pragma once

#include "modellang/api/Run.h"

#include <memory>
#include <optional>

namespace morvalen::modellang {

class Program;

/// A compiled function and everything it calls, as they were when it was bound. It never changes and can
/// be copied. Editing, releasing or deleting the function, and even logging out, leave it usable.
class BoundFunction {
public:
    /// Binds the function behind a handle, on the thread that makes the `FX*` calls. It never compiles: a
    /// function that is not ready gives nothing, and the record of `FXGetFunStatus`.
    [[nodiscard]] static std::optional<BoundFunction> bind(std::int32_t handle, FXError& error);

    [[nodiscard]] const std::string& libraryName() const;
    [[nodiscard]] const std::string& name() const;

    /// The result, when there is one, and the parameters: what the value list of a run must match.
    [[nodiscard]] std::span<const FXParameterInfo> parameters() const;

    /// Whether a run can reach the outside analysis program. That has one session per process, so such a
    /// function must not run on two threads at once.
    [[nodiscard]] bool reachesOutsideProgram() const;

    /// Runs the function. The result and the VAR parameters are written in place, sets excepted; the other
    /// values are only read, so runs on several threads may share their vectors.
    [[nodiscard]] RunResult run(std::span<FXParValue> values, const RunContext& context) const;

private:
    BoundFunction(std::shared_ptr<const Program> program, std::int32_t language);

    [[nodiscard]] std::optional<FXError> findFault(std::span<const FXParValue> values,
                                                   const RunContext& context) const;

    std::shared_ptr<const Program> program_;
    std::vector<FXParameterInfo> parameters_;
    std::int32_t language_;
};

}  // namespace morvalen::modellang

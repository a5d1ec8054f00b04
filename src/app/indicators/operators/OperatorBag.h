// Builds operators from specifications, and shares one operator between equal specifications.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/indicators/operators/Operator.h"

namespace morvalen {

class AppContext;

/// The application has one bag, and whoever shows indicators is handed it. Operators may outlive the bag,
/// but must not be recomputed after the context is gone.
class OperatorBag {
public:
    enum class Result { Ok, NoName, NoParameters, UnknownName, NotBuilt };

    explicit OperatorBag(AppContext& context) : context_(context) {}
    OperatorBag(const OperatorBag&) = delete;
    OperatorBag& operator=(const OperatorBag&) = delete;

    [[nodiscard]] AppContext& context() const { return context_; }

    /// `spec` holds "OprName" and "OprPB". On failure `out` is null, and some classes leave a reason in the
    /// context's `chartErrorText`.
    Result create(const ParameterBlock& spec, OperatorRef& out);
    /// Null on failure.
    [[nodiscard]] OperatorRef create(const ParameterBlock& spec);

    /// Gives back a use and purges. An operator whose use is merely dropped stays until the next purge.
    void releaseOperator(OperatorRef& used);
    /// Deletes the operators that nobody uses. With `detach` the bag also lets go of the others: they die
    /// with their last user, and later requests build new ones.
    void purge(bool detach = false);

    [[nodiscard]] int count() const { return static_cast<int>(operators_.size()); }

private:
    AppContext& context_;
    std::unordered_map<std::string, OperatorRef> operators_;
};

/// One input of an operator.
struct VectorEntry {
    OperatorRef source;
    std::string name;
    AnyVector vector;  ///< the source's output, aligned onto the time axis of the first input

    [[nodiscard]] bool is(VectorType type) const { return vector.index() == static_cast<std::size_t>(type); }
};

/// Builds and aligns the inputs "VecSpec #1" onwards, at most `count`, until one is missing. Nothing when one
/// of them is faulty, or when the first is missing or has no dates.
[[nodiscard]] std::optional<std::vector<VectorEntry>> parseInputs(OperatorBag& bag,
                                                                  const ParameterBlock& parameters,
                                                                  int count);

/// Builds an operator from its "OprPB" block. One that is not ready afterwards is discarded.
using OperatorFactory = std::function<OperatorRef(OperatorBag& bag, const ParameterBlock& parameters)>;

/// The settings whose text an operator compares with case, at any depth of its "OprPB" block; a block so
/// named is compared whole. Every other text it must read without case, since the bag shares one operator
/// between specifications that differ only there.
using TextsWithCase = std::vector<std::string_view>;

void registerOperator(std::string_view name, OperatorFactory factory, TextsWithCase textsWithCase = {});
/// The catalogue, in alphabetical order.
[[nodiscard]] std::vector<std::string> operatorNames();

/// Enters a class with a constructor like the factory's in the catalogue. Most indicators need no class: see
/// `Indicator.h`.
///
///     const RegisterOperator<OprRAW> registration("RAW");
template <class Class>
struct RegisterOperator {
    explicit RegisterOperator(std::string_view name, TextsWithCase textsWithCase = {}) {
        registerOperator(
            name,
            [](OperatorBag& bag, const ParameterBlock& parameters) {
                return std::make_shared<Class>(bag, parameters);
            },
            std::move(textsWithCase));
    }
};

}  // namespace morvalen

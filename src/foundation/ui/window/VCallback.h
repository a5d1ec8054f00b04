// The function through which a control, menu item or timer reports to its owner.
#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>

namespace morvalen {

/// Holds a function that takes `Argument` or takes nothing; whatever it returns is ignored.
template <class Argument>
class VCallback {
public:
    VCallback() = default;
    VCallback(std::nullptr_t) {}

    template <std::invocable<Argument> Function>
    requires(!std::is_same_v<Function, VCallback>) VCallback(Function function)
        : function_(std::move(function)) {}

    template <std::invocable Function>
    requires(!std::invocable<Function, Argument>) VCallback(Function function)
        : function_([call = std::move(function)](Argument) mutable { call(); }) {}

    explicit operator bool() const { return static_cast<bool>(function_); }

    /// False when there is no function. The function may destroy the object that holds this callback.
    bool call(Argument argument) const {
        const auto function = function_;
        if (!function)
            return false;
        function(argument);
        return true;
    }

private:
    std::function<void(Argument)> function_;
};

}  // namespace morvalen

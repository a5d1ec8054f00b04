// One value of the sheet interpreter: a number or a series.
#pragma once

#include <memory>
#include <optional>

#include "app/indicators/vectors/Vector.h"

namespace morvalen::sheets {

/// Copies share their series, which nothing changes once it has been computed.
class ExecData {
public:
    explicit ExecData(std::int32_t value) : value_(value) {}
    explicit ExecData(float value) : value_(value) {}
    explicit ExecData(AnyVector series) : value_(std::make_shared<AnyVector>(std::move(series))) {}

    /// Room for a standard function's result of that type code; nothing for a type that no value has.
    [[nodiscard]] static std::optional<ExecData> makeResult(int type, int length);

    /// Null for a number.
    [[nodiscard]] const AnyVector* series() const;
    /// The value as a standard function takes it, or null when it is not of that type code.
    [[nodiscard]] void* address(int type);

private:
    using Series = std::shared_ptr<AnyVector>;

    template <class Vec>
    [[nodiscard]] void* elements();

    std::variant<std::int32_t, float, Series> value_;
};

}  // namespace morvalen::sheets

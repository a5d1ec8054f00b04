// Small questions about instruments that many features ask of the database.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/host/AppContext.h"
#include "database/prices/PriceTypes.h"

namespace morvalen {

/// At most 30 characters; empty for an unknown instrument.
[[nodiscard]] std::string getObjectNameString(std::string_view code,
                                              const AppContext& context = appContext());
[[nodiscard]] std::string getObjectNameOrCode(std::string_view code,
                                              const AppContext& context = appContext());
/// Empty for an unknown name.
[[nodiscard]] std::string getObjectCodeString(std::string_view name,
                                              const AppContext& context = appContext());

[[nodiscard]] std::optional<QXRec> lastPriceRecord(std::string_view code,
                                                   const AppContext& context = appContext());

/// In percent: the add-on of the settings, plus the last close of their interest instrument if it has one.
[[nodiscard]] float getInterestRate(const AppContext& context = appContext());

}  // namespace morvalen

// What the tables of the optimisation store share: the stored models with their presentations, the masks of
// time scales and parameter types, and the object list that a saved table names.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/host/lists/Portfolio.h"
#include "app/models/store/StoredModels.h"

namespace morvalen {

class ParameterBlock;
class XPresentation;

/// The four time scales and the four parameter types that the masks choose among.
inline constexpr int maskEntries = 4;
inline constexpr int allEntries = 0xF;

/// The bit positions of the set bits of the low byte, ascending.
[[nodiscard]] std::vector<int> listedEntries(int mask);
/// A table's time scale as the store numbers it: intraday is 4.
[[nodiscard]] int storeTimeScale(int scale);

/// "%s - %s" of name and category.
[[nodiscard]] std::string storedModelTitle(const StoredModel& model);
/// The model's presentation; null when it can no longer be read.
[[nodiscard]] std::unique_ptr<XPresentation> loadStoredModel(const StoredModel& model);

/// The check boxes of the four time scales, or of the four types; nothing on cancel.
[[nodiscard]] std::optional<int> askScales(int mask);
[[nodiscard]] std::optional<int> askTypes(int mask);

/// The named block of the defaults, made when it is missing.
[[nodiscard]] ParameterBlock& tableDefaults(std::string_view name);
/// An integer key, or a real one truncated; the fallback when it is missing.
[[nodiscard]] int readMask(const ParameterBlock& block, std::string_view key, int fallback);

/// The list of a saved table's "PORTFOLIO", relative to the sets folder; nothing when it cannot be read.
[[nodiscard]] std::optional<Portfolio> savedObjectList(const ParameterBlock& saved);
/// The list's path relative to the sets folder; empty for a list without a file.
[[nodiscard]] std::string objectListPath(const Portfolio& list);
/// " Objektlista: " and that path, which the titles of tables over a list end with.
[[nodiscard]] std::string objectListSuffix(const Portfolio& list);

}  // namespace morvalen

// The application's use of the optimisation store: standard parameters, optimal parameters and best models.
// Nothing here shows a message, and everything fails on a store that is not open.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/host/settings/QXSettings.h"
#include "database/store/StoreCalls.h"
#include "foundation/core/Time.h"

namespace morvalen {

class AppContext;

/// The parameter types (0 "Egna", 1 "DUV Short", 2 "DUV Long") in the order the user prefers; -1 ends it.
using ParameterTypeOrder = std::array<int, 3>;

/// Refers to a store without owning it.
struct OptStore {
    QXOptStore* handle = nullptr;
    ParameterTypeOrder preferredTypes{2, 1, 0};
};

/// The running application's store, with the user's present order of types; not open when none is running.
[[nodiscard]] OptStore programOptStore();
/// The same of a given context.
[[nodiscard]] OptStore optStoreOf(const AppContext& context);

/// The store's time scales are 0 day, 1 week, 2 month and 4 intraday.
constexpr int optIntradayScale = 4;

constexpr int optTimeScale(ChartPeriod period) {
    return period == ChartPeriod::Intraday ? optIntradayScale : static_cast<int>(period);
}

/// The time scale of a chart's scale word.
[[nodiscard]] int optTimeScaleFromScale(std::int32_t scaleWord);

// Models

[[nodiscard]] std::optional<int> optModelNumber(const OptStore& store, std::string_view name);
[[nodiscard]] std::optional<std::string> optModelName(const OptStore& store, int number);
bool optRenameModel(const OptStore& store, std::string_view oldName, std::string_view newName);
/// Deletes the model with all its parameters.
bool optDeleteModel(const OptStore& store, std::string_view name);

// Parameter texts

struct OptValue {
    double value = 0;
    bool isInteger = false;
};

/// An integer is truncated; a real is the shortest text that reads back as the same float.
[[nodiscard]] std::string formatOptValue(OptValue value);
[[nodiscard]] std::string formatValueList(std::span<const OptValue> values);
/// Takes `count` numbers, with their commas, off the front of `text`.
[[nodiscard]] std::optional<std::vector<double>> parseValueList(std::string_view& text, int count);

// Standard parameters: where an optimisation of the model starts, and what it tries

struct StdParameter {
    double start = 0;
    double lower = 0;
    double upper = 0;
    double step = 0;
    bool optimise = false;
    bool keep = false;
    bool isInteger = false;  ///< says how to write it; not read back

    bool operator==(const StdParameter&) const = default;
};

// Both register a model that is unknown.
bool optSetStdParams(const OptStore& store, std::string_view model, std::span<const StdParameter> parameters);
/// A model has one set, which serves every time scale and parameter type.
[[nodiscard]] std::optional<std::vector<StdParameter>> optGetStdParams(const OptStore& store,
                                                                       std::string_view model, int count);

// Optimal parameters

struct OptRequest {
    std::string objectCode;
    int modelNumber = 0;
    int timeScale = 0;
    int parameterType = 0;
};

struct StoredParameters {
    std::vector<double> values;
    int parameterType = 0;  ///< the one that was found
    Time startDate;
    Time stopDate;
};

/// Also makes the model the object's best one for that time scale and type.
bool storeOptimalParameters(const OptStore& store, const OptRequest& request, Time startDate, Time stopDate,
                            std::span<const OptValue> values, float earning);
struct OptimalRow {
    OptRequest request;
    Time startDate;
    Time stopDate;
    std::vector<OptValue> values;
    float earning = 0;
};

/// Stores each row as `storeOptimalParameters` does, all in one transaction: all of them or none.
bool storeOptimalRows(const OptStore& store, std::span<const OptimalRow> rows);
/// With `fallBack` the preferred types are tried after the asked one.
[[nodiscard]] std::optional<StoredParameters> optGetStoredParams(const OptStore& store,
                                                                 const OptRequest& request, int count,
                                                                 bool fallBack);
/// Also deletes a best-model entry that names them.
bool deleteOptimalParameters(const OptStore& store, const OptRequest& request);

// Best models

struct BestModel {
    int modelNumber = 0;
    int parameterType = 0;
    float earning = 0;  ///< per cent
};

/// Of the first preferred type that has one, else the first the store has of that time scale.
[[nodiscard]] std::optional<BestModel> optGetBestParam(const OptStore& store, std::string_view code,
                                                       ChartPeriod period);
[[nodiscard]] std::optional<BestModel> optGetBestParamOfType(const OptStore& store, std::string_view code,
                                                             ChartPeriod period, int parameterType);
/// The model numbers by day, week, month and intraday; 0 where there is none.
[[nodiscard]] std::array<int, 4> optGetBestModels(const OptStore& store, std::string_view code);

struct BestModelGroups {
    /// Side by side, in the order in which the models were first met.
    std::vector<std::string> modelNames;
    std::vector<std::vector<std::string>> objectLists;
    std::vector<std::string> withoutModel;
};

/// Only the preferred types count here.
[[nodiscard]] BestModelGroups optGroupByBestModel(const OptStore& store, ChartPeriod period,
                                                  std::span<const std::string> codes);

}  // namespace morvalen

#include "app/models/store/OptStore.h"

#include <algorithm>

#include "app/host/AppContext.h"
#include "foundation/core/Undefined.h"
#include "platform/Numbers.h"
#include "platform/Strings.h"

namespace morvalen {
namespace {

// A flag digit of the standard parameters is the sum of these.
constexpr int optimiseFlag = 1;
constexpr int keepFlag = 2;

/// "Egna", "DUV Short" and "DUV Long".
constexpr int parameterTypeCount = 3;

/// The lists of the standard parameters' text, in their order.
constexpr double StdParameter::*stdLists[] = {&StdParameter::start, &StdParameter::lower,
                                              &StdParameter::upper, &StdParameter::step};

using TextBuffer = char[QXOptMaxParameterText];

std::int16_t narrow(int number) {
    return static_cast<std::int16_t>(number);
}

std::span<const int> preferredTypes(const OptStore& store) {
    const auto& types = store.preferredTypes;
    return {types.begin(), std::ranges::find_if(types, [](int type) { return type < 0; })};
}

/// The store's record for a request; the two kinds name their key fields alike.
template <class Record>
Record recordOf(const OptRequest& request) {
    Record record{};
    copyText(request.objectCode, record.ObjectCode);
    record.ModelNumber = narrow(request.modelNumber);
    record.TimeScale = narrow(request.timeScale);
    record.ParameterType = narrow(request.parameterType);
    return record;
}

std::optional<QXOptStdParamRecord> registerModel(const OptStore& store, std::string_view name, int count) {
    QXOptStdParamRecord record{};
    if (const auto known = optModelNumber(store, name))
        record.ModelNumber = narrow(*known);
    else if (count <= 0 ||
             !QXOptSetModel(store.handle, std::string(name).c_str(), count, &record.ModelNumber))
        return std::nullopt;
    return record;
}

std::optional<BestModel> bestModel(const OptStore& store, const OptRequest& request) {
    auto record = recordOf<QXOptBestParamRecord>(request);
    if (!QXOptGetBestParamOfParamType(store.handle, &record))
        return std::nullopt;
    return BestModel{record.ModelNumber, record.ParameterType, record.PercentualEarning};
}

/// Of the first preferred type that has one.
std::optional<BestModel> preferredBest(const OptStore& store, std::string_view code, ChartPeriod period) {
    for (const int type : preferredTypes(store))
        if (auto best = bestModel(store, {std::string(code), 0, optTimeScale(period), type}))
            return best;
    return std::nullopt;
}

}  // namespace

OptStore programOptStore() {
    const AppContext* context = AppContext::running();
    return context ? optStoreOf(*context) : OptStore{};
}

OptStore optStoreOf(const AppContext& context) {
    return {context.optStore(), context.economicSettings().parameterTypes};
}

int optTimeScaleFromScale(std::int32_t scaleWord) {
    if (scaleWord < 0)
        return optIntradayScale;
    const int unit = Time(static_cast<std::uint32_t>(scaleWord)).getTag();
    return unit <= optTimeScale(ChartPeriod::Month) ? unit : 0;
}

// Models

std::optional<int> optModelNumber(const OptStore& store, std::string_view name) {
    std::int16_t number = 0;
    if (!QXOptGetModelId(store.handle, std::string(name).c_str(), &number))
        return std::nullopt;
    return number;
}

std::optional<std::string> optModelName(const OptStore& store, int number) {
    TextBuffer name{};
    if (!QXOptGetModelName(store.handle, number, name, sizeof name))
        return std::nullopt;
    return name;
}

bool optRenameModel(const OptStore& store, std::string_view oldName, std::string_view newName) {
    return QXOptChangeModelName(store.handle, std::string(oldName).c_str(), std::string(newName).c_str());
}

bool optDeleteModel(const OptStore& store, std::string_view name) {
    return QXOptDelModel(store.handle, std::string(name).c_str());
}

// Parameter texts

std::string formatOptValue(OptValue value) {
    if (value.isInteger)
        return std::to_string(truncateToInt(value.value));
    const auto real = static_cast<float>(value.value);
    return real == 0 ? "0" : formatShortest(real);  // "-0" would not be read back
}

std::string formatValueList(std::span<const OptValue> values) {
    std::string list;
    for (const OptValue& value : values)
        list += (list.empty() ? "" : ",") + formatOptValue(value);
    return list;
}

std::optional<std::vector<double>> parseValueList(std::string_view& text, int count) {
    if (count < 0)
        return std::nullopt;
    std::vector<double> values;
    while (std::ssize(values) < count) {
        const std::string_view token = text.substr(0, text.find(','));
        text.remove_prefix(std::min(token.size() + 1, text.size()));
        values.push_back(leadingDouble(token));
        if (values.back() == 0 && !token.starts_with('0'))
            return std::nullopt;
    }
    return values;
}

// Standard parameters

bool optSetStdParams(const OptStore& store, std::string_view model,
                     std::span<const StdParameter> parameters) {
    const auto record = registerModel(store, model, static_cast<int>(parameters.size()));
    if (!record)
        return false;
    std::vector<OptValue> values;
    for (const auto list : stdLists)
        for (const StdParameter& parameter : parameters)
            values.push_back({parameter.*list, parameter.isInteger});
    std::string stored = formatValueList(values) + ",";
    for (const StdParameter& parameter : parameters)
        stored += static_cast<char>('0' + parameter.optimise * optimiseFlag + parameter.keep * keepFlag);
    return QXOptSetStdParam(store.handle, &*record, stored.c_str());
}

std::optional<std::vector<StdParameter>> optGetStdParams(const OptStore& store, std::string_view model,
                                                         int count) {
    const auto record = registerModel(store, model, count);
    TextBuffer stored{};
    if (count < 0 || !record || !QXOptGetStdParam(store.handle, &*record, stored, sizeof stored))
        return std::nullopt;

    std::string_view rest = stored;
    std::vector<StdParameter> parameters(count);
    for (const auto list : stdLists) {
        const auto values = parseValueList(rest, count);
        if (!values)
            return std::nullopt;
        for (int i = 0; i < count; ++i)
            parameters[i].*list = (*values)[i];
    }
    for (int i = 0; i < count; ++i) {
        const int flags = i < std::ssize(rest) ? rest[i] - '0' : -1;
        if (flags < 0 || flags > optimiseFlag + keepFlag)
            return std::nullopt;
        parameters[i].optimise = flags & optimiseFlag;
        parameters[i].keep = flags & keepFlag;
    }
    return parameters;
}

// Optimal parameters

bool storeOptimalParameters(const OptStore& store, const OptRequest& request, Time startDate, Time stopDate,
                            std::span<const OptValue> values, float earning) {
    const OptimalRow row{request, startDate, stopDate, {values.begin(), values.end()}, earning};
    return storeOptimalRows(store, {&row, 1});
}

bool storeOptimalRows(const OptStore& store, std::span<const OptimalRow> rows) {
    std::vector<std::string> texts;
    texts.reserve(rows.size());
    std::vector<QXOptOptimalRow> records;
    records.reserve(rows.size());
    for (const OptimalRow& row : rows) {
        QXOptOptimalRow& record = records.emplace_back();
        record.Parameters = recordOf<QXOptParamRecord>(row.request);
        record.Parameters.StartDate = row.startDate;
        record.Parameters.StopDate = row.stopDate;
        record.Text = texts.emplace_back(formatValueList(row.values)).c_str();
        record.Best = recordOf<QXOptBestParamRecord>(row.request);
        record.Best.PercentualEarning = row.earning;
    }
    return QXOptSetOptimalRows(store.handle, records.data(), static_cast<int>(records.size())) != 0;
}

std::optional<StoredParameters> optGetStoredParams(const OptStore& store, const OptRequest& request,
                                                   int count, bool fallBack) {
    auto record = recordOf<QXOptParamRecord>(request);
    TextBuffer stored{};
    const auto readType = [&](int type) {
        record.ParameterType = narrow(type);
        return QXOptGetParam(store.handle, &record, stored, sizeof stored) != 0;
    };
    if (!readType(request.parameterType) &&
        !(fallBack && std::ranges::any_of(preferredTypes(store), readType)))
        return std::nullopt;

    std::string_view rest = stored;
    auto values = parseValueList(rest, count);
    if (!values)
        return std::nullopt;
    return StoredParameters{std::move(*values), record.ParameterType, record.StartDate, record.StopDate};
}

bool deleteOptimalParameters(const OptStore& store, const OptRequest& request) {
    const char* code = request.objectCode.c_str();
    if (!QXOptDelParamOfParamType(store.handle, code, request.modelNumber, request.timeScale,
                                  request.parameterType))
        return false;
    if (const auto best = bestModel(store, request); best && best->modelNumber == request.modelNumber)
        QXOptDelBestParamOfParamType(store.handle, code, request.timeScale, request.parameterType);
    return true;
}

// Best models

std::optional<BestModel> optGetBestParamOfType(const OptStore& store, std::string_view code,
                                               ChartPeriod period, int parameterType) {
    return bestModel(store, {std::string(code), 0, optTimeScale(period), parameterType});
}

std::optional<BestModel> optGetBestParam(const OptStore& store, std::string_view code, ChartPeriod period) {
    if (auto best = preferredBest(store, code, period))
        return best;
    // An object whose best models are all of types the user did not choose still has one.
    for (int type = 0; type < parameterTypeCount; ++type)
        if (auto best = optGetBestParamOfType(store, code, period, type))
            return best;
    return std::nullopt;
}

std::array<int, 4> optGetBestModels(const OptStore& store, std::string_view code) {
    const auto modelAt = [&](ChartPeriod period) {
        return optGetBestParam(store, code, period).value_or(BestModel{}).modelNumber;
    };
    return {modelAt(ChartPeriod::Day), modelAt(ChartPeriod::Week), modelAt(ChartPeriod::Month),
            modelAt(ChartPeriod::Intraday)};
}

BestModelGroups optGroupByBestModel(const OptStore& store, ChartPeriod period,
                                    std::span<const std::string> codes) {
    BestModelGroups groups;
    for (const std::string& code : codes) {
        const auto best = preferredBest(store, code, period);
        const auto name = best ? optModelName(store, best->modelNumber) : std::nullopt;
        if (!name) {
            groups.withoutModel.push_back(code);
            continue;
        }
        const auto group = std::ranges::find(groups.modelNames, *name) - groups.modelNames.begin();
        if (group == std::ssize(groups.modelNames)) {
            groups.modelNames.push_back(*name);
            groups.objectLists.emplace_back();
        }
        groups.objectLists[group].push_back(code);
    }
    return groups;
}

}  // namespace morvalen

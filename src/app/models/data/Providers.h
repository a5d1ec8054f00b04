// The providers of the five kinds of data, among which DataProvider.cpp chooses.
#pragma once

#include "app/host/AppContext.h"
#include "modellang/api/Run.h"

namespace morvalen::modeldata {

using modellang::DataReply;

/// A GETDATA statement with its operands by name.
struct Request {
    Request(const AppContext& context, const modellang::DataRequest& statement);

    [[nodiscard]] bool hasPriceFile(const std::string& code) const;

    template <class T>
    [[nodiscard]] T& targetAs() const {
        return *static_cast<T*>(target);
    }
    [[nodiscard]] std::span<float> targetVector() const { return {&targetAs<float>(), axis.size()}; }

    const AppContext& context;
    void* target;
    FXVarType targetType;
    std::string item;
    std::string field;
    std::string option;
    int keyFigure;
    int reportKind;
    int period;  ///< the aggregation of prices, or the period of reports
    int valueSelector;
    int conversion;
    std::vector<Time> axis;  ///< never empty
    FXTimeUnit timeUnit;
};

DataReply providePriceData(const Request& request);
DataReply provideFundData(const Request& request);
DataReply provideFundInfo(const Request& request);
DataReply provideOptionData(const Request& request);
DataReply provideCountryCode(const Request& request);

}  // namespace morvalen::modeldata

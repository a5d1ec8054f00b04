// Which prices a presentation loads.
#pragma once

#include "app/indicators/operators/Specification.h"
#include "app/models/presentation/XElement.h"
#include "foundation/core/ParameterBlock.h"

namespace morvalen {

class XAnalysisPeriod {
public:
    explicit XAnalysisPeriod(const XPresentation& owner);

    Time startDate = Time::date(1980, 1, 1);
    Time stopDate = latestStopDate;
    bool forwardOn = false;
    std::int32_t forward = 0;         ///< periods beyond the last price
    std::int32_t intervalLength = 5;  ///< minutes of an intraday bar
    std::string itemCode;             ///< not stored

    /// Writes "OprSpec": the operator "RAW" or "INTRA" for `code`, whose node gets `codeTag`.
    void addRawSpec(ParameterBlock& block, int codeTag, std::string_view code) const;
    /// Writes that operator's parameters straight into `parameters`.
    void addPeriodKeys(ParameterBlock& parameters, int codeTag, std::string_view code) const;

    void write(PresentationWriter& out) const;
    void read(PresentationReader& in);

private:
    const XPresentation& owner_;
};

}  // namespace morvalen

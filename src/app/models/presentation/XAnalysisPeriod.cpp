/*
 * Turns the chosen dates, forward periods and bar length into the parameters of the price
 * operator, and stores them in the presentation file. addRawSpec makes the operator's node and has
 * addPeriodKeys fill it; callers with a block of their own can use the latter directly. The period
 * type is asked of the owning presentation at each call, so the owner must outlive this object.
 */
#include "app/models/presentation/XAnalysisPeriod.h"

#include "app/indicators/operators/Specification.h"
#include "app/models/PresentationTexts.h"
#include "app/models/presentation/PresentationStream.h"
#include "app/models/presentation/XPresentation.h"

namespace morvalen {

XAnalysisPeriod::XAnalysisPeriod(const XPresentation& owner)
    : itemCode(text(Text::DefaultItemCode)), owner_(owner) {}

void XAnalysisPeriod::addRawSpec(ParameterBlock& block, int codeTag, std::string_view code) const {
    ParameterBlock& spec = block.addBlock("OprSpec");
    // Only an intraday presentation gets "INTRA"; other period types share "RAW" and are told
    // apart by "DateType".
    spec.setText("OprName", owner_.periodType == ChartPeriod::Intraday ? "INTRA" : "RAW",
                 specTag::priceOperator);
    addPeriodKeys(spec.addBlock("OprPB"), codeTag, code);
}

void XAnalysisPeriod::addPeriodKeys(ParameterBlock& parameters, int codeTag, std::string_view code) const {
    parameters.setText("DateType", owner_.periodTypeName(), specTag::dateType);
    parameters.setTime("StartDate", startDate, specTag::startDate);
    parameters.setTime("StopDate", stopDate, specTag::stopDate);
    parameters.setInt("Forward", forward, specTag::forward);
    parameters.setInt("ForwardOn", forwardOn, specTag::forwardOn);
    parameters.setInt("Interval Length", intervalLength, specTag::intervalLength);
    parameters.setText("ItemCode", code, codeTag);
}

void XAnalysisPeriod::write(PresentationWriter& out) const {
    out.write<std::uint32_t>(startDate.word());
    out.write<std::uint32_t>(stopDate.word());
    out.byte(forwardOn);
    out.write<std::int32_t>(forward);
    out.write<std::int32_t>(intervalLength);
}

// The five values are taken in the order and widths that write uses, with no version test.
void XAnalysisPeriod::read(PresentationReader& in) {
    startDate = Time(in.read<std::uint32_t>());
    stopDate = Time(in.read<std::uint32_t>());
    forwardOn = in.flag();
    forward = in.read<std::int32_t>();
    intervalLength = in.read<std::int32_t>();
}

}  // namespace morvalen

// What the two leaves of the indicator graph share: an instrument's price columns along their dates.
#include "app/indicators/prices/PriceOperator.h"

#include "app/host/Instruments.h"
#include "base/Texts.h"

namespace morvalen {

std::string_view getPriceFieldName(PriceField field) {
    static constexpr std::array<std::string_view, priceFieldCount> names{"Open", "Close", "High",
                                                                         "Low",  "Vol",   "Evol"};
    const auto index = static_cast<std::size_t>(field);
    // A negative number turns into a huge index in the cast, so this one comparison covers both
    // ends of the range.
    return index < names.size() ? names[index] : std::string_view();
}

PriceOperator::PriceOperator(AppContext& context, const ParameterBlock& parameters, int columnCount)
    : context_(context),
      itemCode_(parameters.textOr("ItemCode")),
      startDate_(validDateOr(parameters, "StartDate", Time::date(1900, 1, 1))),
      stopDate_(validDateOr(parameters, "StopDate", latestStopDate)),
      forward_(readForwardSpec(parameters)) {
    // Columns are made in the order of PriceField, because column() uses the field's number as its
    // index. Only fields below columnCount may be asked for. The pointers refer to the operator's
    // outputs and must stay valid as long as it lives.
    for (int field = 0; field < columnCount; ++field)
        columns_.push_back(&addOutput<FloatVec>(getPriceFieldName(static_cast<PriceField>(field))));
}

// Looks only at whether the parameter is there with a text, which itemCode_ does not record.
bool PriceOperator::namesAnItem(const ParameterBlock& parameters) {
    const ParameterBlock::Node* code = parameters.findNode("ItemCode");
    return code && code->asText();
}

void PriceOperator::resize(int length) {
    // Dates and columns must keep one length, since an index found on the axis is used in every
    // column.
    axis().resize(length);
    for (FloatVec* values : columns_)
        values->resize(length);
}

void PriceOperator::shrinkToFit() {
    axis().shrinkToFit();
    for (FloatVec* values : columns_)
        values->shrinkToFit();
}

void PriceOperator::appendPlaceholder(Time date) {
    // Only the date is written; the prices are whatever FloatVec::resize gives new elements.
    resize(dates().length() + 1);
    axis()[dates().lastIndex()] = date;
}

void PriceOperator::reportMissingData(const TextId& format) const {
    context_.chartErrorText = formatText(text(format), getObjectNameOrCode(itemCode_, context_));
}

}  // namespace morvalen

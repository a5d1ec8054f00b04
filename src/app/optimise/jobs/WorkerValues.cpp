#include "app/optimise/jobs/WorkerValues.h"

#include <cstring>

#include "platform/Numbers.h"

namespace morvalen {
namespace {

std::array<float*, 6> columnsOf(FXInstrument& instrument) {
    return {instrument._lpfOpen, instrument._lpfClose, instrument._lpfHigh,
            instrument._lpfLow,  instrument._lpfVol,   instrument._lpfEvol};
}

/// The spans of memory that an entry's value lies in, apart from the entry itself.
std::vector<std::span<std::uint8_t>> buffersOf(FXParValue& value, int bars) {
    const auto n = static_cast<std::size_t>(bars);
    const auto bytes = [](auto* data, std::size_t count) {
        return std::span(reinterpret_cast<std::uint8_t*>(data), data ? count * sizeof(*data) : 0);
    };
    switch (value._iType) {
    case FX_VARTYPE_INTEGERVECTOR: return {bytes(value._lplIntegerVector, n)};
    case FX_VARTYPE_REALVECTOR: return {bytes(value._lpfRealVector, n)};
    case FX_VARTYPE_BOOLEANVECTOR: return {bytes(value._lpcBooleanVector, n)};
    case FX_VARTYPE_STRING:
        return {bytes(value._lpszString, value._lpszString ? FX_MIN_VAR_STRING_LENGTH : 0)};
    case FX_VARTYPE_INSTRUMENT: {
        if (!value._lpInstrument)
            return {};
        std::vector<std::span<std::uint8_t>> columns{
            bytes(value._lpInstrument->_szCode, sizeof(FXInstrument::_szCode))};
        for (float* column : columnsOf(*value._lpInstrument))
            columns.push_back(bytes(column, n));
        return columns;
    }
    default: return {};
    }
}

}  // namespace

WorkerValues::WorkerValues(const ParameterBlock& parameters, const TimeVec& dates,
                           const indicators::ModelArguments::PriceSource& pricesOf, AppContext& context,
                           std::span<const FXParDescriptor> kinds)
    : parameters_(parameters), bars_(dates.length()) {
    arguments_ =
        std::make_unique<indicators::ModelArguments>(parameters_, dates, pricesOf, vectors_, context);
    const std::span<FXParValue> list = values();
    for (std::size_t i = 0; i < kinds.size() && i < list.size(); ++i) {
        if (kinds[i]._iKind != FX_PAR_INPUT)
            save(static_cast<int>(i));
    }
    std::string mainCode;
    if (const ParameterBlock::Node* node = parameters_.findByTag(1, ParameterBlock::Type::String))
        mainCode = std::string(node->asText().value_or(""));
    findPriceInputs(parameters_, mainCode);
}

void WorkerValues::save(int position) {
    Saved saved{position, values()[static_cast<std::size_t>(position)], {}};
    for (const std::span<std::uint8_t> buffer : buffersOf(saved.value, bars_))
        saved.bytes.insert(saved.bytes.end(), buffer.begin(), buffer.end());
    saved_.push_back(std::move(saved));
}

void WorkerValues::resetOutputs() {
    for (Saved& saved : saved_) {
        FXParValue& entry = values()[static_cast<std::size_t>(saved.position)];
        entry = saved.value;
        std::size_t offset = 0;
        for (const std::span<std::uint8_t> buffer : buffersOf(entry, bars_)) {
            std::memcpy(buffer.data(), saved.bytes.data() + offset, buffer.size());
            offset += buffer.size();
        }
    }
}

std::uint8_t* WorkerValues::booleans(int position) {
    if (position < 0 || position >= std::ssize(values()))
        return nullptr;
    FXParValue& entry = values()[static_cast<std::size_t>(position)];
    return entry._iType == FX_VARTYPE_BOOLEANVECTOR ? entry._lpcBooleanVector : nullptr;
}

void WorkerValues::findPriceInputs(const ParameterBlock& parameters, std::string_view mainCode) {
    const ParameterBlock* all = parameters.block("Parameters");
    const std::span<FXParValue> list = values();
    for (std::size_t i = 0; all && i < list.size(); ++i) {
        const ParameterBlock* slot = all->block(formatText("P%d", static_cast<int>(i)));
        const ParameterBlock::Node* kind = slot ? slot->nodeAt(0) : nullptr;
        const ParameterBlock::Node* value = slot ? slot->nodeAt(1) : nullptr;
        if (!kind || kind->name != "IN" || !value)
            continue;
        const std::string code(value->asText().value_or(""));
        const bool ofMain = code.empty() || code == mainCode;
        FXParValue& entry = list[i];
        if (entry._iType == FX_VARTYPE_REALVECTOR && entry._lpfRealVector)
            priceInputs_.push_back({entry._lpfRealVector, leadingInt(value->name), ofMain});
        if (entry._iType == FX_VARTYPE_INSTRUMENT && entry._lpInstrument) {
            int field = 0;
            for (float* column : columnsOf(*entry._lpInstrument))
                priceInputs_.push_back({column, field++, ofMain});
        }
    }
}

}  // namespace morvalen

/*
 * Holds the arguments of a model function and brings back their starting contents between runs.
 * The constructor builds the list and saves each entry that the function may write, which has to
 * happen before the first run. Resetting then restores the entry itself and after it the memory
 * that it points to. A copy takes over the saved contents but aims them at its own buffers. Both
 * constructors also collect pointers to the price series, through which a caller can change single
 * bars in place.
 */
#include "app/optimise/jobs/WorkerValues.h"

#include <algorithm>
#include <cstring>

#include "platform/Numbers.h"

namespace morvalen {
namespace {

// The order is a contract: a column's index here becomes its field number in findPriceInputs, and
// the signal scan reads 1 as the close, 2 as the high and 3 as the low.
std::array<float*, 6> columnsOf(FXInstrument& instrument) {
    return {instrument._lpfOpen, instrument._lpfClose, instrument._lpfHigh,
            instrument._lpfLow,  instrument._lpfVol,   instrument._lpfEvol};
}

/// A span of memory that an entry's value lies in, and the size of its elements; 0 for text.
struct Buffer {
    std::span<std::uint8_t> bytes;
    std::size_t element = 0;
};

/// The buffers of an entry's value, apart from the entry itself.
std::vector<Buffer> buffersOf(FXParValue& value, int bars) {
    const auto n = static_cast<std::size_t>(bars);
    // A null pointer gives an empty span, which is saved as no bytes and skipped when the outputs
    // are reset.
    const auto vector = [](auto* data, std::size_t count) {
        return Buffer{std::span(reinterpret_cast<std::uint8_t*>(data), data ? count * sizeof(*data) : 0),
                      sizeof(*data)};
    };
    const auto text = [](char* data, std::size_t count) {
        return Buffer{std::span(reinterpret_cast<std::uint8_t*>(data), data ? count : 0), 0};
    };
    switch (value._iType) {
    case FX_VARTYPE_INTEGERVECTOR: return {vector(value._lplIntegerVector, n)};
    case FX_VARTYPE_REALVECTOR: return {vector(value._lpfRealVector, n)};
    case FX_VARTYPE_BOOLEANVECTOR: return {vector(value._lpcBooleanVector, n)};
    // The full fixed length is taken, not just the characters up to the terminator, so leftovers
    // of a longer text are restored too.
    case FX_VARTYPE_STRING: return {text(value._lpszString, FX_MIN_VAR_STRING_LENGTH)};
    // The code comes first, then the six columns. Saved buffers are matched to these by index, so
    // saving and resetting must see the same order.
    case FX_VARTYPE_INSTRUMENT: {
        if (!value._lpInstrument)
            return {};
        std::vector<Buffer> columns{text(value._lpInstrument->_szCode, sizeof(FXInstrument::_szCode))};
        for (float* column : columnsOf(*value._lpInstrument))
            columns.push_back(vector(column, n));
        return columns;
    }
    // Other types have no memory of their own here; copying the entry is enough to save and
    // restore them.
    default: return {};
    }
}

/// Whether every element of the buffer is the same as its first.
bool isRepeated(const Buffer& buffer) {
    const std::span<const std::uint8_t> bytes = buffer.bytes;
    if (buffer.element == 0 || bytes.size() < buffer.element)
        return false;
    // Comparing bytes rather than numbers lets a column filled with one NaN pattern count as
    // repeated, and keeps 0 and -0 apart.
    for (std::size_t at = buffer.element; at < bytes.size(); at += buffer.element) {
        if (std::memcmp(bytes.data() + at, bytes.data(), buffer.element) != 0)
            return false;
    }
    return true;
}

/// Writes `element` over the whole buffer, doubling what is written, so that nothing else is read.
void fillRepeated(std::span<std::uint8_t> bytes, std::span<const std::uint8_t> element) {
    if (bytes.empty())
        return;
    std::memcpy(bytes.data(), element.data(), element.size());
    // Ten floats take 40 bytes: 4 are written first, then the filled part grows to 8, 16 and 32,
    // and the last copy is cut to 8. A copy is never longer than the filled part, so source and
    // target do not overlap.
    for (std::size_t filled = element.size(); filled < bytes.size();) {
        const std::size_t more = std::min(filled, bytes.size() - filled);
        std::memcpy(bytes.data() + filled, bytes.data(), more);
        filled += more;
    }
}

}  // namespace

WorkerValues::WorkerValues(const ParameterBlock& parameters, const TimeVec& dates,
                           const indicators::ModelArguments::PriceSource& pricesOf, AppContext& context,
                           std::span<const FXParameterInfo> kinds)
    : parameters_(parameters), bars_(dates.length()) {
    arguments_ =
        std::make_unique<indicators::ModelArguments>(parameters_, dates, pricesOf, vectors_, context);
    const std::span<FXParValue> list = values();
    // The two lists may differ in length; entries without a kind are not saved and so are never
    // reset.
    for (std::size_t i = 0; i < kinds.size() && i < list.size(); ++i) {
        if (kinds[i]._iKind != FX_PAR_INPUT)
            save(static_cast<int>(i));
    }
    findPriceInputs();
}

WorkerValues::WorkerValues(const WorkerValues& other, const ParameterBlock& parameters)
    : parameters_(parameters), bars_(other.bars_) {
    arguments_ = std::make_unique<indicators::ModelArguments>(*other.arguments_, parameters_, vectors_);
    // What the other saved, over this list's buffers, which hold what the other's held then.
    saved_ = other.saved_;
    // Without the new pointer, a reset would send this list's entry back to the other worker's
    // memory. Entries that hold their value directly need no change.
    for (Saved& saved : saved_) {
        if (indicators::pointsToBuffer(saved.value._iType))
            saved.value._lpData = values()[static_cast<std::size_t>(saved.position)]._lpData;
    }
    findPriceInputs();
}

std::unique_ptr<WorkerValues> WorkerValues::copy() const {
    // The constructor is private, which std::make_unique could not call.
    return std::unique_ptr<WorkerValues>(new WorkerValues(*this, parameters_));
}

void WorkerValues::save(int position) {
    Saved saved{position, values()[static_cast<std::size_t>(position)], {}};
    for (const Buffer& buffer : buffersOf(saved.value, bars_)) {
        // An output that starts undefined is put back by a fill, which reads nothing but what it writes.
        const bool repeated = isRepeated(buffer);
        // For a repeated buffer one element is enough, so a long undefined series costs a few
        // bytes.
        const std::span<const std::uint8_t> kept =
            repeated ? buffer.bytes.first(buffer.element) : std::span<const std::uint8_t>(buffer.bytes);
        saved.buffers.push_back({std::vector(kept.begin(), kept.end()), repeated});
    }
    saved_.push_back(std::move(saved));
}

void WorkerValues::resetOutputs() {
    for (Saved& saved : saved_) {
        FXParValue& entry = values()[static_cast<std::size_t>(saved.position)];
        // The entry goes first: it brings back the original type and pointers, and the buffers are
        // then found through them. With the type and the bar count as they were at saving, the
        // sizes match those of the saved bytes.
        entry = saved.value;
        const std::vector<Buffer> buffers = buffersOf(entry, bars_);
        for (std::size_t i = 0; i < buffers.size() && i < saved.buffers.size(); ++i) {
            const SavedBuffer& kept = saved.buffers[i];
            if (kept.repeated)
                fillRepeated(buffers[i].bytes, kept.bytes);
            else if (!buffers[i].bytes.empty())
                std::memcpy(buffers[i].bytes.data(), kept.bytes.data(), buffers[i].bytes.size());
        }
    }
}

std::uint8_t* WorkerValues::booleans(int position) {
    // A negative position, as for a signal that is not there, gives null instead of an access
    // outside the list.
    if (position < 0 || position >= std::ssize(values()))
        return nullptr;
    FXParValue& entry = values()[static_cast<std::size_t>(position)];
    return entry._iType == FX_VARTYPE_BOOLEANVECTOR ? entry._lpcBooleanVector : nullptr;
}

void WorkerValues::findPriceInputs() {
    std::string mainCode;
    if (const ParameterBlock::Node* node = parameters_.findByTag(1, ParameterBlock::Type::String))
        mainCode = std::string(node->asText().value_or(""));
    const ParameterBlock* all = parameters_.block("Parameters");
    const std::span<FXParValue> list = values();
    // Entry i is described by the block P0, P1 and so on. Only slots whose first node is named IN
    // are read; the second node's name starts with the field number and its text is the object's
    // code.
    for (std::size_t i = 0; all && i < list.size(); ++i) {
        const ParameterBlock* slot = all->block(formatText("P%d", static_cast<int>(i)));
        const ParameterBlock::Node* kind = slot ? slot->nodeAt(0) : nullptr;
        const ParameterBlock::Node* value = slot ? slot->nodeAt(1) : nullptr;
        if (!kind || kind->name != "IN" || !value)
            continue;
        const std::string code(value->asText().value_or(""));
        // A series without a code belongs to the main object.
        const bool ofMain = code.empty() || code == mainCode;
        FXParValue& entry = list[i];
        if (entry._iType == FX_VARTYPE_REALVECTOR && entry._lpfRealVector)
            priceInputs_.push_back({entry._lpfRealVector, leadingInt(value->name), ofMain});
        if (entry._iType == FX_VARTYPE_INSTRUMENT && entry._lpInstrument) {
            // An instrument gives six inputs, numbered 0 to 5 in column order.
            int field = 0;
            for (float* column : columnsOf(*entry._lpInstrument))
                priceInputs_.push_back({column, field++, ofMain});
        }
    }
}

}  // namespace morvalen

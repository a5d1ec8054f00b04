/*
 * Answers price questions through one database session. Single closes and names are asked of the
 * session directly, while highest highs and close series are loaded into the one buffer raw_, so
 * their results are copied out before another load replaces them. Dates arrive as text and go
 * through dateWord first; an unreadable one gives an empty answer without a query.
 */
#include "portfolio/program/core/DbPrices.h"

#include <algorithm>

#include "tools/common/dates/TUpdDate.h"

namespace morvalen::morport {
namespace {

/// Twenty years of trading days and more.
constexpr int SeriesLength = 8000;

std::optional<QXTime> dateWord(std::string_view text) {
    tools::TQXDate date;
    if (!date.SetText(text, 0) || !date.IsValid())
        return std::nullopt;
    return date.AsQXTime();
}

}  // namespace

// failed_ must stay declared ahead of raw_, so that it is already false when the buffer's
// constructor receives it.
TDbPrices::TDbPrices(tools::TKessaDB& db) : db_(db), raw_(db, SeriesLength, 0, failed_) {}

std::optional<float> TDbPrices::CloseAt(std::string_view code, std::string_view date, bool raw) {
    const std::optional<QXTime> word = dateWord(date);
    if (!word)
        return std::nullopt;
    QXRec record{};
    record.date = *word;
    if (!db_.GetRec(code, record, raw))
        return std::nullopt;
    return record.close;
}

std::optional<float> TDbPrices::HighestHigh(std::string_view code, std::string_view from,
                                            std::string_view to) {
    const std::optional<QXTime> first = dateWord(from);
    const std::optional<QXTime> last = dateWord(to);
    if (failed_ || !first || !last || !raw_.LoadData(code, *first, *last, QXKindDay, false) ||
        raw_.Count <= 0)
        return std::nullopt;
    // Only the first Count entries belong to this load, and Count is above 0 here, so there is an
    // element to dereference.
    const auto highs = raw_.High.begin();
    const float highest = *std::max_element(highs, highs + raw_.Count);
    return tools::TRawData::IsUndefined(highest) ? std::nullopt : std::optional<float>(highest);
}

std::string TDbPrices::NameOf(std::string_view code) {
    std::string name;
    db_.GetObjName(code, name);
    return name;
}

// A full buffer counts as too small: 8000 records in a buffer of 8000 double it to 16000 and load
// again.
std::vector<std::pair<std::string, float>> TDbPrices::RawCloses(std::string_view code, std::string_view from,
                                                                std::string_view to) {
    const std::optional<QXTime> first = dateWord(from);
    const std::optional<QXTime> last = dateWord(to);
    std::vector<std::pair<std::string, float>> closes;
    if (failed_ || !first || !last)
        return closes;
    // The buffer keeps the newest records of a longer history: it grows until the whole period fits.
    while (raw_.LoadData(code, *first, *last, QXKindDay, true) && raw_.Count >= raw_.VecLen())
        if (!raw_.SetVecLen(raw_.VecLen() * 2))
            break;
    for (int i = 0; i < raw_.Count; ++i) {
        const auto at = static_cast<std::size_t>(i);
        // A day without a close is left out, so a reader that walks the series keeps the close
        // before it.
        if (!tools::TRawData::IsUndefined(raw_.Close[at]))
            closes.emplace_back(tools::TQXDate(raw_.Dates[at]).AsText(), raw_.Close[at]);
    }
    return closes;
}

}  // namespace morvalen::morport

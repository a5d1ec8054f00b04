/*
 * Keeps a table of options and other instruments, one row per code, and computes theoretical
 * prices, sensitivities, implied volatilities and breakevens from their quotes. A new code gets
 * its definition, its row and its feed subscription in insertOption, with quotes taken from the
 * database and then from the feed. The matrix cells are the working store: recomputeRow reads a
 * row's quote back from them, takes the underlying's from its own row or the database, and writes
 * the results beside it. State and flag bits record pending work, which refresh carries out. Feed
 * notifications find their row through the position of its code in subscriptions_, so those
 * positions must not shift.
 */
#include "app/matrices/options/OptionMTM.h"

#include <algorithm>

#include "app/host/AppContext.h"
#include "app/host/Instruments.h"
#include "app/matrices/MatrixTexts.h"
#include "app/matrices/options/OptionTexts.h"
#include "app/matrices/options/OptionValuation.h"
#include "app/matrices/quotes/QuoteTexts.h"
#include "database/api/InstrumentCalls.h"
#include "database/prices/PriceCalls.h"
#include "foundation/core/ParameterBlock.h"
#include "foundation/core/VPathString.h"
#include "foundation/core/collections/VOrdCollect.h"
#include "foundation/ui/desktop/Clipboard.h"
#include "platform/Numbers.h"
#include "platform/TextCase.h"

namespace morvalen {

namespace {

// The most daily closes used for the historic volatility. It sizes the buffer and is also the
// count passed to the load.
constexpr int historyLength = 30;
constexpr std::uint32_t storedFlagMask = 0x3FF0 | OptionMatrixConfig::ShowConfig;
/// The flag bits that are stored, each under its key.
constexpr std::pair<std::uint32_t, const TextId*> storedFlags[] = {
    {0x10, &Text::FilterKey},
    {0x20, &Text::UnderlyingKey},
    {0x40, &Text::FutureKey},
    {0x80, &Text::CallOptionKey},
    {0x100, &Text::PutOptionKey},
    {0x200, &Text::InterestAdjustedKey},
    {0x400, &Text::DeviationLimitFlagKey},
    {0x800, &Text::NumberLimitFlagKey},
    {0x1000, &Text::GlobalCourtageKey},
    {0x2000, &Text::GlobalInterestKey},
    {OptionMatrixConfig::UserDate, &Text::UserDateFlagKey},
    {OptionMatrixConfig::ShowConfig, &Text::ShowConfigKey},
};
// These name bits that storedFlags lists as plain numbers. saveSettings tests them to decide which
// values go with the flags, so both places must change together.
constexpr std::uint32_t deviationLimitBit = 0x400;
constexpr std::uint32_t numberLimitBit = 0x800;
constexpr std::uint32_t globalCourtageBit = 0x1000;
constexpr std::uint32_t globalInterestBit = 0x2000;

// The columns updateColumnFlags may turn grey. DiffPercent and Spread are computed too, but are
// not listed and keep their normal look.
constexpr int computedColumns[] = {
    OptionMTM::ImpVolBuy,
    OptionMTM::ImpVolSell,
    OptionMTM::Delta,
    OptionMTM::Gamma,
    OptionMTM::Theta,
    OptionMTM::ImpVol,
    OptionMTM::Theoretical,
    OptionMTM::Epsilon,
    OptionMTM::Eta,
    OptionMTM::VolDifference,
    OptionMTM::VolRatio,
    OptionMTM::TheoreticalLessLast,
    OptionMTM::TheoreticalLessBuy,
    OptionMTM::TheoreticalLessSell,
    OptionMTM::BreakevenBuy,
    OptionMTM::BreakevenSell,
};
// The columns shown bold while editing is on.
constexpr int editableColumns[] = {OptionMTM::Sell, OptionMTM::Buy, OptionMTM::Last, OptionMTM::HistVol};

/// While one option table refreshes, another one's refresh waits for the next turn.
bool refreshing = false;

// Treats a zero price as no price, so that later differences and implied volatilities leave it out
// instead of computing with 0.
float definedOrUndefined(float value) {
    return value == 0 ? undefinedFloat : value;
}

float difference(float a, float b) {
    return isDefined(a) && isDefined(b) ? a - b : undefinedFloat;
}

// The noCount marker must not reach a cell as if it were a real quantity.
float countOf(int count) {
    return count == LatestQuote::noCount ? undefinedFloat : static_cast<float>(count);
}

// The time of day is ignored.
bool sameDay(Time a, Time b) {
    return a.getYear() == b.getYear() && a.getMonth() == b.getMonth() && a.getDay() == b.getDay();
}

// saveSettings and loadSettings both build their keys here, so the numbering agrees: the first row
// is CODE0.
std::string codeEntry(int index) {
    return formatText("CODE%d", index);
}

}  // namespace

// Works only on its arguments and touches no table. A result whose inputs are missing keeps its
// initial value or becomes undefined, and the early returns leave all later fields as they were
// initialised.
Optiondata computeOptionValues(const OptionDefinition& definition, const OptionRawdata& quote,
                               const OptionRawdata& underlying, Time valuationDate, float rate) {
    Optiondata values;
    // The base is the price before the change: a last price of 102 with a change of 2 gives 200 /
    // 100, so 2 percent. A base of 0 is skipped to avoid dividing by it.
    if (isDefined(quote.change) && isDefined(quote.last) && quote.last - quote.change != 0)
        values.changePercent = quote.change * 100 / (quote.last - quote.change);
    values.spread = difference(quote.sell, quote.buy);
    const auto sum = [](float a, float b) { return isDefined(a) && isDefined(b) ? a + b : undefinedFloat; };
    // Without a strike there is no premium to add or subtract, so the prices themselves are the
    // breakevens.
    if (!definition.isOption()) {
        values.breakevenFromSell = quote.sell;
        values.breakevenFromBuy = quote.buy;
        return values;
    }
    const float strike = definition.strike;
    if (definition.isCall()) {
        values.breakevenFromSell = sum(strike, quote.sell);
        values.breakevenFromBuy = difference(strike, quote.buy);
    } else {
        values.breakevenFromSell = difference(strike, quote.sell);
        values.breakevenFromBuy = sum(strike, quote.buy);
    }
    // Breakevens need no date and are already set; everything below depends on the remaining time.
    if (definition.expiry.isUndefined())
        return values;
    // Signed: an option that expired before the valuation date has no value left to compute.
    const int days = definition.expiry.dateOnly().dayNumber() - valuationDate.dateOnly().dayNumber();
    const float years = static_cast<float>(days) / 365.25F;
    // The expiry day itself gives 0 years and is left out along with the past ones, since the
    // valuation needs time remaining.
    if (years > 0) {
        // The rate arrives in percent and is passed on as a fraction, 3.5 as 0.035. The volatility
        // is the underlying's, not one taken from the option's own prices.
        const options::OptionTerms terms{
            definition.isCall(), underlying.last, years, strike, rate / 100, underlying.historicVolatility};
        // The results are copied only when the valuation succeeds, so a failed one leaves no
        // half-filled values.
        if (options::OptionValues greeks; options::optionGreeks(terms, greeks) == options::Valuation::ok) {
            values.theoretical = greeks.price;
            // A put's delta is the call's less one: a probability of 0.6 gives 0.6 for the call
            // and -0.4 for the put.
            values.delta = definition.isCall() ? greeks.firstProbability : greeks.firstProbability - 1;
            values.gamma = greeks.gamma;
            values.theta = greeks.theta;
            values.vega = greeks.vega;
            values.rho = greeks.rho;
        }
        // This call takes the time in days, so the years are turned back. An undefined price gives
        // an undefined volatility and is never passed on.
        const auto implied = [&](float price) {
            return isDefined(price) ? options::impliedVolatility(definition.isCall(), underlying.last, price,
                                                                 years * 365.25F, strike, rate / 100)
                                    : undefinedFloat;
        };
        values.impliedOfLast = implied(quote.last);
        values.impliedOfBuy = implied(quote.buy);
        values.impliedOfSell = implied(quote.sell);
    }
    values.impliedLessHistoric = difference(values.impliedOfLast, underlying.historicVolatility);
    // The ratio needs a positive divisor. An implied 0.30 over a historic 0.20 gives 1.5, and 0.10
    // as the difference above.
    if (isDefined(values.impliedOfLast) && isDefined(underlying.historicVolatility) &&
        underlying.historicVolatility > 0)
        values.impliedOverHistoric = values.impliedOfLast / underlying.historicVolatility;
    values.theoreticalLessLast = difference(values.theoretical, quote.last);
    values.theoreticalLessBuy = difference(values.theoretical, quote.buy);
    values.theoreticalLessSell = difference(values.theoretical, quote.sell);
    return values;
}

OptionMTM::OptionMTM(ParameterBlock* defaults) : IDBTableModel(defaults) {
    setExportCornerTitle(text(Text::Object));
    setFreshStampToken(0xFF);
    // Makes the first refresh() compute even if no row has been added by then.
    flags |= Recomputing;
    flags &= ~FollowsList;
    // Decided once, here: insertOption, subscribeRows and reloadQuotes test this flag and leave
    // the feed alone when it is off.
    if (appContext().feed().isActive())
        flags |= FeedBound;
    createMatrix(1000, columnCount);
}

OptionMTM::~OptionMTM() = default;

void OptionMTM::setupColumns() {
    // The position in this list is the column number, so the order must follow the column
    // constants that writeQuote and writeComputed use. An entry moved alone puts a heading over
    // another column's values, and the loop needs an entry for each of the columnCount columns.
    static constexpr std::pair<const TextId*, int> titles[] = {
        {&Text::DiffTitle, NumberColumn},
        {&Text::OptDiffPercent, NumberColumn},
        {&Text::Buy, NumberColumn},
        {&Text::Sell, NumberColumn},
        {&Text::LastTitle, NumberColumn},
        {&Text::VolumeLegend, NumberColumn},
        {&Text::BarHigh, NumberColumn},
        {&Text::BarLow, NumberColumn},
        {&Text::BarFirst, NumberColumn},
        {&Text::OptType, StringIdColumn},
        {&Text::OptExpiry, DateColumn},
        {&Text::OptStrike, NumberColumn},
        {&Text::OptTime, TodayTimeColumn},
        {&Text::OptSpread, NumberColumn},
        {&Text::OptImpVolBuy, NumberColumn},
        {&Text::OptImpVolSell, NumberColumn},
        {&Text::OptDelta, NumberColumn},
        {&Text::OptGamma, NumberColumn},
        {&Text::OptTheta, NumberColumn},
        {&Text::OptHistVol, NumberColumn},
        {&Text::OptImpVol, NumberColumn},
        {&Text::OptTheoretical, NumberColumn},
        {&Text::OptEpsilon, NumberColumn},
        {&Text::OptEta, NumberColumn},
        {&Text::OptVolDifference, NumberColumn},
        {&Text::OptVolRatio, NumberColumn},
        {&Text::OptOpenInterest, NumberColumn},
        {&Text::OptTheoreticalLast, NumberColumn},
        {&Text::OptTheoreticalBuy, NumberColumn},
        {&Text::OptTheoreticalSell, NumberColumn},
        {&Text::OptBreakevenBuy, NumberColumn},
        {&Text::OptBreakevenSell, NumberColumn},
    };
    for (int column = 0; column < columnCount; ++column)
        matrix_->setColumnTitle(column, text(*titles[column].first),
                                static_cast<std::uint32_t>(titles[column].second));
}

// The database and the feed

OptionDefinition OptionMTM::readDefinition(const std::string& code) const {
    // Failures give as much as was read: an unknown code returns an empty definition, and an
    // option whose terms can't be found returns its type word alone.
    OptionDefinition definition;
    const int session = appContext().session();
    std::int16_t type = 0, country = 0, sector = 0, market = 0;
    if (KessaDBGetObjData(session, code.c_str(), &type, &country, &sector, &market) == 0)
        return definition;
    // The type is stored one bit up, so type 3 becomes 6. readListedDefinitions uses the same
    // shift, and the two must agree for isOption to judge both alike.
    definition.typeWord = type << 1;
    if (!definition.isOption())
        return definition;
    char underlying[QXCodeSize + 1] = {};
    QXOptionDefinition option{};
    QXOptionPrices prices{};
    if (KessaDBGetOptionDefinition(session, code.c_str(), underlying, &option, &prices) == 0)
        return definition;
    if (option.type == 1)
        definition.typeWord |= OptionDefinition::callBit;
    definition.strike = option.strike;
    definition.expiry = option.expiry.dateOnly();
    definition.underlyingCode = underlying;
    return definition;
}

// Builds the quote in layers: the option's stored prices, then the last record, then the last
// change. Each step that fails leaves the fields as the earlier steps set them.
OptionRawdata OptionMTM::readQuoteFromDatabase(const std::string& code) const {
    OptionRawdata quote;
    const int session = appContext().session();
    float closes[historyLength];
    // The dates are wide enough not to limit the load; historyLength does that.
    QXTime first = Time::date(1980, 1, 1);
    QXTime last = Time::date(2099, 1, 1);
    const int count =
        KessaDBLoadPriceData(session, QXKindDay, code.c_str(), nullptr, nullptr, nullptr, closes, nullptr,
                             nullptr, nullptr, nullptr, nullptr, &first, &last, historyLength);
    // A negative count must become 0 before the cast, which would otherwise turn it into an
    // enormous length.
    quote.historicVolatility = options::historicVolatility(
        std::span<const float>(closes, static_cast<std::size_t>(std::max(count, 0))));

    // Looks in definitions_, so the code's definition must be stored before this is called. A code
    // without one is read as an ordinary instrument.
    const bool isOption = definition(code) && definition(code)->isOption();
    char underlying[QXCodeSize + 1] = {};
    QXOptionDefinition option{};
    QXOptionPrices prices{};
    if (isOption && KessaDBGetOptionDefinition(session, code.c_str(), underlying, &option, &prices) != 0) {
        quote.buy = definedOrUndefined(prices.bid);
        quote.sell = definedOrUndefined(prices.ask);
        quote.last = definedOrUndefined(prices.close);
    }
    if (QXRec record{}; KessaDBGetLastRec(session, code.c_str(), &record) != 0) {
        // Replaces the option's stored close from above, so the order of the two blocks decides
        // which last price is shown.
        quote.last = record.close;
        quote.volume = record.volume;
        quote.high = record.high;
        quote.low = record.low;
        quote.first = record.open;
        quote.time = record.date;
        // The second quantity means open interest for an option. For other instruments it is added
        // to the volume, 300 and 200 giving 500, and only when both are defined.
        if (isOption)
            quote.openInterest = record.quantity2;
        else if (isDefined(record.quantity2) && isDefined(record.volume))
            quote.volume += record.quantity2;
    }
    if (QXRec change{}; KessaDBGetLastDiff(session, code.c_str(), &change, nullptr) != 0)
        quote.change = change.close;
    return quote;
}

// Reads what the cells hold now, so values typed by hand enter the computation like quoted ones.
// The feed's own time has no cell and stays at its default. A row outside the table gives an empty
// quote.
OptionRawdata OptionMTM::readQuoteFromRow(int row) const {
    OptionRawdata quote;
    if (!matrix_ || !matrix_->isRow(row))
        return quote;
    const auto value = [&](int column) { return matrix_->getValueAt(row, column); };
    quote.change = value(Diff);
    quote.buy = value(Buy);
    quote.sell = value(Sell);
    quote.last = value(Last);
    quote.volume = value(Volume);
    quote.high = value(High);
    quote.low = value(Low);
    quote.first = value(First);
    quote.time = cellTime(matrix_->cellAt(row, QuoteTime));
    quote.historicVolatility = value(HistVol);
    quote.openInterest = value(OpenInterest);
    return quote;
}

namespace {

// Replaces the prices, counts and times as a whole: where the feed has no volume or open interest,
// the database's figure becomes undefined too. The historic volatility is not part of a feed quote
// and is left alone.
void quoteFromFeed(OptionRawdata& quote, const LatestQuote& latest) {
    quote.last = latest.last;
    quote.time = latest.time;
    quote.volume = countOf(latest.volume);
    quote.high = latest.high;
    quote.low = latest.low;
    quote.sell = latest.sell;
    quote.buy = latest.buy;
    quote.feedTime = latest.feedTime;
    quote.change = latest.change;
    quote.first = latest.first;
    quote.openInterest = countOf(latest.openInterest);
}

}  // namespace

void OptionMTM::writeQuote(int row, const OptionRawdata& quote) {
    const std::pair<int, float> values[] = {
        {Diff, quote.change},
        {Buy, quote.buy},
        {Sell, quote.sell},
        {Last, quote.last},
        {Volume, quote.volume},
        {High, quote.high},
        {Low, quote.low},
        {First, quote.first},
        {HistVol, quote.historicVolatility},
        {OpenInterest, quote.openInterest},
    };
    for (const auto& [column, value] : values)
        matrix_->setCellAt(row, column, floatCell(value));
    // The feed's time of the sell price counts when it is later; seconds below 128 do not.
    constexpr std::uint32_t coarse = ~0x7FU;
    // The lowest seven bits are cleared before comparing, and a tie keeps the quote's own time.
    // For example, words 1000 and 1020 both become 896 and tie, while 1030 becomes 1024 and wins
    // over 1000.
    const Time later =
        (quote.feedTime.word() & coarse) > (quote.time.word() & coarse) ? quote.feedTime : quote.time;
    matrix_->setCellAt(row, QuoteTime, timeCell(later));
    // The row keeps the same time as an attribute, so the cell and the attribute must be written
    // together.
    matrix_->setRowAttribute(row, 1, timeCell(later));
}

void OptionMTM::writeDefinition(int row, const OptionDefinition& definition) {
    matrix_->setCellAt(row, Strike, floatCell(definition.strike));
    matrix_->setCellAt(row, Expiry, definition.expiry.isUndefined() ? 0 : timeCell(definition.expiry));
    // Type is a StringIdColumn, so its cell holds the number of the text to show, stored as a
    // float. For other instruments the cell is not written.
    if (definition.isOption())
        matrix_->setCellAt(
            row, Type,
            floatCell(static_cast<float>(definition.isCall() ? Text::OptCall.id : Text::OptPut.id)));
}

void OptionMTM::writeComputed(int row, const Optiondata& values) {
    // Note the pairs that do not match by name: Epsilon shows rho and Eta shows vega. BreakevenBuy
    // takes the value derived from the sell price, because a buyer pays what the seller asks, and
    // BreakevenSell takes the one from the buy price.
    const std::pair<int, float> cells[] = {
        {DiffPercent, values.changePercent},
        {Spread, values.spread},
        {ImpVolBuy, values.impliedOfBuy},
        {ImpVolSell, values.impliedOfSell},
        {Delta, values.delta},
        {Gamma, values.gamma},
        {Theta, values.theta},
        {ImpVol, values.impliedOfLast},
        {Theoretical, values.theoretical},
        {Epsilon, values.rho},
        {Eta, values.vega},
        {VolDifference, values.impliedLessHistoric},
        {VolRatio, values.impliedOverHistoric},
        {TheoreticalLessLast, values.theoreticalLessLast},
        {TheoreticalLessBuy, values.theoreticalLessBuy},
        {TheoreticalLessSell, values.theoreticalLessSell},
        {BreakevenBuy, values.breakevenFromSell},
        {BreakevenSell, values.breakevenFromBuy},
    };
    for (const auto& [column, value] : cells)
        matrix_->setCellAt(row, column, floatCell(value));
}

// Null for an unknown code. The pointer leads into definitions_ and must not be used after
// removeOption has dropped that code.
const OptionDefinition* OptionMTM::definition(const std::string& code) const {
    const auto found = definitions_.find(code);
    return found != definitions_.end() ? &found->second : nullptr;
}

// Rows

std::unordered_map<std::string, ListedDefinition> readListedDefinitions(
    const std::vector<std::string>& codes) {
    // Two queries over the whole set stand in for one readDefinition per code. The instruments
    // must come first: they assign the type word, and the options then add callBit to it, which
    // the reverse order would wipe out.
    std::unordered_map<std::string, ListedDefinition> found;
    // The list receives the addresses of these strings, so the vector is filled completely
    // beforehand and must not grow or shrink while the list is in use.
    std::vector<VString> texts(codes.begin(), codes.end());
    VOrdCollect list;
    for (VString& text : texts)
        list.add(&text);
    const auto query = [&](auto call) {
        QXTable* table = nullptr;
        // The unique_ptr takes over the table, which is released at the end of the block that
        // reads it. A failed call gives null, and that block is skipped.
        return std::unique_ptr<QXTable>(call(appContext().session(), &list, &table) != 0 ? table : nullptr);
    };
    // A value of the wrong type counts as missing, and the rest of the row is still read.
    const auto read = [](const DB::DBRow& row, std::size_t column, auto get, auto missing) {
        try {
            return column < row.size() ? get(row[column]) : missing;
        } catch (const DB::InvalidCellType&) {
            return missing;
        }
    };
    const auto text = [](const DB::DBCell& cell) { return cell.text(); };
    const auto integer = [](const DB::DBCell& cell) { return cell.integer(); };
    const auto real = [](const DB::DBCell& cell) { return static_cast<float>(cell.real()); };
    const auto date = [](const DB::DBCell& cell) {
        const DB::Date day = cell.date();
        return Time::date(day.year, day.month, day.day);
    };
    if (const auto instruments = query(KessaDBGetAllSecurObjectsFromSet)) {
        for (const DB::DBRow& row : *instruments) {
            const std::string code = read(row, 0, text, std::string());
            if (!code.empty())
                found[code].definition.typeWord = read(row, 2, integer, 0) << 1;
        }
    }
    if (const auto options = query(KessaDBGetAllOptionsFromSet)) {
        for (const DB::DBRow& row : *options) {
            const std::string code = read(row, 0, text, std::string());
            if (code.empty())
                continue;
            ListedDefinition& listed = found[code];
            if (read(row, 1, integer, 0) == 1)
                listed.definition.typeWord |= OptionDefinition::callBit;
            listed.definition.expiry = read(row, 2, date, Time());
            listed.definition.strike = read(row, 3, real, undefinedFloat);
            listed.buy = definedOrUndefined(read(row, 4, real, undefinedFloat));
            listed.sell = definedOrUndefined(read(row, 5, real, undefinedFloat));
            listed.definition.underlyingCode = read(row, 7, text, std::string());
        }
    }
    return found;
}

// Refuses an empty code and one already in the table with -1, so a code has at most one row. The
// definition costs a query here; addListedOption takes one read in advance.
int OptionMTM::addOption(const std::string& code, int position) {
    if (code.empty() || codes_.contains(code))
        return -1;
    return insertOption(code, readDefinition(code), position, nullptr);
}

int OptionMTM::addListedOption(const std::string& code, const ListedDefinition& listed, int position) {
    if (code.empty() || codes_.contains(code))
        return -1;
    return insertOption(code, listed.definition, position, &listed);
}

int OptionMTM::insertOption(const std::string& code, const OptionDefinition& definition, int position,
                            const ListedDefinition* listed) {
    // Must come first: readQuoteFromDatabase and subscribe below both look the definition up, one
    // to tell options apart and the other to find the underlying.
    definitions_[code] = definition;
    const int ordinary = matrix_->ordinaryRowCount();
    // A position of -1 means the current row. The clamp keeps the new row among the ordinary ones:
    // with 8 of them, position 20 becomes 8.
    int at = position == -1 ? currentRow() : position;
    at = std::clamp(at, 0, ordinary);
    matrix_->insertRowAt(at, getObjectNameOrCode(code), code);
    subscriptions_.push_back(code);
    // This index names the row to the feed for as long as it exists, whatever its place in the
    // table.
    const int index = static_cast<int>(subscriptions_.size()) - 1;
    OptionRawdata quote = readQuoteFromDatabase(code);
    if ((flags & FeedBound) != 0) {
        subscribe(index);
        // A new row reads the latest quote at once; later notifications read only what changed.
        LatestQuote latest;
        if (appContext().feed().getLatestQuote(code, latest, stampToken(index)) == FeedStatus::Ok) {
            const float historic = quote.historicVolatility;
            quoteFromFeed(quote, latest);
            quote.historicVolatility = historic;
        }
    }
    // The listed prices only fill gaps, after the database and the feed have both had their say.
    if (listed && !isDefined(quote.buy))
        quote.buy = listed->buy;
    if (listed && !isDefined(quote.sell))
        quote.sell = listed->sell;
    codes_.insert(code);
    writeQuote(at, quote);
    writeDefinition(at, definitions_[code]);
    // Only a new table is marked for computing here. Callers that add to a table already computed
    // must recompute it themselves, as addOptions and loadFromObjectList do.
    if (state_ == State::New)
        state_ = State::ToCompute;
    return at;
}

// The first accepted code goes in at the current row and the others follow it directly, in the
// given order. With current row 4 and codes A, a duplicate and C, A lands in row 4 and C in row 5.
// The table is computed once, at the end.
std::vector<int> OptionMTM::addOptions(const std::vector<std::string>& codes) {
    std::vector<int> added;
    int position = -1;
    for (const std::string& code : codes) {
        const int at = addOption(code, position);
        if (at < 0)
            continue;
        added.push_back(at);
        position = at + 1;
    }
    if (!added.empty()) {
        recomputeAll();
        measureRows();
    }
    return added;
}

// Forgets the code and ends its registrations but leaves the matrix row, which the caller deletes.
// A second call for the same code does nothing and returns false.
bool OptionMTM::removeOption(const std::string& code) {
    if (!codes_.erase(code))
        return false;
    const auto found = std::ranges::find(subscriptions_, code);
    if (found != subscriptions_.end()) {
        // Mirrors the numbering of subscribe: index 2 has registration 3 for the option itself and
        // ~3, which is -4, for its underlying.
        const int registration = static_cast<int>(found - subscriptions_.begin()) + 1;
        stopRegistration(registration);
        stopRegistration(~registration);
        // The entry is emptied, not erased. Erasing it would shift the later indexes, and
        // notifications still under way for those rows would then reach the wrong ones.
        // subscribeRows skips the empty entries.
        found->clear();
    }
    definitions_.erase(code);
    if ((flags & WasEmpty) != 0)
        flags |= RowRemoved;
    return true;
}

// Needs the row to be still in place, because its code is read from it.
void OptionMTM::beforeDeleteRow(int row) {
    removeOption(getRowCode(row));
}

// Returns copies of the ordinary rows' codes, so callers can loop over them while they change the
// table.
std::vector<std::string> OptionMTM::rowCodes() const {
    std::vector<std::string> result;
    for (int row = 0; matrix_ && row < matrix_->ordinaryRowCount(); ++row)
        result.emplace_back(matrix_->getRowCode(row));
    return result;
}

void OptionMTM::loadFromObjectList(const Portfolio& list) {
    FrameHost& frame = appContext().frame();
    // WasEmpty has to be settled before the rows are removed below, or a reload would look like a
    // first load. ReloadRows is cleared because this call is that reload.
    flags = ((flags & ~WasEmpty) | (matrix_->ordinaryRowCount() == 0 ? std::uint32_t{WasEmpty} : 0U)) &
            ~ReloadRows;
    frame.showStatusText(text(Text::InitialisingTable));
    // Runs from the last row up, so a deletion does not move the rows still to come.
    for (int row = matrix_->ordinaryRowCount() - 1; row >= 0; --row) {
        removeOption(getRowCode(row));
        matrix_->deleteRow(row);
        if (frame.userBreakRequested())
            break;
    }
    frame.showStatusText(text(Text::LoadingObjectList));
    const std::vector<std::string>& items = list.items();
    const std::unordered_map<std::string, ListedDefinition> listed = readListedDefinitions(items);
    bool changed = false;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Loading fills the second half of the bar: with 4 items it shows 0.625, 0.75, 0.875 and
        // 1.
        frame.setProgress(0.5F + 0.5F * static_cast<float>(i + 1) / static_cast<float>(items.size()));
        const auto found = listed.find(items[i]);
        // Appending at the end keeps the order of the list. A code the queries did not return
        // still gets a row, with an empty definition.
        changed |= addListedOption(items[i], found != listed.end() ? found->second : ListedDefinition{},
                                   matrix_->ordinaryRowCount()) >= 0;
        if (frame.userBreakRequested())
            break;
    }
    frame.setProgress(0);
    frame.showStatusText(text(Text::Ready));
    if (changed)
        recomputeAll();
    measureRows();
}

void OptionMTM::subscribe(int index) {
    // Registration needs a window to notify; until there is one, the code just waits in
    // subscriptions_ for subscribeRows.
    if (ownerWindow() == 0)
        return;
    const std::string& code = subscriptions_[static_cast<std::size_t>(index)];
    // Registrations start at 1, and the underlying uses the complement, so index 0 takes 1 and -2.
    // That leaves 0 and -1 free for the batch markers in recordArrived.
    registerCode(code, index + 1);
    if (const OptionDefinition* option = definition(code); option && !option->underlyingCode.empty())
        registerCode(option->underlyingCode, ~(index + 1));
}

void OptionMTM::subscribeRows() {
    // Everything is stopped first, so calling this again does not register a code twice.
    stopAllRegistrations();
    if ((flags & FeedBound) == 0)
        return;
    for (int index = 0; index < static_cast<int>(subscriptions_.size()); ++index)
        if (!subscriptions_[static_cast<std::size_t>(index)].empty())
            subscribe(index);
}

// Values

Time OptionMTM::effectiveDate() const {
    // An undefined date follows the calendar, so a table kept open past midnight moves on to the
    // new day.
    return valuationDate.isUndefined() ? Time::today() : valuationDate;
}

OptionRawdata OptionMTM::underlyingQuote(const std::string& code) {
    if (code.empty())
        return {};
    // The underlying's own row goes before the database, so its feed quotes and typed values reach
    // the options that depend on it.
    if (const int row = rowOfCode(code); row >= 0)
        return readQuoteFromRow(row);
    return readQuoteFromDatabase(code);
}

void OptionMTM::recomputeRow(const std::string& code) {
    const int row = rowOfCode(code);
    const OptionDefinition* option = definition(code);
    if (row < 0 || !option)
        return;
    const OptionRawdata quote = readQuoteFromRow(row);
    const Optiondata values = computeOptionValues(*option, quote, underlyingQuote(option->underlyingCode),
                                                  effectiveDate(), getInterestRate());
    writeComputed(row, values);
    // Only in editing does one row's change spread to its dependants at once. It goes on through
    // them, since each dependant comes back through this method.
    if (isEditing())
        recomputeDependants(code);
}

void OptionMTM::recomputeDependants(const std::string& code) {
    for (const auto& [other, dependant] : definitions_)
        if (dependant.underlyingCode == code && other != code)
            recomputeRow(other);
}

// With Editing left on, each underlying would also compute its dependants, and those rows would be
// computed again in their own turn.
void OptionMTM::recomputeAll() {
    const bool editing = isEditing();
    flags &= ~Editing;  // the dependants are all computed anyway
    for (const std::string& code : rowCodes())
        recomputeRow(code);
    if (editing)
        flags |= Editing;
    // Comes last because it needs the finished rows.
    matrix_->recomputeSpecials();
}

// Does the waiting work and returns true if it computed. When another table is refreshing it
// returns false and leaves the flags set, so a later call picks the work up.
bool OptionMTM::refresh() {
    const bool pending = state_ == State::ToCompute || (flags & (ReloadRows | Recomputing)) != 0;
    if (!pending || refreshing)
        return false;
    refreshing = true;
    // Rows are reloaded before the computing, which has to cover the new ones.
    if ((flags & ReloadRows) != 0 && portfolio())
        loadFromObjectList(*portfolio());
    appContext().frame().showStatusText(text(Text::ComputingTable));
    recomputeAll();
    appContext().frame().showStatusText(text(Text::Ready));
    // A reload may leave fewer rows than before, and the current cell must not point past them.
    if (currentRow() >= matrix_->rowCount())
        setCurrentCell(noRow, currentColumn());
    state_ = State::Computed;
    flags &= ~(Recomputing | ReloadRows);
    // The date is checked again here because a chosen day may have become today since it was set.
    if (!sameDay(effectiveDate(), Time::today()))
        flags |= UserDate;
    else
        flags &= ~UserDate;
    refreshing = false;
    return true;
}

bool OptionMTM::needsRefresh() const {
    // The window asks through a const call; the refresh is the model's own business.
    return const_cast<OptionMTM*>(this)->refresh();
}

void OptionMTM::setValuationDate(Time date) {
    // Today is stored as undefined so that it keeps moving with the calendar; any other day is
    // kept without its time.
    valuationDate = date.isUndefined() || sameDay(date, Time::today()) ? Time() : date.dateOnly();
    if (valuationDate.isUndefined())
        flags &= ~UserDate;
    else
        flags |= UserDate;
    updateColumnFlags();
    recomputeAll();
}

void OptionMTM::stepDate(int count) {
    const Time from = effectiveDate();
    // Negative counts are turned round: -2 subtracts two steps. A step that lands on today drops
    // the chosen date, through setValuationDate.
    const Time to = count >= 0 ? from.add(dateStep_, count) : from.subtract(dateStep_, -count);
    setValuationDate(to.dateOnly());
}

void OptionMTM::updateColumnFlags() {
    // Grey are today's values while quotes are typed by hand, which makes them what-if values, and the
    // values at another day than today unless editing is on.
    const bool today = (flags & UserDate) == 0;
    const bool grey = isEditing() ? today : !today;
    for (const int column : computedColumns) {
        // The lists hold column numbers, while the kind word is reached by display position, which
        // differs once columns are moved or hidden. The bit is cleared and then set again, leaving
        // the rest of the word as it was.
        const int position = matrix_->displayPosition(column);
        const std::uint32_t kind = matrix_->getColumnKindWord(position) & ~greyColumnFlag;
        matrix_->setColumnKind(position, kind | (grey ? greyColumnFlag : 0U));
    }
    for (const int column : editableColumns) {
        const int position = matrix_->displayPosition(column);
        const std::uint32_t kind = matrix_->getColumnKindWord(position) & ~boldColumnFlag;
        matrix_->setColumnKind(position, kind | (isEditing() ? boldColumnFlag : 0));
    }
}

void OptionMTM::setEditing(bool on) {
    // Without this test, switching off what is already off would reload all the quotes.
    if (on == isEditing())
        return;
    flags = on ? flags | Editing : flags & ~Editing;
    updateColumnFlags();
    if (!on) {
        // Leaving the editing mode throws the typed values away: the quotes are read afresh, and
        // only then can the rows be computed from them.
        reloadQuotes();
        recomputeAll();
    }
}

void OptionMTM::reloadQuotes() {
    for (const std::string& code : rowCodes()) {
        const int row = rowOfCode(code);
        OptionRawdata quote = readQuoteFromDatabase(code);
        const auto index = std::ranges::find(subscriptions_, code) - subscriptions_.begin();
        LatestQuote latest;
        FeedToken token = 0xFF;  // the latest quote, whatever the row's token says
        if ((flags & FeedBound) != 0 &&
            appContext().feed().getLatestQuote(code, latest, token) == FeedStatus::Ok) {
            const float historic = quote.historicVolatility;
            quoteFromFeed(quote, latest);
            quote.historicVolatility = historic;
            // Stores the token of the quote just read, so that recordArrived next asks for changes
            // since this one.
            stampToken(static_cast<int>(index)) = token;
        }
        writeQuote(row, quote);
    }
}

void OptionMTM::setCellValue(int row, int position, float value) {
    if (!matrix_ || !matrix_->isRow(row))
        return;
    matrix_->setValue(row, position, true, value);
    // Computes this row, and while editing also the options that have it as underlying. The
    // special rows follow once those are done.
    recomputeRow(getRowCode(row));
    matrix_->recomputeSpecials();
}

// Feed notifications

int OptionMTM::recordArrived(int registration, int& otherEnd) {
    // The result and otherEnd are the two ends of the rows to redraw, or noRow for none.
    // Registration 0 opens a batch and -1 closes it; any other number names a subscription.
    otherEnd = noRow;
    if (registration == 0) {
        inBatch_ = true;
        changedFirst_ = changedLast_ = noRow;
        return noRow;
    }
    if (registration == -1) {
        inBatch_ = false;
        // An empty batch also skips endBatch and its recomputing.
        if (changedFirst_ == noRow)
            return noRow;
        otherEnd = changedFirst_;
        // When endBatch asks for it, the range grows to the whole table: with 12 rows, changes in
        // rows 3 to 7 are reported as 0 and 11 instead of 3 and 7.
        return endBatch() ? (otherEnd = 0, matrix_->rowCount() - 1) : changedLast_;
    }
    // While editing, a feed quote would overwrite the typed values. Before the first computation
    // there is nothing to update.
    if (state_ != State::Computed || isEditing())
        return noRow;
    // Both numbers of a subscription lead to the same index: 3 gives 2, and -4 is turned into 3
    // and gives 2 as well. News of an underlying thus reaches the option's row.
    const int index = (registration > 0 ? registration : ~registration) - 1;
    if (index < 0 || index >= static_cast<int>(subscriptions_.size()))
        return noRow;
    const std::string& code = subscriptions_[static_cast<std::size_t>(index)];
    const int row = rowOfCode(code);
    if (row < 0)
        return noRow;
    LatestQuote latest;
    if (appContext().feed().getLatestIfChanged(code, latest, stampToken(index)) == FeedStatus::Ok) {
        OptionRawdata quote = readQuoteFromRow(row);
        quoteFromFeed(quote, latest);
        quote.historicVolatility = matrix_->getValueAt(row, HistVol);
        writeQuote(row, quote);
    }
    // The old highlight is remembered because a lone notification has to redraw that row as well
    // as the new one.
    const int before = highlightedRow();
    setHighlightedRow(row);
    if (inBatch_) {
        // The minimum tests for noRow, which would otherwise stay as the lowest value; the maximum
        // relies on noRow being below any row number.
        changedFirst_ = changedFirst_ == noRow ? row : std::min(changedFirst_, row);
        changedLast_ = std::max(changedLast_, row);
        return noRow;
    }
    // The feed sends no batch markers, so a lone notification is a batch of one.
    otherEnd = before;
    return endBatch() ? (otherEnd = 0, matrix_->rowCount() - 1) : highlightedRow();
}

bool OptionMTM::endBatch() {
    // The special rows are brought up to date before afterUpdate runs; its answer tells
    // recordArrived whether to redraw the whole table.
    matrix_->recomputeSpecials();
    return afterUpdate();
}

// Following the frame

bool OptionMTM::setName(std::string_view name) {
    // Compared before the base class stores the new name, after which the two would be equal. The
    // rows themselves are replaced later, in refresh().
    if ((flags & FollowsItem) != 0 && name != this->name())
        flags |= ReloadRows;
    return IDBTableModel::setName(name);
}

bool OptionMTM::setPortfolio(const Portfolio& list) {
    // The names are compared without regard to case, so setting the same list again does not
    // reload the rows.
    if ((flags & FollowsList) != 0 && (!portfolio() || !equalNoCase(portfolio()->getName(), list.getName())))
        flags |= ReloadRows;
    return IDBTableModel::setPortfolio(list);
}

// Text

std::string OptionMTM::title() const {
    std::string title;
    // The star needs both flags: the table was loaded while empty, and a row has been removed
    // since.
    if ((flags & (WasEmpty | RowRemoved)) == (WasEmpty | RowRemoved))
        title = " * ";
    if (!valuationDate.isUndefined() && !sameDay(valuationDate, Time::today()))
        title += " [" + valuationDate.formatDate() + "]";
    return title;
}

void OptionMTM::paste() {
    // From here on title() shows no star for removed rows.
    flags &= ~WasEmpty;
    const std::string clipboard = clipboard::text();
    std::vector<std::string> found;
    std::size_t at = 0;
    // Takes the first field of each line and stops when fewer than 3 characters are left. The
    // start never passes the end of the text, so the subtraction can't wrap round.
    while (clipboard.size() - at >= 3) {
        const std::size_t end = clipboard.find_first_of("\t\r\n", at);
        // Without a further separator the end is npos, and the limit of 49 characters bounds the
        // field instead.
        std::string field = clipboard.substr(at, std::min<std::size_t>(end - at, 49));
        // The field is tried as an object's name first, which gives its code. Failing that, it is
        // kept if it is a code that has a name; other text, such as a heading, is dropped.
        if (std::string code = getObjectCodeString(field); !code.empty())
            found.push_back(code);
        else if (!getObjectNameString(field).empty())
            found.push_back(field);
        const std::size_t lineEnd = clipboard.find('\n', at);
        if (lineEnd == std::string::npos)
            break;
        at = lineEnd + 1;
    }
    addOptions(found);
}

// Settings

void OptionMTM::saveSettings(ParameterBlock& block) const {
    if (portfolio())
        block.setText(text(Text::PortfolioKey),
                      std::string(relativePath(portfolio()->getName(), appContext().folders().sets)));
    for (const auto& [bit, key] : storedFlags)
        block.setInt(text(*key), (flags & bit) != 0 ? 1 : 0);
    if ((flags & deviationLimitBit) != 0)
        block.setFloat(text(Text::DeviationLimitKey), deviationLimit);
    if ((flags & numberLimitBit) != 0)
        block.setInt(text(Text::NumberLimitKey), numberLimit);
    // The table's own courtage is written only when the global one is not in use; the interest
    // settings below follow the same rule.
    if ((flags & globalCourtageBit) == 0)
        block.setFloat(text(Text::CourtageKey), courtage);
    if ((flags & globalInterestBit) == 0) {
        block.setFloat(text(Text::InterestAdjustKey), interestAdjust);
        block.setText(text(Text::InterestObjectKey), interestObject);
    }
    // A date equal to today is not written, and loadSettings takes a missing date as today.
    if ((flags & UserDate) != 0 && !valuationDate.isUndefined() && !sameDay(valuationDate, Time::today()))
        block.setTime(text(Text::UserDateKey), valuationDate);
    // The callback may be unset, and then the rows are not stored.
    if (keepsOwnRows && keepsOwnRows()) {
        const std::vector<std::string> codes = rowCodes();
        block.setInt("ROWCOUNT", static_cast<int>(codes.size()));
        for (std::size_t i = 0; i < codes.size(); ++i)
            block.setText(codeEntry(static_cast<int>(i)), codes[i]);
    }
    IDBTableModel::saveSettings(block);
}

void OptionMTM::loadSettings(const ParameterBlock& block) {
    if (std::string file = block.textOr(text(Text::PortfolioKey)); !file.empty()) {
        applyDefaultDirectory(file, appContext().folders().sets);
        // Calls the base class directly, passing by the override above, which could set
        // ReloadRows.
        if (Portfolio list; list.load(file))
            IDBTableModel::setPortfolio(list);
    }
    // A key that is missing or holds no number leaves its flag as it is. The values below likewise
    // keep their present setting as the default.
    for (const auto& [bit, key] : storedFlags)
        if (const ParameterBlock::Node* node = block.findNode(text(*key)); node && node->asInt())
            flags = *node->asInt() != 0 ? flags | bit : flags & ~bit;
    deviationLimit = block.floatOr(text(Text::DeviationLimitKey), deviationLimit);
    numberLimit = block.intOr(text(Text::NumberLimitKey), numberLimit);
    courtage = block.floatOr(text(Text::CourtageKey), courtage);
    interestAdjust = block.floatOr(text(Text::InterestAdjustKey), interestAdjust);
    interestObject = block.textOr(text(Text::InterestObjectKey), interestObject).substr(0, 11);
    // Unlike the other settings, the date is reset first, so a block without one puts the table
    // back to today.
    valuationDate = {};
    if (block.findNode(text(Text::UserDateKey)))
        valuationDate = block.timeOr(text(Text::UserDateKey)).dateOnly();
    if (keepsOwnRows && keepsOwnRows()) {
        // The rows keep the order in which they were saved.
        std::vector<std::string> codes;
        const int count = block.intOr("ROWCOUNT", 0);
        FrameHost& frame = appContext().frame();
        for (int i = 0; i < count; ++i) {
            if (i % 10 == 0)
                frame.setProgress(static_cast<float>(i) / static_cast<float>(count));
            if (frame.userBreakRequested())
                break;
            // Gaps in the numbering are passed over, and the codes after them are still read.
            if (std::string code = block.textOr(codeEntry(i)); !code.empty())
                codes.push_back(std::move(code));
        }
        frame.setProgress(0);
        addOptions(codes);
        // The rows came from the block; a reload still pending would replace them with those of
        // the list.
        flags &= ~ReloadRows;
    }
    // Has to wait until the flags are read, since the grey and bold marks depend on them.
    updateColumnFlags();
    IDBTableModel::loadSettings(block);
    // Applies even when no row was read, so the next refresh() computes the table.
    if (state_ == State::New)
        state_ = State::ToCompute;
}

}  // namespace morvalen

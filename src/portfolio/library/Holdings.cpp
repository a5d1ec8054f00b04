// The holdings of a portfolio and the currency table.
#include "portfolio/library/Holdings.h"

#include "database/prices/PriceData.h"
#include "database/prices/QXRec.h"
#include "database/sql/Transaction.h"
#include "portfolio/library/Records.h"

#include <cmath>

namespace morvalen::portfolio {
namespace {

// Maps the rows of two tables to Holding and Currency values, and back for holdings. open comes
// first, since it creates the tables the other calls search. Reads position a table on a row, and
// readCurrent or the currency calls then take the fields from there. Because the holdings calls
// share one RecTable, a search for another object in the middle of a first and next walk moves the
// row that the walk stands on. The portfolio is a reference to the owner's string, so changing
// that string redirects the calls.
enum HoldingField { FondCode = 1, ObjectCode, Quantity, CurrencyNo, SplitQuantity };
enum CurrencyField { No = 1, ObjCode, Name, Number };

struct CurrencySeed {
    const char* rateCode;
    const char* name;
    std::int16_t units;
};

/// The currencies of a new table, numbered from 0 in this order.
constexpr CurrencySeed seed[] = {
    {"SEK-SEK", "SEK", 1},      {"190078", "SEK/USD", 1},    {"190079", "SEK/DEM", 100},
    {"190080", "SEK/YEN", 100}, {"194220", "SEK/GBP", 1},    {"194221", "SEK/CHF", 100},
    {"194626", "SEK/FRF", 100}, {"194627", "SEK/BFR", 100},  {"194628", "SEK/ITL", 1000},
    {"SEK-CAD", "SEK/CAD", 1},  {"SEK-FIM", "SEK/FIM", 100}, {"SEKATS", "SEK/ATS", 100},
    {"SEKDKK", "SEK/DKK", 100}, {"SEKECU", "SEK/ECU", 1},    {"SEKESP", "SEK/ESP", 100},
    {"SEKNLG", "SEK/NLG", 100}, {"SEKNOK", "SEK/NOK", 100},
};

// The column holds 16 bits, and converting a float outside that range is undefined, so the value
// is clamped first: 40000 is stored as 32767 and -2.7 as -2. Infinities and NaN become 0.
std::int16_t storedSplitQuantity(float quantity) {
    constexpr float limit = 32767;
    return static_cast<std::int16_t>(std::isfinite(quantity) ? std::clamp(quantity, -limit, limit) : 0.0F);
}

}  // namespace

// A code shorter than `length` is compared whole, so "AB" and "ABC" match at length 2 but differ
// at length 3. Length 0 matches any pair.
bool sameCodeStart(std::string_view a, std::string_view b, std::size_t length) {
    return a.substr(0, length) == b.substr(0, length);
}

bool Holdings::open() {
    // Asked before openOrCreate, because afterwards the table exists either way and the seed rows
    // would be skipped.
    const bool isNewCurrencyTable = !RecTable::tableExists("FONDCURR");
    if (!holdings_.openOrCreate(1) || !currencies_.openOrCreate(1))
        return false;
    if (!isNewCurrencyTable)
        return true;
    db::Transaction transaction(currencies_.database());
    // Numbers run from 0 to 16, so the first row, SEK, gets the number of homeCurrency. Holdings
    // store these numbers, so reordering the seed would give new tables different meanings for
    // them.
    for (std::int16_t no = 0; const CurrencySeed& currency : seed) {
        if (!currencies_.insert(
                {{No, no++}, {ObjCode, currency.rateCode}, {Name, currency.name}, {Number, currency.units}}))
            return false;
    }
    return transaction.commit();
}

// Needs holdings_ to stand on a found row. Columns without a value read as empty or 0, and the
// code is cut to the 11 characters that fit a record beside the terminator.
std::optional<Holding> Holdings::readCurrent() {
    Holding holding;
    holding.code = holdings_.getText(ObjectCode).value_or("").substr(0, 11);
    holding.quantity = quantityOf(holdings_.getInt(Quantity));
    holding.currency = holdings_.getShort(CurrencyNo).value_or(0);
    holding.splitQuantity = holdings_.getShort(SplitQuantity).value_or(0);
    return holding;
}

std::optional<Holding> Holdings::find(std::string_view code) {
    if (!holdings_.find({{FondCode, fond_}, {ObjectCode, code}}))
        return std::nullopt;
    return readCurrent();
}

std::optional<Holding> Holdings::first() {
    return holdings_.find({{FondCode, fond_}}) ? readCurrent() : std::nullopt;
}

std::optional<Holding> Holdings::next() {
    return holdings_.find({{FondCode, fond_}}, RecTable::Search::Next) ? readCurrent() : std::nullopt;
}

std::vector<Holding> Holdings::all() {
    std::vector<Holding> holdings;
    for (auto holding = first(); holding; holding = next())
        holdings.push_back(std::move(*holding));
    return holdings;
}

bool Holdings::write(const Holding& holding) {
    // holdingsCurrency asks for the holding's own currency, so a holding that stored it would
    // refer back to itself.
    if (holding.code.empty() || holding.currency == holdingsCurrency)
        return false;
    return holdings_.store({{FondCode, fond_}, {ObjectCode, holding.code}},
                           {{Quantity, quantityBits(holding.quantity)},
                            {CurrencyNo, holding.currency},
                            {SplitQuantity, storedSplitQuantity(holding.splitQuantity)}});
}

bool Holdings::remove(std::string_view code) {
    return holdings_.find({{FondCode, fond_}, {ObjectCode, code}}) && holdings_.deleteRecord();
}

bool Holdings::removeAll(std::string_view fond) {
    return holdings_.deleteWhere({{FondCode, fond}}).has_value();
}

// Searches by object through all portfolios, not just the current one. With length 4, a holder
// "FUND2" answers for `b` "FUND1".
bool Holdings::isHeldBy(std::string_view a, std::string_view b, std::size_t length) {
    for (bool first = true; holdings_.find({{ObjectCode, a}}, RecTable::firstOrNext(first)); first = false) {
        if (sameCodeStart(holdings_.getText(FondCode).value_or(""), b, length))
            return true;
    }
    return false;
}

std::optional<Currency> Holdings::currency(std::int16_t no) {
    if (!currencies_.find({{No, no}}))
        return std::nullopt;
    // A missing unit count reads as 1, which leaves the close undivided in currencyRate.
    return Currency{no, currencies_.getText(ObjCode).value_or("").substr(0, 11),
                    currencies_.getText(Name).value_or(""), currencies_.getShort(Number).value_or(1)};
}

std::optional<std::string> Holdings::firstCurrencyName() {
    if (!currencies_.firstRecord())
        return std::nullopt;
    return currencies_.getText(Name).value_or("");
}

std::optional<std::string> Holdings::nextCurrencyName() {
    if (!currencies_.nextRecord())
        return std::nullopt;
    return currencies_.getText(Name).value_or("");
}

float Holdings::currencyRate(PriceData& prices, std::int16_t no, Time date) {
    if (no == homeCurrency)
        return 1.0F;
    const std::optional<Currency> found = currency(no);
    QXRec rate;
    // The currency is tested first because the price lookup dereferences it.
    if (!found || !prices.getRecord(found->rateCode, date, rate, true))
        return undefinedFloat;
    // A close quotes `units` foreign units: 450 for 100 DEM gives 4.5 for one.
    return rate.close / static_cast<float>(found->units);
}

}  // namespace morvalen::portfolio

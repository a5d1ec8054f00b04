/*
 * Translates C calls about instruments, auxiliary codes, options and sets into QXDatabase calls.
 * Lookups that yield a text go through fetchText and those that yield a table through fetchTable,
 * so both kinds report success and hand over results in one way. Other calls use withSession
 * directly and write their output parameters themselves. The enumerating calls keep no position
 * here: a flag tells the database whether to start or to continue, so a starting call must come
 * first.
 */
#include "database/api/InstrumentCalls.h"

#include "database/api/CallSupport.h"
#include "database/session/SetFiles.h"
#include "foundation/core/VString.h"
#include "foundation/core/collections/VOrdCollect.h"

using namespace morvalen;
using namespace morvalen::db;

namespace {

/// Copies the text that `lookUp` finds; the buffer is emptied when it finds none.
template <class LookUp>
int fetchText(int session, char* buffer, int size, LookUp lookUp) {
    return withSession(session, [&](QXDatabase& database) {
        const std::optional<std::string> text = lookUp(database);
        copyText(text.value_or(""), buffer, size);
        // Success depends on whether a text was found, not on its length, so an empty text that
        // was found still answers 1.
        return text.has_value();
    });
}

// With a null `table` the query is not run and the answer is 0. Otherwise the caller owns the
// table stored there; a null result is stored too and answers 0. The old pointer is overwritten
// without being freed.
template <class Query>
int fetchTable(int session, QXTable** table, Query query) {
    return withSession(session, [&](QXDatabase& database) {
        if (table)
            *table = query(database).release();
        return table && *table;
    });
}

// Keeps the order of the list. A null list gives no texts.
std::vector<std::string> textsOf(const VOrdCollect* codes) {
    std::vector<std::string> texts;
    if (!codes)
        return texts;
    for (const VObject* element : *codes) {
        // Null elements and objects of another class fail the cast and are skipped, so the result
        // can be shorter than the list.
        if (const auto* code = dynamic_cast<const VString*>(element))
            texts.emplace_back(code->view());
    }
    return texts;
}

}  // namespace

int KessaDBGetObjName(int session, const char* code, char* name, int size) {
    return fetchText(session, name, size, [&](QXDatabase& database) {
        std::optional<std::string> found = database.getItemNameSQL(viewOf(code));
        // The lookup runs in code mode too, so an unknown code still answers 0 with an empty
        // buffer; only a known one is echoed.
        if (found && database.inCodeMode())
            found = viewOf(code);
        return found;
    });
}

int KessaDBGetObjCode(int session, const char* name, char* code, int size) {
    return fetchText(session, code, size, [&](QXDatabase& database) {
        // In code mode the name comes back without a lookup, so unlike KessaDBGetObjName this
        // answers 1 even for an unknown instrument.
        return database.inCodeMode() ? std::string(viewOf(name)) : database.getItemCodeSQL(viewOf(name));
    });
}

int KessaDBGetObjCodeFromIdx(int session, int row, char* code, int size) {
    return fetchText(session, code, size, [&](QXDatabase& database) { return database.getItemCode(row); });
}

int KessaDBSearchItem(int session, const char* code) {
    return withSession(session, [&](QXDatabase& database) { return database.searchItem(viewOf(code)); });
}

int KessaDBGetObjData(int session, const char* code, int16_t* type, int16_t* country, int16_t* sector,
                      int16_t* market) {
    return withSession(session, [&](QXDatabase& database) {
        const std::optional<ItemAttributes> attributes = database.getItemAttr(viewOf(code));
        // Returns before any output is written, so the caller's four values stay as they were for
        // an unknown code.
        if (!attributes)
            return false;
        setOutput(type, attributes->type);
        setOutput(country, attributes->country);
        setOutput(sector, attributes->sector);
        setOutput(market, attributes->market);
        return true;
    });
}

int KessaDBSetObjData(int session, const char* code, const char* name, int type, int country, int sector,
                      int market) {
    return withSession(session, [&](QXDatabase& database) {
        // The country and sector change places here, because ItemAttributes::of takes the sector
        // first. Both are plain ints, so the compiler would not notice a mix-up.
        return database.setItemAttr(viewOf(code), viewOf(name),
                                    ItemAttributes::of(type, sector, country, market));
    });
}

int KessaDBDelObject(int session, const char* code) {
    return withSession(session, [&](QXDatabase& database) { return database.delInstrument(viewOf(code)); });
}

int KessaDBGetCountryCode(int session, int16_t* country, const char* code) {
    return withSession(session, [&](QXDatabase& database) {
        const int found = database.getCountryCode(viewOf(code));
        // Stored before the test, so the caller receives the "other" country even when the answer
        // is 0.
        setOutput(country, found);
        return found != otherCountry;
    });
}

int KessaDBGetAllSecurObjectsFromSet(int session, const QXCodeList* codes, QXTable** table) {
    return fetchTable(session, table, [&](QXDatabase& database) {
        // A null or empty list still runs the query, with no codes.
        return database.getAllSecurObjectsFromSet(textsOf(codes));
    });
}

int KessaDBGetAuxFromItemCode(int session, const char* code, int, char* auxCode, int size) {
    return fetchText(session, auxCode, size,
                     [&](QXDatabase& database) { return database.getAuxFromItemCode(viewOf(code)); });
}

int KessaDBGetItemCodeFromAux(int session, const char* auxCode, int feed, char* code, int size) {
    return fetchText(session, code, size, [&](QXDatabase& database) {
        // The last argument is the flag that KessaDBEnumOptions takes from its caller; fixed at
        // true, it asks for the first match on each call.
        return database.getItemCodeFromAux(viewOf(auxCode), feed, true);
    });
}

// The record is input as well as output: its instrument selects the codes to walk. AuxGetNextCode
// passes false to continue and so needs this call before it.
int AuxGetFirstCode(int session, AuxcodeRec* record) {
    return withSession(session,
                       [&](QXDatabase& database) { return record && database.getAuxcode(*record, true); });
}

int AuxGetNextCode(int session, AuxcodeRec* record) {
    return withSession(session,
                       [&](QXDatabase& database) { return record && database.getAuxcode(*record, false); });
}

int AuxGetFromFeed(int session, int feed, AuxcodeRec* record, int first) {
    return withSession(session, [&](QXDatabase& database) {
        return record && database.getAuxcode(feed, *record, first != 0);
    });
}

// The record arrives by value, so the caller's own copy is not changed.
int AuxAddCode(int session, AuxcodeRec record) {
    return withSession(session, [&](QXDatabase& database) { return database.setAuxcode(record); });
}

int AuxDelCode(int session, const char* code, int feed) {
    return withSession(session,
                       [&](QXDatabase& database) { return database.delAuxcode(viewOf(code), feed); });
}

int KessaDBGetOptionDefinition(int session, const char* code, char* underlying,
                               QXOptionDefinition* definition, QXOptionPrices* prices) {
    // fetchText delivers the underlying and the answer, while the lambda fills the other two
    // outputs on the way. For an unknown option both keep their old contents and the underlying is
    // emptied.
    return fetchText(
        session, underlying, QXCodeSize, [&](QXDatabase& database) -> std::optional<std::string> {
            const std::optional<StoredOption> option = database.getOption(viewOf(code));
            if (!option)
                return std::nullopt;
            const OptionTerms& terms = option->terms;
            // The stored terms supply the type, expiry and strike; the third member gets a default
            // Time and says nothing about the option.
            setOutput(definition, QXOptionDefinition{terms.type, terms.expiry, Time(), terms.strike});
            setOutput(prices, option->prices);
            return terms.underlying;
        });
}

int KessaDBEnumOptions(int session, const char* underlying, char* code, int first) {
    return fetchText(session, code, QXCodeSize, [&](QXDatabase& database) {
        // An option is found by treating its underlying as an auxiliary code of the feed
        // QXOptionFeed. A nonzero `first` starts the walk, and 0 takes the next option.
        return database.getItemCodeFromAux(viewOf(underlying), QXOptionFeed, first != 0);
    });
}

int KessaDBGetAllOptionCodesAndOptionNames(int session, QXTable** table) {
    return fetchTable(session, table,
                      [](QXDatabase& database) { return database.getAllOptionCodesAndOptionNames(); });
}

int KessaDBGetAllOptionsFromObject(int session, const char* underlying, QXTable** table) {
    return fetchTable(session, table, [&](QXDatabase& database) {
        return database.getAllOptionsFromObject(viewOf(underlying));
    });
}

int KessaDBGetAllOptionsFromSet(int session, const QXCodeList* codes, QXTable** table) {
    return fetchTable(session, table,
                      [&](QXDatabase& database) { return database.getAllOptionsFromSet(textsOf(codes)); });
}

// Meant to be called repeatedly: an answer of 40 means go on, 101 means finished and -1 means
// stop.
int KessaDBCreateAllSets(int session, char* progress, int size) {
    const auto step = [&](QXDatabase& database) {
        std::string text;
        const int percentage = database.createAllSets(text);
        copyText(text, progress, size);
        return percentage;
    };
    // The failure value is given explicitly because a plain 0 would read as a percentage.
    return withSession(session, step, AllSetsWriter::failed);
}

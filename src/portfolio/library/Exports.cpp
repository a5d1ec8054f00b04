// The library's C interface over the portfolio object. No exception crosses it.
#include "database/prices/QXRec.h"
#include "portfolio/library/Portfolio.h"
#include "portfolio/library/QXPort.h"
#include "portfolio/library/Records.h"
#include "portfolio/library/Valuation.h"

using namespace morvalen;
using namespace morvalen::portfolio;

namespace {

/// Runs a call on the handle's portfolio; a null handle, or a failure inside, answers 0.
template <class Call>
int guarded(QXPortHandle handle, Call call) noexcept {
    // Checked before the `try`, since the call below is handed a reference and needs a real
    // portfolio behind it.
    if (handle == nullptr || !handle->portfolio)
        return 0;
    // The callers are C code, which cannot handle a C++ exception, and as this function is
    // `noexcept` one that got out would end the program.
    try {
        return call(*handle->portfolio) ? 1 : 0;
    } catch (...) {
        return 0;
    }
}

// Without a text the buffer receives an empty one and the answer is false. A text that exists but
// is empty leaves the same buffer and answers true, so only the return value tells the two apart.
bool copyName(const std::optional<std::string>& text, char* buffer, int size) {
    copyOut(text.value_or(""), buffer, bufferSize(size));
    return text.has_value();
}

void fillOrClear(QXPortShare* share, Portfolio& portfolio, const std::optional<Holding>& holding) {
    if (holding)
        portfolio.fill(*holding, *share);
}

}  // namespace

extern "C" {

// `guarded` needs a handle, so this function catches for itself. A portfolio that could not be
// opened and an exception both give a null handle, which the calls built on `guarded` answer with
// 0. The caller owns the handle until it passes it to `QXPortExit`.
QXPortHandle QXPortInit(const char* priceFolder, const char* dataFolder) {
    try {
        std::unique_ptr<Portfolio> portfolio =
            Portfolio::open(argumentText(priceFolder), argumentText(dataFolder));
        return portfolio ? new QXPortObject{std::move(portfolio)} : nullptr;
    } catch (...) {
        return nullptr;
    }
}

// Deletes the portfolio together with the handle. Null is allowed, so the result of a failed
// `QXPortInit` may be passed here.
void QXPortExit(QXPortHandle handle) {
    delete handle;
}

// `fond` is tested before it is dereferenced, so a null record answers 0 without reaching the
// portfolio. The other calls that take a fond record do the same.
int QXPortAddFond(QXPortHandle handle, const QXPortFond* fond) {
    return guarded(handle, [&](Portfolio& portfolio) { return fond && portfolio.addFond(*fond); });
}

int QXPortDelFond(QXPortHandle handle, const QXPortFond* fond) {
    return guarded(handle, [&](Portfolio& portfolio) { return fond && portfolio.deleteFond(*fond); });
}

int QXPortSetFond(QXPortHandle handle, const char* code) {
    return guarded(handle, [&](Portfolio& portfolio) { return portfolio.setFond(argumentText(code)); });
}

int QXPortGetFirstFond(QXPortHandle handle, QXPortFond* fond) {
    return guarded(handle, [&](Portfolio& portfolio) { return fond && portfolio.firstFond(*fond); });
}

int QXPortGetNextFond(QXPortHandle handle, QXPortFond* fond) {
    return guarded(handle, [&](Portfolio& portfolio) { return fond && portfolio.nextFond(*fond); });
}

int QXPortGetName(QXPortHandle handle, const char* code, char* name, int size) {
    // Emptied before the guarded call, so that a null handle or an exception does not leave the
    // caller's old text in the buffer.
    copyOut("", name, bufferSize(size));
    return guarded(handle, [&](Portfolio& portfolio) {
        return copyName(portfolio.nameOf(argumentText(code)), name, size);
    });
}

int QXPortGetCode(QXPortHandle handle, const char* name, char* code, int size) {
    copyOut("", code, bufferSize(size));
    return guarded(handle, [&](Portfolio& portfolio) {
        return copyName(portfolio.codeOf(argumentText(name)), code, size);
    });
}

// The answer says whether a row was found. `row` may be null when only that matters; otherwise it
// holds 0 after a miss or a failure.
int QXPortSearch(QXPortHandle handle, const char* prefix, int* row) {
    if (row)
        *row = 0;
    return guarded(handle, [&](Portfolio& portfolio) {
        const std::optional<int> found = portfolio.search(argumentText(prefix));
        if (found && row)
            *row = *found;
        return found.has_value();
    });
}

int QXPortGotoPos(QXPortHandle handle, int row) {
    return guarded(handle, [&](Portfolio& portfolio) { return portfolio.gotoRow(row); });
}

int QXPortGetCurrentName(QXPortHandle handle, char* name, int size) {
    copyOut("", name, bufferSize(size));
    return guarded(handle,
                   [&](Portfolio& portfolio) { return copyName(portfolio.currentName(), name, size); });
}

// Does not go through `guarded`, which reduces its result to 0 or 1: a count of 250 would come
// back as 1.
int QXPortGetSize(QXPortHandle handle) {
    if (handle == nullptr)
        return 0;
    try {
        return handle->portfolio->instrumentCount();
    } catch (...) {
        return 0;
    }
}

int QXPortWouldCreateEndlessRecursion(QXPortHandle handle, const char* a, const char* b, int length) {
    // A negative length would turn into a huge `size_t`, so it becomes 0.
    const std::size_t compared = length > 0 ? static_cast<std::size_t>(length) : 0;
    // A code that matches itself is already a cycle, so this answers 1 without searching the
    // holdings, whatever the handle is.
    if (sameCodeStart(argumentText(a), argumentText(b), compared))
        return 1;
    return guarded(handle, [&](Portfolio& portfolio) {
        return portfolio.holdings().isHeldBy(argumentText(a), argumentText(b), compared);
    });
}

// Starts a walk that `QXPortGetNextCurrency` continues. The caller passes no position, as it is
// kept behind the handle, so two walks over the currencies of one handle cannot run independently.
int QXPortGetFirstCurrency(QXPortHandle handle, char* name, int size) {
    return guarded(handle, [&](Portfolio& portfolio) {
        return copyName(portfolio.holdings().firstCurrencyName(), name, size);
    });
}

int QXPortGetNextCurrency(QXPortHandle handle, char* name, int size) {
    return guarded(handle, [&](Portfolio& portfolio) {
        return copyName(portfolio.holdings().nextCurrencyName(), name, size);
    });
}

int QXPortGetCurrency(QXPortHandle handle, int16_t currency, char* name, int size) {
    copyOut("", name, bufferSize(size));
    return guarded(handle, [&](Portfolio& portfolio) {
        const std::optional<Currency> found = portfolio.holdings().currency(currency);
        // An unknown currency becomes an absent name, for which `copyName` leaves an empty buffer
        // and answers 0.
        return copyName(found ? std::optional(found->name) : std::nullopt, name, size);
    });
}

int QXPortShareExists(QXPortHandle handle, const char* code) {
    return guarded(handle, [&](Portfolio& portfolio) {
        return portfolio.holdings().find(argumentText(code)).has_value();
    });
}

int QXPortAddShare(QXPortHandle handle, const QXPortShare* share) {
    return guarded(handle, [&](Portfolio& portfolio) {
        if (!share)
            return false;
        // The quantity is taken as given and not added to what is stored. The split quantity
        // starts at 0 for a share that is not held yet.
        Holding holding{std::string(fieldText(share->Code)), share->Quantity, share->Currency, 0};
        // Writing without this lookup would reset the split quantity of a share already held. With
        // 100 and a split quantity of 50 stored, a record with `Quantity` 120 writes 120 and 50.
        if (const std::optional<Holding> stored = portfolio.holdings().find(holding.code))
            holding.splitQuantity = stored->splitQuantity;
        return portfolio.holdings().write(holding);
    });
}

int QXPortDelShare(QXPortHandle handle, const QXPortShare* share) {
    return guarded(handle, [&](Portfolio& portfolio) {
        return share && portfolio.holdings().remove(fieldText(share->Code));
    });
}

int QXPortDelShares(QXPortHandle handle, const char* fondCode) {
    return guarded(handle, [&](Portfolio& portfolio) {
        // Null stands for the current fond. An empty string is not null and is passed on as an
        // empty code.
        return portfolio.holdings().removeAll(fondCode ? fondCode : portfolio.current().code);
    });
}

int QXPortGetFirstShare(QXPortHandle handle, QXPortShare* share) {
    return guarded(handle, [&](Portfolio& portfolio) {
        // Runs before `share` is looked at, so a null record still starts the walk over, although
        // the answer is 0.
        const std::optional<Holding> holding = portfolio.holdings().first();
        if (share)
            fillOrClear(share, portfolio, holding);
        return share && holding;
    });
}

int QXPortGetNextShare(QXPortHandle handle, QXPortShare* share) {
    return guarded(handle, [&](Portfolio& portfolio) {
        // Moves on even when `share` is null: that holding is then passed over, and the next call
        // gives the one after it.
        const std::optional<Holding> holding = portfolio.holdings().next();
        if (share)
            fillOrClear(share, portfolio, holding);
        return share && holding;
    });
}

// Only the code, date and quantity of the record are handed on; its other fields have no effect on
// what is added.
int QXPortAddTransaction(QXPortHandle handle, const QXPortTrans* transaction) {
    return guarded(handle, [&](Portfolio& portfolio) {
        return transaction &&
               portfolio.transactions().add(fieldText(transaction->Code), packDate(transaction->Date),
                                            transaction->Quantity);
    });
}

int QXPortDelTrans(QXPortHandle handle, int32_t number) {
    return guarded(handle, [&](Portfolio& portfolio) { return portfolio.transactions().remove(number); });
}

int QXPortDelTransForShare(QXPortHandle handle, const QXPortShare* share) {
    return guarded(handle, [&](Portfolio& portfolio) {
        return share && portfolio.transactions().removeForShare(fieldText(share->Code));
    });
}

int QXPortDelTransactions(QXPortHandle handle, const char* fondCode) {
    return guarded(handle, [&](Portfolio& portfolio) {
        return portfolio.transactions().removeAll(fondCode ? fondCode : portfolio.current().code);
    });
}

namespace {

// Shared by the three calls that read transactions, which differ only in the `read` they pass. It
// takes a `std::function` where `guarded` is a template, because a template cannot have C linkage
// and this stands inside the `extern "C"` block. `read` runs even when `record` is null, so a walk
// moves on in that case too.
int fillTransaction(QXPortHandle handle, QXPortTrans* record,
                    const std::function<std::optional<Transaction>(Transactions&)>& read) {
    return guarded(handle, [&](Portfolio& portfolio) {
        const std::optional<Transaction> transaction = read(portfolio.transactions());
        if (transaction && record)
            portfolio.fill(*transaction, *record);
        return record && transaction;
    });
}

}  // namespace

// Takes a code, unlike `QXPortGetFirstTransaction`, and reads the first transaction of that share
// alone.
int QXPortGetFirstTrans(QXPortHandle handle, const char* code, QXPortTrans* transaction) {
    return fillTransaction(handle, transaction, [&](Transactions& transactions) {
        return transactions.firstOf(argumentText(code));
    });
}

int QXPortGetFirstTransaction(QXPortHandle handle, QXPortTrans* transaction) {
    return fillTransaction(handle, transaction,
                           [](Transactions& transactions) { return transactions.first(); });
}

int QXPortGetNextTransaction(QXPortHandle handle, QXPortTrans* transaction) {
    return fillTransaction(handle, transaction,
                           [](Transactions& transactions) { return transactions.next(); });
}

int QXPortCalculate(QXPortHandle handle, const QXPortDate* start, int fromStart) {
    return guarded(handle, [&](Portfolio& portfolio) {
        // A start date is required only when `fromStart` is 0. Otherwise `start` is never read and
        // may be null, and an empty `Time` is passed along with the flag.
        if (fromStart == 0 && start == nullptr)
            return false;
        return calculate(portfolio, fromStart != 0 ? Time() : packDate(*start), fromStart != 0);
    });
}

int QXPortGetPrice(QXPortHandle handle, const char* code, QXPortDate* date, float* price) {
    // Set before anything can fail, so a caller that ignores the answer finds an undefined price
    // and not an old one.
    if (price)
        *price = undefinedFloat;
    return guarded(handle, [&](Portfolio& portfolio) {
        QXRec record;
        if (!date || !price ||
            !portfolio.prices().getRecord(argumentText(code), packDate(*date), record, true))
            return false;
        // The caller gets the date of the record itself, which shows the day that the price
        // belongs to. When no record is found `date` keeps its value.
        writeBackDate(record.date, *date);
        *price = record.close;
        return true;
    });
}

int QXPortGetCurrencyPrice(QXPortHandle handle, const char* code, int16_t currency, QXPortDate* date,
                           float* rate) {
    if (rate)
        *rate = undefinedFloat;
    return guarded(handle, [&](Portfolio& portfolio) {
        if (!date || !rate)
            return false;
        if (currency == holdingsCurrency) {
            const std::optional<Holding> holding = portfolio.holdings().find(argumentText(code));
            if (!holding)
                return false;
            currency = holding->currency;
        }
        *rate = portfolio.holdings().currencyRate(portfolio.prices(), currency, packDate(*date));
        // The rate is stored before it is tested, so an undefined one also reaches the caller,
        // with the answer 0. `date` is only read here and is not written back.
        return isDefined(*rate);
    });
}

int QXPortGetLastPrice(QXPortHandle handle, const char* code, int16_t currency, float* price,
                       QXPortDate* date) {
    if (price)
        *price = undefinedFloat;
    return guarded(handle, [&](Portfolio& portfolio) {
        QXRec record;
        if (!price || !date ||
            !portfolio.prices().getRecord(argumentText(code), Time::doomsTime(), record, true))
            return false;
        // The rate is taken for the date of the record found, so price and rate belong to the same
        // day. A close of 12.5 at a rate of 8 gives 100.
        const float rate = portfolio.holdings().currencyRate(portfolio.prices(), currency, record.date);
        // Unlike `QXPortGetCurrencyPrice`, this call does not resolve `holdingsCurrency` and
        // answers 0 for it. Both outputs are written only after this test, so a refusal leaves the
        // price undefined and the date untouched.
        if (currency == holdingsCurrency || !isDefined(rate))
            return false;
        writeBackDate(record.date, *date);
        *price = record.close * rate;
        return true;
    });
}

int GetDllLanguage(void) {
    return 0;
}

}  // extern "C"

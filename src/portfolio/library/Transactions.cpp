// The transactions of a portfolio and the transaction counter.
#include "portfolio/library/Transactions.h"

#include "database/sql/Transaction.h"
#include "platform/Bytes.h"
#include "platform/File.h"
#include "platform/Path.h"
#include "portfolio/library/Records.h"

#include <map>

namespace morvalen::portfolio {
namespace {

// Stores transactions and carries their quantities over to the holding of the same code. add,
// remove, addGenerated and removeAllGenerated adjust the holding, while removeForShare and
// removeAll delete rows only and leave holdings to the caller. A holding must exist before a
// transaction can be added to it. Generated rows are split adjustments, which the holding also
// totals separately. walk_ serves the searches and changes except in remove, which finds and
// deletes through deletion_.
enum Field { Fond = 1, Date, Code, Type, Number, Quantity };
/// Fond, Date, Code and Type.
constexpr int dayCodeTypeIndex = 3;

}  // namespace

bool Transactions::open() {
    // walk_ goes first because it creates a missing table, which deletion_ can only open.
    return walk_.openOrCreate(1) && deletion_.open(1);
}

// Takes the cursor as an argument because remove reads through deletion_ and the other callers
// through walk_.
std::optional<Transaction> Transactions::readCurrent(RecTable& cursor) {
    Transaction transaction;
    transaction.date = cursor.getDate(Date).value_or(DB::Date{}).time();
    transaction.code = cursor.getText(Code).value_or("").substr(0, 11);
    transaction.type = static_cast<TransactionType>(cursor.getShort(Type).value_or(0));
    transaction.number = cursor.getInt(Number).value_or(0);
    transaction.quantity = quantityOf(cursor.getInt(Quantity));
    return transaction;
}

std::optional<Transaction> Transactions::first() {
    return walk_.find({{Fond, fond_}}) ? readCurrent(walk_) : std::nullopt;
}

// Searches by portfolio alone, so after firstOf it goes on to rows of other codes as well.
std::optional<Transaction> Transactions::next() {
    return walk_.find({{Fond, fond_}}, RecTable::Search::Next) ? readCurrent(walk_) : std::nullopt;
}

std::optional<Transaction> Transactions::firstOf(std::string_view code) {
    return walk_.find({{Fond, fond_}, {Code, code}}) ? readCurrent(walk_) : std::nullopt;
}

std::vector<Transaction> Transactions::all() {
    std::vector<Transaction> transactions;
    for (auto transaction = first(); transaction; transaction = next())
        transactions.push_back(std::move(*transaction));
    return transactions;
}

bool Transactions::changeHolding(std::string_view code, float change, bool generated) {
    std::optional<Holding> holding = holdings_.find(code);
    if (!holding)
        return false;
    holding->quantity += change;
    // An ordinary change restarts the split total. From a quantity of 100, a generated 100 gives
    // 200 with a split total of 100; an ordinary 50 then gives 250 with a split total of 0.
    holding->splitQuantity = generated ? holding->splitQuantity + change : 0;
    return holdings_.write(*holding);
}

bool Transactions::add(std::string_view code, Time date, float quantity) {
    // Negative quantities pass, since they are sales.
    if (quantity == 0 || code.empty() || !date.isValid() || !holdings_.find(code))
        return false;
    // The new row and the changed holding belong to one transaction, and the failure paths return
    // before its commit.
    db::Transaction scope(walk_.database());
    const std::optional<std::int32_t> number = nextNumber();
    if (!number ||
        !walk_.insert({{Fond, fond_},
                       {Date, DB::Date::of(date)},
                       {Code, code},
                       {Type, static_cast<std::int16_t>(TransactionType::Ordinary)},
                       {Number, *number},
                       {Quantity, quantityBits(quantity)}}) ||
        !changeHolding(code, quantity, false))
        return false;
    return scope.commit();
}

bool Transactions::remove(std::int32_t number) {
    // Databases whose counter was once lost may hold a number twice, so the portfolio is part of the key.
    if (!deletion_.find({{Fond, fond_}, {Number, number}}))
        return false;
    // Read before the deletion, because the code, quantity and type are needed afterwards to
    // reverse the effect on the holding.
    const std::optional<Transaction> removed = readCurrent(deletion_);
    if (!deletion_.deleteRecord())
        return false;
    // The row went through the other cursor, so walk_ has to be brought up to date.
    walk_.refresh();
    // With the holding already gone there is no quantity to correct, and the removal counts as
    // done.
    if (!holdings_.find(removed->code))
        return true;
    return changeHolding(removed->code, -removed->quantity, removed->type == TransactionType::Generated);
}

bool Transactions::removeForShare(std::string_view code) {
    return walk_.deleteWhere({{Fond, fond_}, {Code, code}}).has_value();
}

bool Transactions::removeAll(std::string_view fond) {
    return walk_.deleteWhere({{Fond, fond}}).has_value();
}

bool Transactions::addGenerated(std::string_view code, Time date, float quantity) {
    if (quantity == 0 || code.empty() || !holdings_.find(code))
        return false;
    db::Transaction scope(walk_.database());
    // Number is left out of the key, so a second adjustment for the same day and code finds the
    // first and replaces it.
    const RecTable::Fields key{{Fond, fond_},
                               {Date, DB::Date::of(date)},
                               {Code, code},
                               {Type, static_cast<std::int16_t>(TransactionType::Generated)}};
    float old = 0;
    if (walk_.find(key)) {
        old = quantityOf(walk_.getInt(Quantity));
        if (!walk_.update({{Quantity, quantityBits(quantity)}}))
            return false;
    } else {
        const std::optional<std::int32_t> number = nextNumber();
        RecTable::Fields row = key;
        // The 0 is never stored: without a number the next condition stops before the insert.
        row.insert({{Number, number.value_or(0)}, {Quantity, quantityBits(quantity)}});
        if (!number || !walk_.insert(row))
            return false;
    }
    // Only the difference reaches the holding: replacing an adjustment of 100 by 150 adds 50.
    return changeHolding(code, quantity - old, true) && scope.commit();
}

bool Transactions::removeAllGenerated() {
    const RecTable::Fields generated{{Fond, fond_},
                                     {Type, static_cast<std::int16_t>(TransactionType::Generated)}};
    // Summed per code before the rows are deleted, as the amounts can't be read later. Adjustments
    // of 100 and 200 on two days take 300 off the holding in one write.
    std::map<std::string, float> added;
    for (bool first = true; walk_.find(generated, RecTable::firstOrNext(first)); first = false)
        added[walk_.getText(Code).value_or("")] += quantityOf(walk_.getInt(Quantity));
    if (added.empty())
        return true;
    db::Transaction scope(walk_.database());
    if (!walk_.deleteWhere(generated))
        return false;
    for (const auto& [code, quantity] : added) {
        // Codes that no longer have a holding are passed over.
        if (std::optional<Holding> holding = holdings_.find(code)) {
            holding->quantity -= quantity;
            holding->splitQuantity = 0;
            if (!holdings_.write(*holding))
                return false;
        }
    }
    return scope.commit();
}

std::optional<std::int32_t> Transactions::nextNumber() {
    // A lost or damaged counter must not hand out a number that a stored transaction has.
    std::int32_t last = 0;
    if (const std::optional<std::string> bytes = files::read(counterPath_); bytes && bytes->size() == 4)
        last = ByteReader(*bytes).read<std::int32_t>();
    // The maximum covers all portfolios, as they share one counter. A counter of 40 with a highest
    // stored number of 57 yields 58; a counter of 60 yields 61, so numbers of deleted transactions
    // aren't reused.
    if (const auto highest = walk_.database().value("SELECT MAX(TransactionNumber) FROM FONDTRAN"))
        last = std::max(last, highest->integer());
    // Adding 1 to the largest value would overflow.
    if (last == INT32_MAX)
        return std::nullopt;
    ByteWriter counter;
    counter.write<std::int32_t>(last + 1);
    files::createFolders(path::folderOf(counterPath_));
    // The number is handed out only once the file holds it. The file is outside the database
    // transaction, so a later failure leaves a gap in the numbers.
    if (!files::save(counterPath_, counter.data()))
        return std::nullopt;
    return last + 1;
}

}  // namespace morvalen::portfolio

// A session's operations on options: instruments with terms, tied to their underlying by an auxiliary code.
#include "database/session/QXDatabase.h"
#include "database/session/SetQuery.h"
#include "database/sql/Transaction.h"

namespace morvalen {
namespace {

using namespace db::option2;
using enum DB::DB_CELL_TYPE;

constexpr int optionFeed = QXOptionFeed;

std::string selectOptions(std::string_view moreColumns, std::string_view condition) {
    return "SELECT o.Code,o.Type,o.ExpDate,o.ExpPrice,o.BidBuy,o.AskSell,o.Close" + std::string(moreColumns) +
           " FROM OPTION2 AS o JOIN AUXCODE2 AS a ON a.ItemCode = o.Code WHERE " + std::string(condition);
}

}  // namespace

bool QXDatabase::addOption(std::string_view code, std::string_view name, const OptionTerms& terms,
                           ItemAttributes attributes) {
    if (attributes.type == 0)
        attributes.type = optionItemType;
    if (attributes.sector == 0)
        attributes.sector = otherSector;

    db::Transaction transaction(database());
    if (!instrumentExists(code) && !addInstrument(code, name, attributes))
        return false;
    if (!auxCodeExists(code) && !saveAuxCode(code, 1, optionFeed, terms.underlying, 0))
        return false;
    const bool added = options_.insert({{Code, code},
                                        {Type, static_cast<std::int16_t>(terms.type)},
                                        {ExpDate, DB::Date::of(terms.expiry)},
                                        {ExpPrice, double{terms.strike}}});
    // Terms that are stored already are no reason to take back a link that was missing.
    return report(transaction.commit(), RecTable::SqlFailure) && added;
}

bool QXDatabase::updateOption(std::string_view code, QXOptionPrices prices) {
    return database()
               .run("UPDATE OPTION2 SET BidBuy = ?, AskSell = ?, Close = ? WHERE Code = ?",
                    {double{prices.bid}, double{prices.ask}, double{prices.close}, code})
               .changes == 1;
}

std::optional<StoredOption> QXDatabase::getOption(std::string_view code) {
    const auto underlying =
        database().text("SELECT AuxCode FROM AUXCODE2 WHERE FeedNo = ? AND ActiveFlag = 1 AND ItemCode = ?",
                        {optionFeed, code});
    if (!report(underlying && options_.find({{Code, code}}), NoSuchOption))
        return std::nullopt;

    const auto price = [&](Field field) { return static_cast<float>(options_.get(field).real()); };
    const Time expiry = options_.getDate(ExpDate).value_or(DB::Date()).time();
    return StoredOption{{*underlying, expiry, price(ExpPrice), options_.get(Type).smallInteger()},
                        {price(BidBuy), price(AskSell), price(Close)}};
}

bool QXDatabase::hasOptionTable() {
    if (!options_.isOpen())
        status_ = NoOptionTable;
    return options_.isOpen();
}

std::unique_ptr<DB::DBTable> QXDatabase::getAllOptionCodesAndOptionNames() {
    if (!hasOptionTable())
        return nullptr;
    return database().table(
        {Text, Text}, "SELECT o.Code,s.ItemName FROM OPTION2 AS o JOIN SECUR2 AS s ON o.Code = s.Itemcode");
}

std::unique_ptr<DB::DBTable> QXDatabase::getAllOptionsFromObject(std::string_view underlying) {
    if (!hasOptionTable())
        return nullptr;
    return database().table({Text, Integer, Date, Double, Double, Double, Double},
                            selectOptions("", "a.FeedNo = ? AND a.AuxCode = ?"), {optionFeed, underlying});
}

std::unique_ptr<DB::DBTable> QXDatabase::getAllOptionsFromSet(std::span<const std::string> codes) {
    if (!hasOptionTable())
        return nullptr;
    return db::queryEachCode(database(), {Text, Integer, Date, Double, Double, Double, Double, Text},
                             selectOptions(",a.AuxCode", "o.Code = ?"), codes);
}

}  // namespace morvalen

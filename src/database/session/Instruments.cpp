// A session's operations on the register of instruments.
#include "database/session/QXDatabase.h"
#include "database/session/SetQuery.h"
#include "database/sql/Transaction.h"

namespace morvalen {
namespace {

using namespace db::secur2;

RecTable::Fields instrumentFields(std::string_view code, std::string_view name, ItemAttributes attributes) {
    return {{Itemcode, code},
            {ItemName, name},
            {Type, attributes.type},
            {Sector, attributes.sector},
            {Country, attributes.country},
            {Market, attributes.market}};
}

std::optional<std::string> unlessEmpty(const db::Value& value) {
    std::string text = value.text();
    return text.empty() ? std::nullopt : std::optional(std::move(text));
}

}  // namespace

bool QXDatabase::searchItem(std::string_view code) {
    return instruments_.find({{Itemcode, code}});
}

bool QXDatabase::instrumentExists(std::string_view code) {
    return instruments_.existsWhere({{Itemcode, code}});
}

std::optional<std::string> QXDatabase::getItemName(std::string_view code) {
    return !code.empty() && searchItem(code) ? unlessEmpty(instruments_.get(ItemName)) : std::nullopt;
}

std::optional<std::string> QXDatabase::getItemCode(std::string_view name) {
    if (name.empty() || !instruments_.find({{ItemName, name}}))
        return std::nullopt;
    return unlessEmpty(instruments_.get(Itemcode));
}

std::optional<std::string> QXDatabase::getItemCode(int row) {
    return instruments_.gotoRecord(row) ? instruments_.getText(Itemcode) : std::nullopt;
}

std::optional<std::string> QXDatabase::getItemNameSQL(std::string_view code) const {
    return database().text("SELECT ItemName FROM SECUR2 WHERE Itemcode = ?", {code});
}

std::unordered_map<std::string, std::string> QXDatabase::getAllItemNames() const {
    std::unordered_map<std::string, std::string> names;
    const db::QueryResult rows = database().run("SELECT Itemcode, ItemName FROM SECUR2");
    for (const db::Values& row : rows.rows)
        if (!row[1].isNull())
            names.emplace(row[0].text(), row[1].text());
    return names;
}

std::optional<std::string> QXDatabase::getItemCodeSQL(std::string_view name) const {
    return database().text("SELECT Itemcode FROM SECUR2 WHERE ItemName = ?", {name});
}

int QXDatabase::getCountryCode(std::string_view code) const {
    const auto country = database().value("SELECT IFNULL(Country, 0) FROM SECUR2 WHERE Itemcode = ?", {code});
    return country ? country->smallInteger() : otherCountry;
}

std::optional<ItemAttributes> QXDatabase::getItemAttr(std::string_view code) {
    if (!searchItem(code))
        return std::nullopt;
    const auto attribute = [&](Field field) { return instruments_.get(field).smallInteger(); };
    return ItemAttributes{attribute(Type), attribute(Sector), attribute(Country), attribute(Market)};
}

bool QXDatabase::addInstrument(std::string_view code, std::string_view name, ItemAttributes attributes) {
    const bool added = instruments_.insert(instrumentFields(code, name, attributes));
    return report(added, instruments_.status());
}

bool QXDatabase::setItemAttr(std::string_view code, std::string_view name, ItemAttributes attributes) {
    RecTable::Fields fields = instrumentFields(code, name, attributes);
    fields[Branch] = 0;
    return instruments_.store({{Itemcode, code}}, std::move(fields));
}

bool QXDatabase::chgItemName(std::string_view code, std::string_view name) {
    const db::QueryResult renamed =
        database().run("UPDATE SECUR2 SET ItemName = ? WHERE Itemcode = ?", {name, code});
    if (renamed && renamed.changes == 0)
        return addInstrument(code, name, {});
    return report(bool(renamed), RecTable::SqlFailure);
}

bool QXDatabase::storeBranchInfo(std::string_view code, int branch) {
    return searchItem(code) && instruments_.update({{Branch, static_cast<std::int16_t>(branch)}});
}

bool QXDatabase::delInstrument(std::string_view code) {
    db::Transaction transaction(database());
    const bool known = searchItem(code);
    if (known)
        instruments_.deleteRecord();
    delAuxCode(code);
    auxCodes_.deleteWhere({{db::auxcode2::FeedNo, int{QXOptionFeed}}, {db::auxcode2::AuxCode, code}});
    info_.deleteWhere({{db::qxinfo::Obj, code}});
    options_.deleteWhere({{db::option2::Code, code}});
    // Without this, prices that are loaded again would count as adjusted already.
    splits_.deleteWhere({{db::split2::ItemCode, code}});
    if (!transaction.commit())
        return report(false, RecTable::SqlFailure);

    // The files go last, since only the rows can be taken back.
    getPDBA().removeFile(code);
    getFund().removeFile(code);
    return report(known, RecTable::NotFound);
}

std::unique_ptr<DB::DBTable> QXDatabase::getAllSecurObjectsFromSet(std::span<const std::string> codes) const {
    using enum DB::DB_CELL_TYPE;
    return db::queryEachCode(
        database(), {Text, Text, Integer, Integer, Integer, Integer, Integer},
        "SELECT Itemcode,ItemName,Type,Sector,Country,Market,Branch FROM SECUR2 WHERE Itemcode = ?", codes);
}

}  // namespace morvalen

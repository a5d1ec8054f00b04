// A session's operations on auxiliary codes: what the data feeds call an instrument.
#include "database/session/FixedText.h"
#include "database/session/QXDatabase.h"

namespace morvalen {
namespace {

using namespace db::auxcode2;

constexpr std::size_t auxCodeCharacters = 24;

/// The interface passes the numbers in 32 bits, of which callers fill only the low half.
db::Value lowHalf(int number) {
    return static_cast<std::int16_t>(number);
}

bool readRecord(RecTable& table, const RecTable::Fields& key, bool first, AuxcodeRec& record) {
    if (!table.find(key, RecTable::firstOrNext(first)))
        return false;
    copyText(table.get(ItemCode).text(), record.itemCode);
    record.feed = table.get(FeedNo).integer();
    record.active = table.get(ActiveFlag).integer();
    copyText(table.get(AuxCode).text().substr(0, auxCodeCharacters), record.auxCode);
    record.flag = table.get(Flag).integer();
    return true;
}

}  // namespace

bool QXDatabase::auxCodeExists(std::string_view itemCode) {
    return auxCodes_.existsWhere({{ItemCode, itemCode}});
}

bool QXDatabase::saveAuxCode(std::string_view itemCode, int active, int feed, std::string_view auxCode,
                             int flag) {
    return auxCodes_.insert({{FeedNo, lowHalf(feed)},
                             {ActiveFlag, lowHalf(active)},
                             {ItemCode, itemCode},
                             {AuxCode, auxCode},
                             {db::auxcode2::Flag, lowHalf(flag)}});
}

bool QXDatabase::setAuxcode(const AuxcodeRec& record) {
    const std::string_view itemCode = db::fieldText(record.itemCode);
    if (auxCodesByFeed_.find({{ItemCode, itemCode}, {FeedNo, lowHalf(record.feed)}}))
        return auxCodesByFeed_.update({{ActiveFlag, lowHalf(record.active)}});
    return saveAuxCode(itemCode, record.active, record.feed, db::fieldText(record.auxCode), record.flag);
}

bool QXDatabase::delAuxCode(std::string_view itemCode) {
    return auxCodes_.deleteWhere({{ItemCode, itemCode}}).has_value();
}

bool QXDatabase::delAuxcode(std::string_view itemCode, int feed) {
    return auxCodesByFeed_.find({{ItemCode, itemCode}, {FeedNo, lowHalf(feed)}}) &&
           auxCodesByFeed_.deleteRecord();
}

std::optional<std::string> QXDatabase::getAuxFromItemCode(std::string_view itemCode) const {
    return database().text("SELECT AuxCode FROM AUXCODE2 WHERE ItemCode = ? ORDER BY RECID", {itemCode});
}

std::optional<std::string> QXDatabase::getItemCodeFromAux(std::string_view auxCode, int feed, bool first) {
    if (!auxCodes_.find({{FeedNo, lowHalf(feed)}, {AuxCode, auxCode}}, RecTable::firstOrNext(first)))
        return std::nullopt;
    return auxCodes_.getText(ItemCode);
}

bool QXDatabase::getAuxcode(AuxcodeRec& record, bool first) {
    return readRecord(auxCodesByFeed_, {{ItemCode, db::fieldText(record.itemCode)}}, first, record);
}

bool QXDatabase::getAuxcode(int feed, AuxcodeRec& record, bool first) {
    return readRecord(auxCodes_, {{FeedNo, lowHalf(feed)}}, first, record);
}

}  // namespace morvalen

// A session's operations on information items: news, company descriptions and the user's notes.
#include <algorithm>
#include "database/files/JTokenizer.h"
#include "database/session/FixedText.h"
#include "database/session/InfoDataTable.h"
#include "database/session/QXDatabase.h"
#include "database/sql/Transaction.h"
#include "platform/CodePage.h"
#include "platform/TextCase.h"

namespace morvalen {
namespace {

using namespace db::qxinfo;

constexpr std::size_t maxMemoLine = 255;
constexpr std::size_t maxImportedMemo = 63'487;

/// Items that belong to no day, such as company descriptions, carry one of these dates.
constexpr DB::Date undatedItems[] = {{1980, 1, 1}, {1981, 1, 1}};

RecTable::Fields itemKey(std::string_view objectCode, Time date, std::string_view title) {
    return {{Obj, objectCode}, {Dat, DB::Date::of(date)}, {Title, title}};
}

RecTable::Fields itemKey(const InfoRecord& record) {
    return itemKey(record.objectCode, record.date, record.title);
}

RecTable::Fields itemDetails(const InfoRecord& record) {
    return {{Tag, static_cast<std::int16_t>(record.tag)}, {Author, record.author}, {Clock, record.clock}};
}

InfoRecord toInfoRecord(const InfoDataRec& record) {
    return {std::string(db::fieldText(record.objectCode)), Time::parse(db::fieldText(record.date)),
            std::string(db::fieldText(record.title)),      record.tag,
            std::string(db::fieldText(record.author)),     std::string(db::fieldText(record.clock))};
}

/// A memo is stored with its terminator.
db::Bytes memoBytes(std::string_view memo) {
    db::Bytes bytes(memo.begin(), memo.end());
    bytes.push_back(0);
    return bytes;
}

/// What does not fit is read all the same, so that it is not taken for records of the update file.
void appendMemoLines(std::string& memo, IReadTextFile& source, int& lineCount) {
    bool full = false;
    bool continued = true;
    for (std::string line; continued && source.readLine(line, maxMemoLine);) {
        ++lineCount;
        continued = dropContinuationMark(line);
        if (continued)
            line += "\r\n";
        full = full || memo.size() + line.size() > maxImportedMemo;
        if (!full)
            memo += line;
    }
}

}  // namespace

bool QXDatabase::infoLocate(std::string_view objectCode) {
    return info_.find({{Obj, objectCode}});
}

bool QXDatabase::infoLocateNext() {
    return info_.searchField(RecTable::Search::Next, Obj);
}

bool QXDatabase::infoLocateLast(std::string_view objectCode) {
    return info_.find({{Obj, objectCode}}, RecTable::Search::Last);
}

bool QXDatabase::infoQuickLocate(std::string_view objectCode, std::string_view date, std::string_view title) {
    return info_.find(itemKey(objectCode, Time::parse(date), title));
}

bool QXDatabase::infoGet(InfoDataRec& record) {
    if (!info_.getRecord())
        return false;
    copyText(info_.get(Obj).text(), record.objectCode);
    copyText(info_.getDate(Dat).value_or(DB::Date()).text(), record.date);
    copyText(info_.get(Title).text(), record.title);
    record.tag = info_.get(Tag).smallInteger();
    copyText(info_.get(Author).text(), record.author);
    copyText(info_.get(Clock).text(), record.clock);
    return true;
}

std::optional<std::string> QXDatabase::infoGetMemo() {
    const db::Bytes bytes = info_.get(Text).bytes();
    if (bytes.empty())
        return std::nullopt;
    return std::string(bytes.begin(), std::ranges::find(bytes, 0));
}

bool QXDatabase::infoAdd(const InfoDataRec& record, std::optional<std::string_view> memo) {
    return saveInfoData(toInfoRecord(record), memo);
}

bool QXDatabase::infoUpdate(const InfoDataRec& record) {
    const InfoRecord item = toInfoRecord(record);
    return item.date.isValid() && info_.store(itemKey(item), itemDetails(item));
}

bool QXDatabase::infoUpdateMemo(std::string_view memo) {
    return info_.update({{Text, memoBytes(memo)}});
}

bool QXDatabase::infoDelete(Time before) {
    if (!before.isValid())
        return false;
    db::Transaction transaction(database());
    const db::QueryResult deleted = database().run("DELETE FROM QXINFO WHERE Dat < ? AND Dat NOT IN (?, ?)",
                                                   {DB::Date::of(before), undatedItems[0], undatedItems[1]});
    transaction.noteRecIdGap("QXINFO");
    return deleted.changes > 0 && transaction.commit();
}

bool QXDatabase::delInfoData(const InfoRecord& key) {
    return info_.deleteWhere(itemKey(key)) > 0;
}

bool QXDatabase::delInfoData(std::string_view title, std::string_view objectCode, std::string_view date) {
    const std::optional<Time> day = parseShortDate(date);
    return day && info_.deleteWhere(itemKey(objectCode, *day, title)) > 0;
}

bool QXDatabase::saveInfoData(const InfoRecord& record, std::optional<std::string_view> memo) {
    if (!record.date.isValid())
        return false;
    RecTable::Fields details = itemDetails(record);
    if (memo)
        details[Text] = memoBytes(*memo);
    if (info_.existsWhere(itemKey(record))) {
        if (record.tag == QXTagUnknown)
            details.erase(Tag);
        if (record.author.empty())
            details.erase(Author);
        if (record.clock.empty())
            details.erase(Clock);
    }
    return info_.store(itemKey(record), std::move(details));
}

bool QXDatabase::storeInfoData(InfoRecord record, IReadTextFile* source, int& lineCount,
                               std::optional<std::string> firstLine) {
    if (!source)
        return saveInfoData(record, std::nullopt);

    dropContinuationMark(firstLine ? *firstLine : record.clock);
    std::string memo = firstLine ? *firstLine + "\r\n" : "";
    appendMemoLines(memo, *source, lineCount);
    return saveInfoData(record, fromCodePage850(memo));
}

int QXDatabase::searchInfoTag(std::string_view name) const {
    const std::string converted = fromCodePage850(name);
    for (const InfoService& service : infoServices_) {
        if (startsWithNoCase(service.name, name) || startsWithNoCase(service.name, converted))
            return service.tag;
    }
    return QXTagUnknown;
}

std::unique_ptr<DB::DBTable> QXDatabase::getAllNotes() const {
    constexpr auto text = DB::DB_CELL_TYPE::Text;
    auto notes = database().table({text, text, text},
                                  "SELECT s.ItemName, i.Title, i.Dat FROM QXINFO AS i "
                                  "JOIN SECUR2 AS s ON i.Obj = s.Itemcode WHERE i.Tag = ?",
                                  {int{QXTagNote}});
    return notes && notes->rowCount() > 0 ? std::move(notes) : nullptr;
}

std::vector<InfoRecord> QXDatabase::infoOfObject(std::string_view objectCode) const {
    using enum DB::DB_CELL_TYPE;
    InfoDataTable items(database().table(
        {Text, Date, Text, Integer, Text, Text},
        "SELECT Obj, Dat, Title, Tag, Author, Clock FROM QXINFO WHERE Obj = ?", {objectCode}));
    std::vector<InfoRecord> records;
    for (InfoDataRec item{}; items.FillNext(item);) {
        if (db::fieldText(item.objectCode) == objectCode)
            records.push_back(toInfoRecord(item));
    }
    return records;
}

std::unique_ptr<InfoDataTable> QXDatabase::infoGetAll() {
    auto items = info_.select({Obj, Dat, Title, Tag, Author, Clock});
    return items ? std::make_unique<InfoDataTable>(std::move(items)) : nullptr;
}

}  // namespace morvalen

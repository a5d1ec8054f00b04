#include "database/session/InfoDataTable.h"

#include "database/session/FixedText.h"

namespace morvalen {
namespace {

enum Column : std::size_t { ObjectCode, Date, Title, Tag, Author, Clock };

}  // namespace

std::optional<int> InfoDataTable::SearchItem(std::string_view objectCode, int tag) const {
    for (int index = 0; index < Count(); ++index) {
        const DB::DBRow& row = table_->row(index);
        if (row[ObjectCode].text() == objectCode && row[Tag].integer() == tag)
            return index;
    }
    return std::nullopt;
}

bool InfoDataTable::Fill(InfoDataRec& record, std::string_view objectCode, int tag) {
    next_ = SearchItem(objectCode, tag).value_or(Count());
    return FillNext(record);
}

bool InfoDataTable::FillNext(InfoDataRec& record) {
    if (next_ >= Count())
        return false;
    const DB::DBRow& row = table_->row(next_++);
    db::setField(record.objectCode, row[ObjectCode].text());
    db::setField(record.date, row[Date].date().text());
    db::setField(record.title, row[Title].text());
    record.tag = row[Tag].integer();
    db::setField(record.author, row[Author].text());
    db::setField(record.clock, row[Clock].text());
    return true;
}

}  // namespace morvalen

#include "database/session/InfoDataTable.h"

#include "platform/Strings.h"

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
    copyText(row[ObjectCode].text(), record.objectCode);
    copyText(row[Date].date().text(), record.date);
    copyText(row[Title].text(), record.title);
    record.tag = row[Tag].integer();
    copyText(row[Author].text(), record.author);
    copyText(row[Clock].text(), record.clock);
    return true;
}

}  // namespace morvalen

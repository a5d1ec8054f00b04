// All information items at once, without their texts, as a caller reads them record by record.
#pragma once

#include "database/session/Records.h"
#include "database/sql/DBTable.h"

#include <memory>

namespace morvalen {

class InfoDataTable {
public:
    /// The columns are object code, date, title, tag, author and clock. A null table counts as empty.
    explicit InfoDataTable(std::unique_ptr<DB::DBTable> table) : table_(std::move(table)) {}

    int Count() const { return table_ ? table_->rowCount() : 0; }
    /// The first row of that object and service, counted from 0.
    std::optional<int> SearchItem(std::string_view objectCode, int tag) const;
    /// Moves to `SearchItem` and reads that row.
    bool Fill(InfoDataRec& record, std::string_view objectCode, int tag);
    /// Reads the next row; false at the end.
    bool FillNext(InfoDataRec& record);

private:
    std::unique_ptr<DB::DBTable> table_;
    int next_ = 0;
};

}  // namespace morvalen

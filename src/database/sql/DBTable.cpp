#include "database/sql/DBTable.h"

namespace morvalen::DB {

DBCell::DBCell(DB_CELL_TYPE type, const db::Value& value) {
    switch (type) {
    case DB_CELL_TYPE::Text: value_ = value.text(); break;
    case DB_CELL_TYPE::Integer: value_ = value.integer(); break;
    case DB_CELL_TYPE::Double: value_ = value.real(); break;
    case DB_CELL_TYPE::Date: value_ = value.date().value_or(Date()); break;
    }
}

void DBTable::addRow(const db::Values& values) {
    DBRow row;
    row.reserve(columnTypes_.size());
    for (std::size_t column = 0; column < columnTypes_.size(); ++column)
        row.emplace_back(columnTypes_[column], values.at(column));
    rows_.push_back(std::move(row));
}

}  // namespace morvalen::DB

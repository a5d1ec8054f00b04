// A query result in memory: rows of typed cells, handed to callers outside the library.
#pragma once

#include "database/sql/Value.h"

#include <stdexcept>

namespace morvalen::DB {

enum class DB_CELL_TYPE { Text, Integer, Double, Date };

/// Thrown when a cell is read as a type that it does not have.
class InvalidCellType : public std::logic_error {
public:
    InvalidCellType() : std::logic_error("Invalid cell type") {}
};

class DBCell {
public:
    DBCell(DB_CELL_TYPE type, const db::Value& value);

    DB_CELL_TYPE type() const { return static_cast<DB_CELL_TYPE>(value_.index()); }

    /// Narrow text, like all text of the suite.
    const std::string& text() const { return as<std::string>(); }
    std::int32_t integer() const { return as<std::int32_t>(); }
    double real() const { return as<double>(); }
    Date date() const { return as<Date>(); }

private:
    template <class Type>
    const Type& as() const {
        if (const Type* value = std::get_if<Type>(&value_))
            return *value;
        throw InvalidCellType();
    }

    std::variant<std::string, std::int32_t, double, Date> value_;  // in the order of DB_CELL_TYPE
};

using DBRow = std::vector<DBCell>;

/// Read it with `for (const DB::DBRow& row : *table) use(row[0].text());`.
class DBTable {
public:
    explicit DBTable(std::vector<DB_CELL_TYPE> columnTypes) : columnTypes_(std::move(columnTypes)) {}

    int columnCount() const { return static_cast<int>(columnTypes_.size()); }
    int rowCount() const { return static_cast<int>(rows_.size()); }
    /// Rows count from 0.
    const DBRow& row(int index) const { return rows_.at(static_cast<std::size_t>(index)); }

    auto begin() const { return rows_.begin(); }
    auto end() const { return rows_.end(); }

    /// Appends one value for each column, converted to the column's type.
    void addRow(const db::Values& values);

private:
    std::vector<DB_CELL_TYPE> columnTypes_;
    std::vector<DBRow> rows_;
};

}  // namespace morvalen::DB

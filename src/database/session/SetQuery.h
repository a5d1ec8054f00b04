// One result table from a question that is asked for each code of a set.
#pragma once

#include "database/sql/Database.h"

#include <span>
#include <unordered_set>

namespace morvalen::db {

/// The rows come in the order of the codes; a repeated code counts once. Null without codes, and on failure.
inline std::unique_ptr<DB::DBTable> queryEachCode(const Database& database,
                                                  std::vector<DB::DB_CELL_TYPE> columnTypes,
                                                  const std::string& sql,
                                                  std::span<const std::string> codes) {
    if (codes.empty())
        return nullptr;
    auto table = std::make_unique<DB::DBTable>(std::move(columnTypes));
    std::unordered_set<std::string_view> seen;
    for (const std::string& code : codes) {
        if (seen.insert(code).second && !database.fillDBTable(*table, sql, {code}))
            return nullptr;
    }
    return table;
}

}  // namespace morvalen::db

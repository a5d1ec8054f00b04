// A world with one logged-on session, and a second way into its database file.
#pragma once

#include "database/Qxdll.h"
#include "database/api/SessionTable.h"
#include "platform/Path.h"
#include "support/World.h"

#include <gmock/gmock.h>
#include <sqlite3.h>

namespace morvalen::test {

using Texts = std::vector<std::string>;

/// Runs SQL on a connection of its own, as another program would. Answers the rows, with '|' between columns.
inline Texts otherProgram(const std::string& sql) {
    sqlite3* connection = nullptr;
    sqlite3_open(path::toNative(RecTable::databasePath()).c_str(), &connection);
    const auto collect = [](void* rows, int count, char** values, char**) {
        std::string& row = static_cast<Texts*>(rows)->emplace_back();
        for (int column = 0; column < count; ++column)
            row += (column > 0 ? "|" : "") + std::string(values[column] ? values[column] : "NULL");
        return 0;
    };
    Texts rows;
    EXPECT_EQ(sqlite3_exec(connection, sql.c_str(), collect, &rows, nullptr), SQLITE_OK)
        << sql << ": " << sqlite3_errmsg(connection);
    sqlite3_close(connection);
    return rows;
}

/// One text column of a table that the library returned, which is then deleted.
inline Texts takeColumn(QXTable* table, std::size_t column = 0) {
    const std::unique_ptr<QXTable> owned(table);
    Texts texts;
    if (!owned)
        return {"<no table>"};
    for (const DB::DBRow& row : *owned)
        texts.push_back(row[column].text());
    return texts;
}

class SessionTest : public testing::Test {
protected:
    ~SessionTest() override {
        while (const int handle = KessaDBGetLastValidHandle())
            KessaDBLogoff(handle);
    }

    QXDatabase& database() const { return *db::sessionOf(session); }

    void add(const char* code, const char* name, int type = 0, int market = 0) const {
        ASSERT_TRUE(KessaDBSetObjData(session, code, name, type, 0, 0, market));
    }

    std::string nameOf(const char* code) const {
        char name[64] = "stale";
        KessaDBGetObjName(session, code, name, sizeof name);
        return name;
    }

    World world;
    int session = KessaDBLogon(nullptr, nullptr, 0, nullptr);
};

}  // namespace morvalen::test

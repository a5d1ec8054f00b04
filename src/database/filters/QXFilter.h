// A cursor over instruments that can be narrowed by type, sector, country and market.
#pragma once

#include "database/session/MarketTypes.h"
#include "database/sql/DBTable.h"

#include <memory>

namespace morvalen {

class QXDatabase;

/// Rows count from 1 among all entries, also those that do not pass. A move that fails changes nothing.
class QXFilter {
public:
    struct NameList {
        int firstRow = 0;
        std::vector<std::string> names;
    };

    explicit QXFilter(QXDatabase& session) : session_(&session) {}
    virtual ~QXFilter() = default;

    void rebind(QXDatabase& session) { session_ = &session; }
    virtual void setCriteria(ItemAttributes criteria) { criteria_ = criteria; }

    bool first() { return moveToPassingFrom(1); }
    bool next() { return moveToPassingFrom(currentRow() + 1); }
    bool last();
    bool prev() { return moveToPassingBefore(currentRow()); }
    virtual bool gotoRow(int row) { return moveTo(row); }
    virtual int currentRow() = 0;
    virtual int size() = 0;

    /// In code mode the name is the code.
    std::string getName();
    virtual std::string getCode() = 0;

    // What only some filters can do.

    virtual bool search(std::string_view /*prefix*/) { return false; }
    virtual bool sort() { return false; }
    /// The name and the code of every entry that passes.
    virtual std::unique_ptr<DB::DBTable> allNames() { return nullptr; }
    virtual std::vector<std::string> namesFromRow(int /*row*/, int /*count*/) { return {}; }
    virtual NameList namesFromPrefix(std::string_view /*prefix*/, int /*count*/) { return {}; }

protected:
    QXDatabase& session() const { return *session_; }
    const ItemAttributes& criteria() const { return criteria_; }
    bool hasCriteria() const { return criteria_ != ItemAttributes(); }
    bool moveToPassingFrom(int row);

    /// In ascending order; valid until the filter is next used.
    virtual const std::vector<int>& passingRows() = 0;
    virtual bool moveTo(int row) = 0;
    virtual std::string itemName() = 0;

private:
    bool moveToPassingBefore(int row);

    QXDatabase* session_;
    ItemAttributes criteria_;
};

}  // namespace morvalen

// The filter over the whole register of instruments.
#pragma once

#include "database/filters/QXFilter.h"
#include "database/sql/RecTable.h"

namespace morvalen {

/// Moves the session's own instrument cursor, in name order or, in code mode, in code order.
class InstrumentFilter : public QXFilter {
public:
    using QXFilter::QXFilter;

    void setCriteria(ItemAttributes criteria) override;
    /// With criteria, asking for rows 1, 2, 3 in turn visits the rows that pass.
    bool gotoRow(int row) override;
    int currentRow() override { return table().rowPosition(); }
    /// With criteria, this leaves the cursor on the last row that passes.
    int size() override;
    std::string getCode() override { return table().get(db::secur2::Itemcode).text(); }

    bool search(std::string_view prefix) override;
    std::unique_ptr<DB::DBTable> allNames() override;
    std::vector<std::string> namesFromRow(int row, int count) override;
    NameList namesFromPrefix(std::string_view prefix, int count) override;

private:
    const std::vector<int>& passingRows() override { return table().rowsWhere(criteriaConditions()); }
    bool moveTo(int row) override { return table().gotoRecord(row); }
    std::string itemName() override { return table().get(db::secur2::ItemName).text(); }

    RecTable& table() const;
    RecTable::Fields criteriaConditions() const;
    std::vector<int> rowsStartingWith(int field, std::string_view prefix) const;

    int lastRowAsked_ = 0;
    int lastRowFound_ = 0;
};

}  // namespace morvalen

// The filter over the instruments of one set file.
#pragma once

#include "database/filters/QXFilter.h"

namespace morvalen {

/// Starts on its first item. Codes that are unknown or have no name are left out.
class SetFilter : public QXFilter {
public:
    /// A file that cannot be read gives an empty filter.
    SetFilter(QXDatabase& session, const std::string& path);

    void setCriteria(ItemAttributes criteria) override;
    int currentRow() override { return row_; }
    /// All items, whatever the criteria.
    int size() override { return static_cast<int>(items_.size()); }
    std::string getCode() override { return items_.empty() ? "" : current().code; }
    /// By name, or in code mode by code, byte for byte.
    bool sort() override;

private:
    struct Item {
        std::string code;
        std::string name;
        ItemAttributes attributes;
    };

    const std::vector<int>& passingRows() override { return passingRows_; }
    bool moveTo(int row) override;
    std::string itemName() override { return items_.empty() ? "" : current().name; }

    const Item& current() const { return items_[static_cast<std::size_t>(row_ - 1)]; }
    void findPassingRows();

    std::vector<Item> items_;
    std::vector<int> passingRows_;
    int row_ = 1;
};

}  // namespace morvalen

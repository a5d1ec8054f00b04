// The latest update: one dated section of the latest-update file at a time, with the other dates to
// choose from.
#pragma once

#include <string>
#include <vector>

#include "app/matrices/lists/LatestUpdate.h"
#include "app/matrices/model/MatrixTableModel.h"

namespace morvalen {

class StockListMTM : public MatrixTableModel {
public:
    V_CLASS(StockListMTM, MatrixTableModel);

    explicit StockListMTM(std::vector<UpdateSection> sections, ParameterBlock* defaults = nullptr);

    /// The key of the section shown; empty when the file had none.
    [[nodiscard]] std::string title() const override;
    void setupColumns() override;
    void fill() override;

    [[nodiscard]] std::vector<std::string> keys() const;
    [[nodiscard]] int shownSection() const { return shown_; }
    /// Shows another section, unsorted.
    void selectSection(int index);

private:
    std::vector<UpdateSection> sections_;
    int shown_ = 0;
};

}  // namespace morvalen

// The value table of an index: what it holds today, at the last prices.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "indexprog/core/IndexLists.h"

namespace morvalen::indexprog {

class ValueWindow : public QDialog {
public:
    ValueWindow(QWidget* owner, QXPortHandle handle);

    /// The library's current portfolio is the index.
    int run(const std::string& indexName);

private:
    void fill();
    void showCell(int row, int column);

    QXPortHandle handle_;
    std::string name_;
    ValueTable table_;
    QTableWidget* grid_;
    QLabel* cellText_;
    QLabel* dateLine_;
    QLabel* cellName_;
    QLabel* total_;
    QPushButton* saveFile_;
    QPushButton* print_;
};

}  // namespace morvalen::indexprog

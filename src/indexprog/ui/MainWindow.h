// The index program's main window: the list of custom indices and the commands on them.
#pragma once

#include <QListWidget>
#include <QPushButton>
#include <QWidget>

#include "indexprog/core/IndexProgram.h"
#include "indexprog/ui/EditorDialog.h"
#include "indexprog/ui/RecalcWindow.h"
#include "indexprog/ui/TransactionsWindow.h"
#include "indexprog/ui/UpdateDialog.h"
#include "indexprog/ui/ValueWindow.h"

namespace morvalen::indexprog {

class MainWindow : public QWidget {
public:
    explicit MainWindow(IndexProgram& program);

    /// Updates every index with the update dialog in view; false when one failed.
    bool runAuto();
    [[nodiscard]] RecalcNotice& notice() { return recalc_; }

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void showIndices(int selected);
    void updateButtons();
    [[nodiscard]] int selected() const;
    void addIndex();
    void editIndex();
    void deleteIndex();
    void openTransactions();
    void openUpdate();
    void openValues();
    void openHelp();

    IndexProgram& program_;
    RecalcWindow recalc_;
    EditorDialog editor_;
    TransactionsWindow transactions_;
    UpdateDialog update_;
    ValueWindow values_;
    QListWidget* list_;
    QPushButton* new_;
    std::vector<QPushButton*> needSelection_;
};

}  // namespace morvalen::indexprog

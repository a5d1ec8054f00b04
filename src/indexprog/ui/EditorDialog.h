// The index editor: name, code and start date of an index, and its holdings.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <memory>

#include "indexprog/core/IndexEditor.h"
#include "indexprog/ui/HoldingDialog.h"
#include "indexprog/ui/Widgets.h"

namespace morvalen::indexprog {

class EditorDialog : public QDialog {
public:
    EditorDialog(QWidget* owner, QXPortHandle handle);

    /// Lends the holding dialog the session whose instruments it offers.
    void SetSession(tools::TKessaDB& session) { holdingDialog_.SetSession(session); }

    /// Runs the editor on the record; a record without a name is a new index.
    int run(const FondRec& record, int number);
    [[nodiscard]] FondRec GetResult() const { return editor_->GetResult(); }
    [[nodiscard]] std::optional<TIndexDate> GetEarliestChange() const { return editor_->GetEarliestChange(); }

private:
    void showLines(int selected);
    void updateButtons();
    void focus(Field field);
    void addHolding();
    void removeHolding();
    void save();
    void reject() override;

    QXPortHandle handle_;
    std::unique_ptr<IndexEditor> editor_;
    HoldingDialog holdingDialog_;
    QLineEdit* name_;
    QLineEdit* code_;
    DateEdit* date_;
    QLabel* codeLabel_;
    QLabel* dateLabel_;
    LineList* lines_;
    QPushButton* save_;
    QPushButton* quit_;
    QPushButton* add_;
    QPushButton* remove_;
    bool filling_ = false;
};

}  // namespace morvalen::indexprog

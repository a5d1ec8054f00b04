// The dialogs that change a holding from a date on by a dated transaction: its currency, its target price
// or stop level, and a split or issue.
#pragma once

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

#include "portfolio/program/core/Records.h"
#include "portfolio/program/ui/ObjectPicker.h"
#include "portfolio/program/ui/Session.h"

namespace morvalen::morport {

/// What the three dialogs change: the portfolio's trades and the holdings shown.
struct THoldingsAccess {
    std::vector<TTransRec>* Trans = nullptr;
    std::vector<TPortRec>* Holdings = nullptr;
    std::string Start;
};

class CurrencyDialog : public QDialog {
public:
    CurrencyDialog(QWidget* owner, const Session& session, ObjectPicker& picker);
    /// Changes are added while the dialog stays open; true when it was closed by its button.
    bool Run(const THoldingsAccess& access);

private:
    void ShowHolding(int index);
    bool ValidateInput();
    void ApplyFactor();
    bool eventFilter(QObject* watched, QEvent* event) override;

    Session session_;
    ObjectPicker& picker_;
    THoldingsAccess access_;
    QListWidget* list_;
    QGroupBox* group_;
    QLineEdit* factor_edit_;
    QLineEdit* object_edit_;
    tools::DateEdit* date_;
    QPushButton* ok_;
    float factor_ = 1;
    std::string object_, divisor_;
    bool factorFocused_ = false, showing_ = false, validating_ = false;
};

class GoalStopDialog : public QDialog {
public:
    GoalStopDialog(QWidget* owner, const Session& session);
    bool Run(bool goalMode, const THoldingsAccess& access, const std::string& defaultDate, bool useToday);

private:
    void ShowHolding(int index);
    bool ValidateInput(bool show);
    void UpdateStopValue();
    void ApplyLevel(std::uint8_t type);
    void enableStops();
    void confirm();
    [[nodiscard]] int selected() const { return list_->currentRow(); }

    Session session_;
    THoldingsAccess access_;
    bool goalMode_ = true, useToday_ = false;
    std::string default_;
    QListWidget* list_;
    QGroupBox* goal_group_;
    QCheckBox* use_goal_;
    QLabel* goal_label_;
    QLineEdit* goal_edit_;
    QGroupBox* stop_group_;
    QCheckBox* use_stop_;
    QRadioButton* stop_percent_;
    QRadioButton* stop_price_;
    QLineEdit* percent_edit_;
    QLineEdit* price_edit_;
    tools::DateEdit* date_;
    QPushButton* ok_;
    bool watch_ = false;
    bool showing_ = false;  ///< while ShowHolding fills the fields
    float goal_ = 0, stop_ = 0;
    std::uint8_t stopKind_ = NoStop;
    std::string levelDate_ = "1900-01-01";
};

/// The values of a split or issue being changed.
struct TSplitEdit {
    std::size_t Index = 0;
    TTransRec Trade;
};

class SplitDialog : public QDialog {
public:
    SplitDialog(QWidget* owner, const Session& session, ObjectPicker& picker);
    /// New mode offers every holding; change mode only the trade's instrument and replaces the trade.
    bool Run(const THoldingsAccess& access, const std::string& defaultDate, bool useToday,
             const std::optional<TSplitEdit>& edit);

private:
    bool ValidateInput(bool show);
    void UpdateAmount();
    void ApplySplit();
    void EnableInput(bool on);
    bool eventFilter(QObject* watched, QEvent* event) override;

    Session session_;
    ObjectPicker& picker_;
    THoldingsAccess access_;
    std::optional<TSplitEdit> edit_;
    std::string default_;
    QListWidget* list_;
    QLineEdit* before_edit_;
    tools::DateEdit* date_;
    QLineEdit* after_edit_;
    QLineEdit* price_edit_;
    QLabel* value_;
    QGroupBox* kinds_;
    QButtonGroup kind_group_;
    QGroupBox* currency_;
    QLineEdit* factor_edit_;
    QLineEdit* object_edit_;
    QPushButton* ok_;
    std::vector<QWidget*> inputs_;
    float before_ = 0, after_ = 0, price_ = 0, amount_ = 0, factor_ = 1;
    std::string object_;
    bool factorFocused_ = false, showing_ = false;
};

}  // namespace morvalen::morport

// The trade dialog: one purchase or sale, with its instrument, date, number, price, courtage, currency and
// the target and stop levels it sets.
#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>

#include "portfolio/program/core/Records.h"
#include "portfolio/program/ui/InstrumentList.h"
#include "portfolio/program/ui/ObjectPicker.h"
#include "portfolio/program/ui/Session.h"

namespace morvalen::morport {

/// What the dialog's OK hands the main window: a trade without its type and code.
struct TTradeInput {
    std::string Code;  ///< of the chosen row itself; empty when none was chosen
    std::string Name;
    TTransRec Trade;
};

class TradeDialog : public QDialog {
public:
    TradeDialog(QWidget* owner, const Session& session, ObjectPicker& picker);

    void SetBuy(bool buy) { buy_ = buy; }
    void SetDates(const std::string& start, const std::string& defaultDate) {
        start_ = start;
        default_ = defaultDate;
    }
    void SetUseTodayDate(bool on) { useToday_ = on; }
    void SetUseStandardCourtage(bool on) { useCour_ = on; }
    void SetStandardCourtage(float fraction, float minimum) {
        courProc_ = fraction;
        courMin_ = minimum;
    }
    void SetObjectCode(const std::string& code) { code_ = code; }
    void SetNumber(float number) { number_ = number; }
    void SetEditing(bool on) { editing_ = on; }
    /// Price, courtage, currency and watch levels of a trade being changed.
    void SetTrade(const TTransRec& trade);

    /// Shows the dialog; the trade on OK.
    std::optional<TTradeInput> Run();

private:
    bool ValidateInput(bool showErrors);
    bool ValidateGoalStop(bool showErrors);
    void UpdateAmount();
    void UpdateStopValue();
    void enableWatches();
    void focusTimer();
    void fail(QWidget* field, const TextId& message, const std::string& caption, bool show);
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    Session session_;
    ObjectPicker& picker_;
    InstrumentList* list_;
    tools::DateEdit* date_;
    QLineEdit* number_edit_;
    QLineEdit* price_edit_;
    QLineEdit* courtage_edit_;
    QLabel* value_;
    QLineEdit* factor_edit_;
    QLineEdit* object_edit_;
    QCheckBox* use_goal_;
    QLabel* goal_label_;
    QLineEdit* goal_edit_;
    QCheckBox* use_stop_;
    QRadioButton* stop_percent_;
    QRadioButton* stop_price_;
    QLineEdit* stop_percent_edit_;
    QLineEdit* stop_price_edit_;
    QPushButton* ok_;
    QPushButton* cancel_;
    QTimer focus_;

    bool buy_ = true;
    std::string start_, default_, code_;
    bool useToday_ = false, useCour_ = false, editing_ = false;
    float courProc_ = 0.015f, courMin_ = 99;
    float number_ = 0, price_ = 0, courtage_ = 0, amount_ = 0, factor_ = 1;
    float storedCourtage_ = 0;  ///< of the trade being changed
    std::string object_, divisor_ = "1";
    bool useGoal_ = false;
    float goal_ = 0, stop_ = 0;
    std::uint8_t stopKind_ = NoStop;
    bool factorFocused_ = false, courtageFocused_ = false, inOk_ = false, filling_ = false;
};

}  // namespace morvalen::morport

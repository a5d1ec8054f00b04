// The settings dialog, and the dialog that asks for the portfolio date.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>

#include "portfolio/program/core/Settings.h"
#include "portfolio/program/ui/ObjectPicker.h"
#include "portfolio/program/ui/Session.h"

namespace morvalen::morport {

class SettingsDialog : public QDialog {
public:
    SettingsDialog(QWidget* owner, const Session& session, ObjectPicker& picker);

    /// Edits the options of `settings` that the dialog holds; false when it was cancelled. A language chosen
    /// here applies from the next start.
    bool Run(TSettings& settings);

private:
    void enableCourtage();
    void accept() override;

    Session session_;
    ObjectPicker& picker_;
    QCheckBox* use_courtage_;
    QLabel* percent_label_;
    QLabel* minimum_label_;
    QLineEdit* percent_;
    QLineEdit* minimum_;
    QCheckBox* use_today_;
    QCheckBox* use_parts_;
    QLineEdit* index_name_;
    QComboBox* language_;
    float courProc_ = 0, courMin_ = 0;
};

class DateDialog : public QDialog {
public:
    explicit DateDialog(QWidget* owner);
    /// The date chosen, not before the start; nothing when cancelled.
    std::optional<std::string> Run(const std::string& date, const std::string& start);

private:
    tools::DateEdit* date_;
    std::string start_;
};

}  // namespace morvalen::morport

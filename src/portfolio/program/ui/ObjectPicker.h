// The object picker: a modal list of all instruments, from which the user takes one by name.
#pragma once

#include <QDialog>
#include <optional>
#include <string>

#include "portfolio/program/ui/InstrumentList.h"

namespace morvalen::morport {

class ObjectPicker : public QDialog {
public:
    explicit ObjectPicker(QWidget* owner);

    void SetDatabase(tools::TKessaDB& db) { list_->SetDatabase(db); }
    void SetDefaultName(const std::string& name) { default_ = name; }
    [[nodiscard]] std::string GetObjectName() const { return list_->ChosenName(); }

    /// Shows the picker; the chosen name, or nothing when it was cancelled.
    std::optional<std::string> Pick(const std::string& defaultName);

private:
    InstrumentList* list_;
    std::string default_;
};

}  // namespace morvalen::morport

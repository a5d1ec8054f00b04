// The notice that a recalculation is running.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPointer>

#include "indexprog/core/Updating.h"

namespace morvalen::indexprog {

class RecalcWindow : public QDialog, public RecalcNotice {
public:
    explicit RecalcWindow(QWidget* owner);

    void begin(std::string_view indexName) override;
    void end() override;

private:
    QLabel* name_;
    QPointer<QWidget> active_;  ///< the window that had the keyboard when the notice came up
};

}  // namespace morvalen::indexprog

// The progress of a printout, with its Cancel button, and the printing of a report with it.
#pragma once

#include <QDialog>
#include <QLabel>

#include "indexprog/core/IndexPrinting.h"

namespace morvalen::indexprog {

class PrintWindow : public QDialog {
public:
    explicit PrintWindow(QWidget* owner);

    /// Asks for a printer and prints; says so when the user cancelled the printout.
    void print(const Report& report, const std::string& caption, const std::string& text);

private:
    void setPage(int page);

    QLabel* message_;
    QLabel* page_;
    bool cancelled_ = false;
};

}  // namespace morvalen::indexprog

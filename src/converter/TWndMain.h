// The converter's main window: the status of the run, its progress and a Cancel button.
#pragma once

#include <QLabel>
#include <QMainWindow>
#include <QProgressBar>
#include <QPushButton>

#include "converter/TFrmCmp.h"
#include "converter/run/ConversionRun.h"

namespace morvalen::converter {

class TWndMain : public QMainWindow, private RunView {
public:
    explicit TWndMain(int session);

    /// Shows the window until the job is done or, for an idle job, until the user closes it.
    Outcome perform(Job job);

private:
    void addMenus();
    void setBusy(bool busy);
    void closeEvent(QCloseEvent* event) override;

    void beginUnpacking(std::string_view archive, std::string_view destination) override;
    void showEntry(std::string_view name, int percent) override;
    void endUnpacking() override;
    void beginConverting(std::string_view status) override;
    void showProgress(int percent) override;
    void endConverting() override;
    bool askForDisk(int number) override;
    bool isCancelled() const override { return cancelled_; }

    int session_;
    QLabel* status_;
    QProgressBar* gauge_ = new QProgressBar;
    QPushButton* cancel_ = new QPushButton;
    TFrmCmp unpackWindow_{*this};
    bool cancelled_ = false;
};

}  // namespace morvalen::converter

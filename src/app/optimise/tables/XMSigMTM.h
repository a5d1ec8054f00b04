// The table of a signal scan's results: for each job and object the price at which the next bar would give a
// buy or a sell signal, beside the last price. From it the user narrows the view to one model or object,
// turns signals into alarm levels and opens a row's chart.
#pragma once

#include <memory>
#include <string>

#include "app/matrices/model/MatrixTableModel.h"

namespace morvalen {

class MatrixMdiView;
class VMdiAppView;
class XMSig;
class XMSigPresentation;

class XMSigMTM : public MatrixTableModel {
public:
    V_CLASS(XMSigMTM, MatrixTableModel);

    static constexpr int mostRows = 16000;
    enum Column { LastTime, LastPrice, BuyLevel, SellLevel, Change, SignalTime, Comment, Model };

    /// Takes over the settings of the scan, with its jobs and their signals.
    XMSigMTM(std::unique_ptr<XMSig> settings, std::string_view title);
    XMSigMTM();
    ~XMSigMTM() override;

    void setWindow(MatrixMdiView* window) { window_ = window; }
    [[nodiscard]] std::string caption() const;
    [[nodiscard]] XMSig& settings() const { return *settings_; }
    /// -1 while all chosen jobs are shown.
    [[nodiscard]] int currentJob() const { return currentJob_; }

    void showJob(int job);
    void showAllModels();
    void showObject(std::string_view code);
    void showAllObjects();

    /// The chosen rows (marked, else the current, else all) as alarm levels, which are then saved.
    void saveSelectedAlarms();
    /// Every signal of every chosen job.
    void saveAllAlarms();

    void buildContextMenu(VPopupMenu& menu) override;
    [[nodiscard]] std::string getCellText(int row, int position) const override;
    void setupColumns() override;
    void fill() override;
    void rowActivated(int row) override;

private:
    void rebuild(bool refresh);
    /// The rows of the shown jobs and object, at most `mostRows`.
    [[nodiscard]] int rowsShown() const;
    [[nodiscard]] int jobCount() const;
    [[nodiscard]] XMSigPresentation* job(int index) const;
    /// The shown job, or the one that the row's "Modell" cell names.
    [[nodiscard]] XMSigPresentation* jobOfRow(int row) const;
    [[nodiscard]] bool isIntraday() const;

    std::unique_ptr<XMSig> settings_;
    MatrixMdiView* window_ = nullptr;
    std::string title_;
    std::string filter_;
    int currentJob_ = -1;
};

/// The result window of a completed scan, which takes the settings over.
MatrixMdiView* openSignalTable(VMdiAppView& frame, std::unique_ptr<XMSig> settings);
/// Kind 14 in the registry of tables.
void registerSignalTableKind();

}  // namespace morvalen

// The table of a signal scan's results: for each job and object the price at which the next bar would give a
// buy or a sell signal, beside the last price. From it the user narrows the view to one model or object,
// turns signals into alarm levels and opens a row's chart.
#pragma once

#include <memory>
#include <string>

#include "app/optimise/tables/JobResultTable.h"

namespace morvalen {

class MatrixMdiView;
class VMdiAppView;
class XMSig;
class XMSigPresentation;

class XMSigMTM : public JobResultTable {
public:
    V_CLASS(XMSigMTM, JobResultTable);

    enum Column { LastTime, LastPrice, BuyLevel, SellLevel, Change, SignalTime, Comment, Model };

    /// Takes over the settings of the scan, with its jobs and their signals.
    XMSigMTM(std::unique_ptr<XMSig> settings, std::string_view title);
    XMSigMTM();
    ~XMSigMTM() override;

    [[nodiscard]] XMSig& settings() const;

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
    [[nodiscard]] int rowsOf(int job) const override;
    [[nodiscard]] int objectCountOf(int job) const override;
    [[nodiscard]] std::vector<std::string> objectCodesOf(int job) const override;
    [[nodiscard]] std::string allJobsText() const override;

    [[nodiscard]] XMSigPresentation& job(int index) const;
    /// The shown job, or the one that the row's "Modell" cell names.
    [[nodiscard]] XMSigPresentation* ownerOf(int row) const;
    [[nodiscard]] bool isIntraday() const;
};

/// The result window of a completed scan, which takes the settings over.
MatrixMdiView* openSignalTable(VMdiAppView& frame, std::unique_ptr<XMSig> settings);
/// Kind 14 in the registry of tables.
void registerSignalTableKind();

}  // namespace morvalen

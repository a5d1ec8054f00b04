// The table of an optimisation's results: for each job and object the best rows in rank order, with their
// yearly return, deals, time in the market, period and parameter values. From it the user narrows the view
// to one model or object, stores chosen or best rows, and opens a row's chart or profit report.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "app/matrices/model/MatrixTableModel.h"

namespace morvalen {

class MatrixMdiView;
class VMdiAppView;
class XOptPresentation;
class XParOpt;

class XParOptMTM : public MatrixTableModel {
public:
    V_CLASS(XParOptMTM, MatrixTableModel);

    /// Never more rows than this, whatever the results hold.
    static constexpr int mostRows = 16000;
    /// The fixed columns; one job shown adds its parameters after them, all jobs "Modell".
    enum Column {
        Rank,
        YearlyReturn,
        Deals,
        TimeInMarket,
        StartTime,
        StopTime,
        LongPosition,
        FirstParameter
    };

    /// Takes over the settings of the run, with its jobs and their results.
    XParOptMTM(std::unique_ptr<XParOpt> settings, std::string_view title);
    XParOptMTM();
    ~XParOptMTM() override;

    /// The window whose caption the table sets.
    void setWindow(MatrixMdiView* window) { window_ = window; }
    [[nodiscard]] std::string caption() const;
    [[nodiscard]] XParOpt& settings() const { return *settings_; }
    /// -1 while all chosen jobs are shown.
    [[nodiscard]] int currentJob() const { return currentJob_; }
    [[nodiscard]] int resultsPerObject() const { return perObject_; }
    [[nodiscard]] const std::string& objectFilter() const { return filter_; }

    void showJob(int job);
    void showAllModels();
    void showObject(std::string_view code);
    void showAllObjects();
    void setResultsPerObject(int count);

    /// The chosen rows (marked, else the current, else all) as their objects' optimal parameters.
    void saveSelected();
    /// Every object's best row, of every chosen job.
    void saveBest();
    void deleteFailed();
    void openProfitReport();

    void buildContextMenu(VPopupMenu& menu) override;
    [[nodiscard]] std::string getCellText(int row, int position) const override;
    void setupColumns() override;
    void measureColumns() override;
    void fill() override;
    void measureRows() override;
    void rowActivated(int row) override;

private:
    void rebuild(bool refresh);
    [[nodiscard]] int jobCount() const;
    [[nodiscard]] XOptPresentation* job(int index) const;
    /// The shown job, or the one that the row's "Modell" cell names.
    [[nodiscard]] XOptPresentation* jobOfRow(int row) const;
    [[nodiscard]] int rankOfRow(int row) const;
    /// A row name as shown, and folded as the name column sorts it.
    struct ObjectName {
        std::string shown;
        std::string folded;
    };
    /// The row name of an object, looked up in the database once for the table's life; "Medel" in mean mode.
    const ObjectName& objectName(const std::string& code);
    /// Whether the table is sorted by name and then rank, as a fill lays its rows out.
    [[nodiscard]] bool inFirstOrder() const;
    /// Reports a store's failure.
    static void tellIfFailed(bool written);

    std::unique_ptr<XParOpt> settings_;
    MatrixMdiView* window_ = nullptr;
    std::string title_;
    std::string filter_;
    std::unordered_map<std::string, ObjectName> names_;
    int currentJob_ = -1;
    int perObject_ = 1;
    bool mean_ = false;
    bool measureLater_ = false;
};

/// The result window of a completed run, which takes the settings over.
MatrixMdiView* openOptimisationTable(VMdiAppView& frame, std::unique_ptr<XParOpt> settings);
/// Kind 12 in the registry of tables.
void registerOptimisationTableKind();

}  // namespace morvalen

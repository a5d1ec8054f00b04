// The table of an optimisation's results: for each job and object the best rows in rank order, with their
// yearly return, deals, time in the market, period and parameter values. From it the user narrows the view
// to one model or object, stores chosen or best rows, and opens a row's chart or profit report.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "app/optimise/tables/JobResultTable.h"

namespace morvalen {

class MatrixMdiView;
class VMdiAppView;
class XOptPresentation;
class XParOpt;

class XParOptMTM : public JobResultTable {
public:
    V_CLASS(XParOptMTM, JobResultTable);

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

    [[nodiscard]] XParOpt& settings() const;
    [[nodiscard]] int resultsPerObject() const { return perObject_; }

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
    void rowActivated(int row) override;

private:
    [[nodiscard]] int rowsOf(int job) const override;
    [[nodiscard]] int extraColumnsOf(int job) const override;
    [[nodiscard]] int objectCountOf(int job) const override;
    [[nodiscard]] std::vector<std::string> objectCodesOf(int job) const override;
    [[nodiscard]] bool fillsInNameOrder() const override { return true; }
    void jobChanged() override;

    [[nodiscard]] XOptPresentation& job(int index) const;
    /// The shown job, or the one that the row's "Modell" cell names.
    [[nodiscard]] XOptPresentation* ownerOf(int row) const;
    [[nodiscard]] int rankOfRow(int row) const;
    /// A row name as shown, and folded as the name column sorts it.
    struct ObjectName {
        std::string shown;
        std::string folded;
    };
    /// The row name of an object, looked up in the database once for the table's life; "Medel" in mean mode.
    const ObjectName& objectName(const std::string& code);
    /// Reports a store's failure.
    static void tellIfFailed(bool written);

    std::unordered_map<std::string, ObjectName> names_;
    int perObject_ = 1;
    bool mean_ = false;
};

/// The result window of a completed run, which takes the settings over.
MatrixMdiView* openOptimisationTable(VMdiAppView& frame, std::unique_ptr<XParOpt> settings);
/// Kind 12 in the registry of tables.
void registerOptimisationTableKind();

}  // namespace morvalen

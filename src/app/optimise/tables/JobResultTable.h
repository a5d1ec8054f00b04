// What the tables of a run's results share: the run's settings with their chosen jobs, the view of one job or
// of all of them, an object filter, the rebuild that each change of view makes, and the context-menu entries
// that narrow the view.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/matrices/model/MatrixTableModel.h"

namespace morvalen {

class MatrixMdiView;
class XOptPresBase;
class XParOptBase;

class JobResultTable : public MatrixTableModel {
public:
    V_CLASS(JobResultTable, MatrixTableModel);

    /// Never more rows than this, whatever the results hold.
    static constexpr int mostRows = 16000;

    ~JobResultTable() override;

    /// The window whose caption the table sets.
    void setWindow(MatrixMdiView* window) { window_ = window; }
    [[nodiscard]] std::string caption() const;
    /// -1 while all chosen jobs are shown.
    [[nodiscard]] int currentJob() const { return currentJob_; }
    [[nodiscard]] const std::string& objectFilter() const { return filter_; }

    void showJob(int job);
    void showAllModels();
    void showObject(std::string_view code);
    void showAllObjects();

    void measureRows() override;

protected:
    JobResultTable();
    /// Takes over the settings of the run, with its jobs and their results. The columns before
    /// `modelColumn` are the table's own; while all jobs are shown that column holds each row's job.
    JobResultTable(std::unique_ptr<XParOptBase> settings, std::string_view title, int modelColumn);

    [[nodiscard]] int jobCount() const;
    [[nodiscard]] XOptPresBase& jobAt(int index) const;
    /// The shown job, or the first chosen one while all are shown.
    [[nodiscard]] int firstShown() const { return currentJob_ >= 0 ? currentJob_ : 0; }
    /// The shown job, or the last chosen one; before `firstShown` when there is none.
    [[nodiscard]] int lastShown() const {
        return currentJob_ >= 0 ? std::min(currentJob_, jobCount() - 1) : jobCount() - 1;
    }
    /// The shown job, or the one that the row's model cell names; null for none.
    [[nodiscard]] XOptPresBase* jobOfRow(int row) const;
    [[nodiscard]] int modelColumn() const { return modelColumn_; }
    /// The rows of the shown jobs, as the object filter leaves them, at most `mostRows`.
    [[nodiscard]] int rowsShown() const;

    /// A new matrix for the shown jobs; `refresh` shows it in place of the old one, with its special lines
    /// and the user's sort.
    void rebuild(bool refresh);

    /// "Modell" and "Alla modeller".
    void addModelEntries(VPopupMenu& menu);
    /// "Objekt" and "Alla objekt", over the objects of the shown job or of the job with the most.
    void addObjectEntries(VPopupMenu& menu);

    std::unique_ptr<XParOptBase> settings_;
    MatrixMdiView* window_ = nullptr;
    std::string title_;
    std::string filter_;
    int currentJob_ = -1;

private:
    /// How many rows a job gives, under the filter and any limit of its own.
    [[nodiscard]] virtual int rowsOf(int job) const = 0;
    /// The columns after the table's own while this one job is shown.
    [[nodiscard]] virtual int extraColumnsOf(int /*job*/) const { return 0; }
    [[nodiscard]] virtual int objectCountOf(int job) const = 0;
    /// The codes of the job's objects, without the filter's.
    [[nodiscard]] virtual std::vector<std::string> objectCodesOf(int job) const = 0;
    /// The caption's second part while all jobs are shown.
    [[nodiscard]] virtual std::string allJobsText() const;
    /// Whether `fill` lays the rows out by name and then by column 0, so that this order needs no sort.
    [[nodiscard]] virtual bool fillsInNameOrder() const { return false; }
    /// Called before the rebuild for another job, or for all.
    virtual void jobChanged() {}

    [[nodiscard]] bool inNameOrder() const;

    int modelColumn_ = 0;
    bool measureLater_ = false;
};

}  // namespace morvalen

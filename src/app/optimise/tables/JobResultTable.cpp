/*
 * Switches a result table between one job and all jobs, and between one object and all objects, by
 * rebuilding its matrix. The menu entries lead to the `show` methods, which change `currentJob_`
 * or `filter_` and then call `rebuild(true)`. `rebuild` derives the caption, rows and columns from
 * that state, so the state must be set first. The derived table supplies the counts for each job,
 * and a job index is a position among the chosen jobs of `settings_`.
 */
#include "app/optimise/tables/JobResultTable.h"

#include <algorithm>

#include "app/host/AppContext.h"
#include "app/matrices/store/Cells.h"
#include "app/matrices/window/MatrixMdiView.h"
#include "app/optimise/jobs/XOptPresBase.h"
#include "app/optimise/settings/XParOptBase.h"
#include "app/optimise/tables/ChoiceMenus.h"
#include "app/optimise/tables/OptTableTexts.h"
#include "app/optimise/tables/TableRebuild.h"
#include "foundation/ui/menu/VMenu.h"

namespace morvalen {
namespace {

/// The object chooser offers lists of at most so many objects; more go to the security chooser.
constexpr int mostListedObjects = 1000;

}  // namespace

JobResultTable::JobResultTable() = default;

JobResultTable::JobResultTable(std::unique_ptr<XParOptBase> settings, std::string_view title, int modelColumn)
    : MatrixTableModel(&appContext().defaultsBlock()),
      settings_(std::move(settings)),
      title_(title),
      modelColumn_(modelColumn) {}

// Defined here because the header only forward-declares `XParOptBase`, and `unique_ptr` needs the
// full type to delete it.
JobResultTable::~JobResultTable() = default;

int JobResultTable::jobCount() const {
    return settings_ ? settings_->countChosen() : 0;
}

XOptPresBase& JobResultTable::jobAt(int index) const {
    return *settings_->getChosen(index);
}

XOptPresBase* JobResultTable::jobOfRow(int row) const {
    if (currentJob_ >= 0)
        return &jobAt(currentJob_);
    // The cell holds a job index only while all jobs are shown; with one job, this column is the
    // first of its extra columns, if it has any.
    const int index = static_cast<int>(cellFloat(matrix_->cellAt(row, modelColumn_)));
    return index >= 0 && index < jobCount() ? &jobAt(index) : nullptr;
}

std::string JobResultTable::allJobsText() const {
    return text(Text::AllModels);
}

std::string JobResultTable::caption() const {
    const bool one = currentJob_ >= 0 && currentJob_ < jobCount();
    return formatText("%s : %s", title_, one ? jobAt(currentJob_).displayName() : allJobsText());
}

int JobResultTable::rowsShown() const {
    int rows = 0;
    // Without jobs the range is 0 to -1 and the sum stays 0. Three jobs of 7000 rows make 21000,
    // cut to 16000.
    for (int n = firstShown(); n <= lastShown(); ++n)
        rows += rowsOf(n);
    return std::min(rows, mostRows);
}

void JobResultTable::rebuild(bool refresh) {
    if (!settings_)
        return;
    // Read before `createMatrix`, while `matrix_` is still the old one.
    const int specials = refresh && matrix_ ? matrix_->specials() : 0;
    // A lone job is shown as itself, even when `showAllModels` has just set -1.
    if (currentJob_ < 0 && jobCount() == 1)
        currentJob_ = 0;
    if (window_)
        window_->setTitleBase(caption());
    // With `modelColumn_` 5, all jobs give 6 columns, and one job with 3 extra columns gives 8.
    const int columns = modelColumn_ + (currentJob_ >= 0 ? extraColumnsOf(currentJob_) : 1);
    // A refresh measures the rows once, with the special lines, when it has added them.
    measureLater_ = refresh;
    createMatrix(rowsShown(), columns);
    measureLater_ = false;
    if (!refresh) {
        // By the object's name, and within it by the first column, which stays as the second key.
        sortIndex_ = nameColumn;
        secondSortIndex_ = 0;
        sortOrder_ = secondSortOrder_ = 0;
        if (!fillsInNameOrder())
            sortByColumn(nameColumn, false);
        return;
    }
    finishRebuild(*this, window_, specials);
    // The sort is left out only when the rows are filled in the very order that the user's sort
    // asks for.
    if (!fillsInNameOrder() || !inNameOrder())
        sortByColumn(sortIndex_, sortOrder_ != 0);
}

bool JobResultTable::inNameOrder() const {
    return sortIndex_ == nameColumn && sortOrder_ == 0 && secondSortIndex_ == 0 && secondSortOrder_ == 0;
}

void JobResultTable::measureRows() {
    if (!measureLater_)
        MatrixTableModel::measureRows();
}

void JobResultTable::showJob(int index) {
    if (index < 0 || index >= jobCount() || index == currentJob_)
        return;
    currentJob_ = index;
    jobChanged();
    rebuild(true);
}

void JobResultTable::showAllModels() {
    if (currentJob_ < 0)
        return;
    currentJob_ = -1;
    jobChanged();
    rebuild(true);
}

void JobResultTable::showObject(std::string_view code) {
    filter_ = code;
    rebuild(true);
}

void JobResultTable::showAllObjects() {
    if (filter_.empty())
        return;
    filter_.clear();
    rebuild(true);
}

void JobResultTable::addModelEntries(VPopupMenu& menu) {
    addModelChoice(
        menu, jobCount(), currentJob_, [this](int n) { return jobAt(n).displayName(); },
        [this](int n) { showJob(n); });
    menu.addItem(Text::AllModels, [this] { showAllModels(); }).enable(jobCount() >= 2 && currentJob_ >= 0);
}

void JobResultTable::addObjectEntries(VPopupMenu& menu) {
    int counted = currentJob_;
    // Counts of 40, 55 and 55 settle on job 1, since a tie keeps the earlier job. While one job is
    // shown the loop does not run. The codes offered come from the counted job alone.
    for (int n = 0; currentJob_ < 0 && n < jobCount(); ++n) {
        if (counted < 0 || objectCountOf(n) > objectCountOf(counted))
            counted = n;
    }
    const int objects = counted >= 0 ? objectCountOf(counted) : 0;
    addObjectChoice(menu, objects, counted >= 0 ? objectCodesOf(counted) : std::vector<std::string>(),
                    mostListedObjects, [this](const std::string& code) { showObject(code); });
    menu.addItem(Text::AllObjects, [this] { showAllObjects(); }).enable(objects >= 2 && !filter_.empty());
}

}  // namespace morvalen

/*
 * Turns the result lists of optimisation jobs into matrix rows, and carries commands on those rows
 * back to the jobs. Filling takes a limited number of rows from each list, orders the lists by
 * name and writes rank, result figures and parameter values. With all jobs shown, the first
 * parameter column holds the job's index instead. Saving chosen rows, activating a row and opening
 * the profit report go the other way: they read the row's code and rank, and find its job through
 * ownerOf.
 */
#include "app/optimise/tables/XParOptMTM.h"

#include <algorithm>
#include <span>

#include "app/dialogs/DialogTexts.h"
#include "app/dialogs/XGetValueDialog.h"
#include "app/dialogs/choosers/GetVpr.h"
#include "app/host/AppContext.h"
#include "app/host/Instruments.h"
#include "app/host/Messages.h"
#include "app/host/TextTools.h"
#include "app/matrices/store/Cells.h"
#include "app/matrices/view/TableKind.h"
#include "app/matrices/window/MatrixMdiView.h"
#include "app/optimise/OptimiseTexts.h"
#include "app/optimise/jobs/XOptPresentation.h"
#include "app/optimise/settings/XParOpt.h"
#include "app/optimise/tables/ChoiceMenus.h"
#include "app/optimise/tables/OptTableTexts.h"
#include "app/optimise/tables/TableRebuild.h"
#include "foundation/ui/desktop/Desktop.h"
#include "foundation/ui/menu/VMenu.h"
#include "foundation/ui/window/VNotifier.h"
#include "platform/Numbers.h"
#include "platform/TextCase.h"

namespace morvalen {
namespace {

constexpr int progressEvery = 30;

}  // namespace

// The base class is initialised first and is given the pointer, so the member initialisers must
// read through this->settings(): the parameter of the same name hides the method and has been
// moved from by then. Both members are set before rebuild, since fill depends on them.
XParOptMTM::XParOptMTM(std::unique_ptr<XParOpt> settings, std::string_view title)
    : JobResultTable(std::move(settings), title, FirstParameter),
      perObject_(std::max(this->settings().numberInTable, 1)),
      mean_(this->settings().mean) {
    rebuild(false);
}

XParOptMTM::XParOptMTM() = default;

XParOptMTM::~XParOptMTM() = default;

XParOpt& XParOptMTM::settings() const {
    return static_cast<XParOpt&>(*settings_);
}

XOptPresentation& XParOptMTM::job(int index) const {
    return static_cast<XOptPresentation&>(jobAt(index));
}

XOptPresentation* XParOptMTM::ownerOf(int row) const {
    return static_cast<XOptPresentation*>(jobOfRow(row));
}

// Counts under the same object filter and the same limit per object that fill applies.
int XParOptMTM::rowsOf(int n) const {
    return filter_.empty() ? job(n).totalRows(perObject_) : job(n).rowCountOf(filter_, perObject_);
}

int XParOptMTM::extraColumnsOf(int n) const {
    return job(n).parameterCount();
}

int XParOptMTM::objectCountOf(int n) const {
    return static_cast<int>(job(n).resultLists().size());
}

std::vector<std::string> XParOptMTM::objectCodesOf(int n) const {
    std::vector<std::string> codes;
    job(n).addObjectCodes(codes, filter_);
    return codes;
}

void XParOptMTM::jobChanged() {
    // Another job has other parameters, whose titles the columns are measured for anew.
    forgetColumnWidths(FirstParameter);
}

// The order of the fixed titles must match the Column enumeration up to FirstParameter: positions
// are counted here, while fill writes its cells by the enumeration's values. A negative
// currentJob_ means that all jobs are shown, and one model column then takes the place of the
// parameters.
void XParOptMTM::setupColumns() {
    const std::pair<TextId, ColumnKind> fixed[] = {
        {Text::RankingTitle, NumberColumn},       {Text::YearlyReturnTitle, NumberColumn},
        {Text::DealsTitle, TextColumn},           {Text::TimeInMarketTitle, NumberColumn},
        {Text::StartTimeTitle, SecondDateColumn}, {Text::StopTimeTitle, ThirdDateColumn},
        {Text::LongPositionTitle, NumberColumn},
    };
    int position = 0;
    for (const auto& [title, kind] : fixed)
        matrix_->setColumnTitle(position++, text(title), kind);
    if (currentJob_ < 0) {
        matrix_->setColumnTitle(position, text(Text::ModelTitle), TextColumn);
        return;
    }
    const XOptPresentation& shown = job(currentJob_);
    const std::vector<OptimisableParameter> names = shown.presentation().getOptParams();
    // The job's parameter count decides the number of columns, as it does in extraColumnsOf. A
    // parameter beyond the end of the name list still gets its column, with an empty title.
    for (int i = 0; i < shown.parameterCount(); ++i) {
        const std::size_t at = static_cast<std::size_t>(i);
        matrix_->setColumnTitle(position++, at < names.size() ? names[at].name : std::string(), NumberColumn);
    }
}

void XParOptMTM::measureColumns() {
    // Has to be asked before the base class measures. The widths are adjusted only when there were
    // none before.
    const bool first = !hasColumnWidths();
    MatrixTableModel::measureColumns();
    if (!first)
        return;
    bool firstText = true;
    for (int position = 0; position < matrix_->columnCount(); ++position) {
        if (matrix_->getColumnKind(position) != TextColumn)
            continue;
        const int width = columnWidth(position);
        // The first text column is narrowed and later ones are widened: a measured width of 90
        // becomes 90 / 3 + 20 = 50 for the first, and 135 for another.
        setColumnWidth(position, firstText ? width / 3 + 20 : static_cast<int>(width * 1.5));
        firstText = false;
    }
}

void XParOptMTM::fill() {
    // The rows that fit, taken in the run's order, then laid out by object name and within a name by rank:
    // the table's first order, which then needs no sort.
    struct Source {
        int job;
        const OptResultList* list;
        int rows;
        // Points into names_ or at the static mean name. Elements of an unordered_map stay in
        // place when it grows, so the pointer survives later lookups.
        const ObjectName* name;
    };
    std::vector<Source> sources;
    int total = 0;
    for (int n = firstShown(); n <= lastShown() && total < mostRows; ++n) {
        for (const OptResultList& list : job(n).resultLists()) {
            // An empty list is skipped before objectName is called, so it costs no name lookup.
            if (list.rows.empty() || (!filter_.empty() && list.code != filter_))
                continue;
            // With perObject_ at 5, a list of 8 rows and room for only 3 more under mostRows, 3
            // rows are taken. The total can therefore never pass mostRows.
            const int rows = std::min({perObject_, static_cast<int>(list.rows.size()), mostRows - total});
            sources.push_back({n, &list, rows, &objectName(list.code)});
            total += rows;
            // A filter shows the first list of its object in each job.
            if (!filter_.empty() || total >= mostRows)
                break;
        }
    }
    // Stability matters: lists with the same folded name keep the order of their jobs. In mean
    // mode all lists share one name and so form a single group.
    std::ranges::stable_sort(sources, {},
                             [](const Source& source) -> const std::string& { return source.name->folded; });

    FillProgress progress(total, progressEvery);
    const auto append = [&](const Source& source, int rank) {
        const OptResultList& list = *source.list;
        const OptResultRow& result = list.rows[static_cast<std::size_t>(rank)];
        progress.step();
        const int row = matrix_->appendRow(source.name->shown, mean_ ? std::string_view() : list.code);
        matrix_->setCell(row, Rank, floatCell(static_cast<float>(rank + 1)));
        matrix_->setCell(row, YearlyReturn, floatCell(result.yearlyReturn));
        // Two counts share one cell: deals in the upper 16 bits, profitable deals in the lower 16.
        // The clamp to 0xFFFF keeps either from spilling into the other. 12 deals with 7
        // profitable are stored as 12 * 65536 + 7 = 786439, which getCellText shows as "7 / 12".
        matrix_->setCell(row, Deals,
                         static_cast<Cell>(std::clamp(result.deals, 0, 0xFFFF)) << 16 |
                             static_cast<Cell>(std::clamp(result.profitableDeals, 0, 0xFFFF)));
        matrix_->setCell(row, TimeInMarket, floatCell(result.timeInMarket));
        // The period goes into row attributes 2 and 3, so no cell is written for StartTime or
        // StopTime.
        matrix_->setRowAttribute(row, 2, timeCell(list.firstDate));
        matrix_->setRowAttribute(row, 3, timeCell(list.lastDate));
        matrix_->setCell(row, LongPosition, floatCell(list.buyAndHold));
        if (currentJob_ >= 0) {
            int position = FirstParameter;
            for (const OptValue& value : job(source.job).rowValues(list, result))
                matrix_->setCell(row, position++, floatCell(static_cast<float>(value.value)));
        } else {
            // The job's index is stored as a number, which getCellText turns into the model's
            // name.
            matrix_->setCell(row, FirstParameter, floatCell(static_cast<float>(source.job)));
        }
    };
    // The lists of one name, as the jobs of all models give, interleave by rank.
    for (std::size_t from = 0; from < sources.size();) {
        // Finds the end of the group that shares a name. Looking at neighbours is enough because
        // the lists are sorted by that same folded name.
        std::size_t to = from + 1;
        while (to < sources.size() && sources[to].name->folded == sources[from].name->folded)
            ++to;
        if (to - from == 1) {
            for (int rank = 0; rank < sources[from].rows; ++rank)
                append(sources[from], rank);
        } else {
            // The longest list sets the number of rounds, and shorter ones drop out as they end.
            // Lists A with 3 rows and B with 1 give A1, B1, A2, A3.
            const int deepest =
                std::ranges::max(std::span(sources).subspan(from, to - from), {}, &Source::rows).rows;
            for (int rank = 0; rank < deepest; ++rank)
                for (std::size_t n = from; n < to; ++n)
                    if (rank < sources[n].rows)
                        append(sources[n], rank);
        }
        from = to;
    }
}

// The returned reference stays valid while further names are added, which fill relies on. The
// folded form is made from the name after it is cut to 31 characters, so names that look the same
// in the table also sort and group as one.
const XParOptMTM::ObjectName& XParOptMTM::objectName(const std::string& code) {
    if (mean_) {
        static const ObjectName mean{text(Text::MeanRow), toLower(text(Text::MeanRow))};
        return mean;
    }
    auto found = names_.find(code);
    if (found == names_.end()) {
        std::string shown = getObjectNameOrCode(code).substr(0, 31);
        std::string folded = toLower(shown);
        found = names_.emplace(code, ObjectName{std::move(shown), std::move(folded)}).first;
    }
    return found->second;
}

std::string XParOptMTM::getCellText(int row, int position) const {
    if (!isTextCell(*this, row, position))
        return MatrixTableModel::getCellText(row, position);
    if (specialLineFlag(row) != 0)
        return {};
    const Cell cell = matrix_->getValue(row, position);
    // The shown position is translated to its storage index before it is compared with the
    // enumeration. An index outside the jobs gives an empty text.
    if (currentJob_ < 0 && matrix_->storageIndex(position) == FirstParameter) {
        const int index = static_cast<int>(cellFloat(cell));
        return index >= 0 && index < jobCount() ? job(index).presentation().name : std::string();
    }
    return formatText("%d / %d", static_cast<int>(cell & 0xFFFF), static_cast<int>(cell >> 16));
}

// The rank in the cell counts from 1, while the jobs take an index from 0. Callers therefore
// subtract 1: rank 3 is element 2 of the object's list.
int XParOptMTM::rankOfRow(int row) const {
    return static_cast<int>(cellFloat(matrix_->cellAt(row, Rank)));
}

void XParOptMTM::setResultsPerObject(int count) {
    // The inner max keeps the upper bound at 1 or more, as std::clamp needs bounds in order. With
    // numberInTable at 20, a count of 50 becomes 20 and a count of 0 becomes 1.
    perObject_ = std::clamp(count, 1, std::max(settings().numberInTable, 1));
    rebuild(true);
}

void XParOptMTM::tellIfFailed(bool written) {
    if (!written)
        showMessage(Text::CannotUpdateDatabase, Text::ErrorCaption);
}

// Works in two passes: the selected rows are first marked in the jobs that own them, then each
// shown job stores its marked rows. A row without an owner is passed over.
void XParOptMTM::saveSelected() {
    const BusyScope busy;
    for (const int row : getSelectedRows()) {
        if (XOptPresentation* owner = ownerOf(row))
            owner->markChosenRow(matrix_->getRowCode(row), rankOfRow(row) - 1);
    }
    bool written = true;
    for (int n = firstShown(); n <= lastShown(); ++n) {
        // The &= operator does not short-circuit, so one job's failure does not keep the next from
        // being stored. The marks are cleared even after a failure, or they would be stored again
        // with the next selection.
        written &= job(n).saveResultsToStore(false);
        job(n).clearChosenRows();
    }
    tellIfFailed(written);
}

// Goes through all jobs, whether shown or not, where saveSelected keeps to those shown.
void XParOptMTM::saveBest() {
    const BusyScope busy;
    bool written = true;
    for (int n = 0; n < jobCount(); ++n)
        written &= job(n).saveResultsToStore(true);
    tellIfFailed(written);
}

void XParOptMTM::deleteFailed() {
    // The store tells of its own failures; an unattended script must not wait at a box here.
    for (int n = firstShown(); n <= lastShown(); ++n)
        static_cast<void>(job(n).deleteFailedFromStore());
}

void XParOptMTM::openProfitReport() {
    const int row = currentRow();
    // Mean rows carry an empty code and so name no object to open. The matrix is tested before it
    // is asked about the row.
    if (mean_ || !matrix_ || !matrix_->isRow(row) || specialLineFlag(row) != 0)
        return;
    if (XOptPresentation* owner = ownerOf(row))
        owner->showProfitReport(matrix_->getRowCode(row), rankOfRow(row) - 1);
}

void XParOptMTM::rowActivated(int row) {
    if (mean_ || !matrix_ || !matrix_->isRow(row) || specialLineFlag(row) != 0)
        return;
    if (XOptPresentation* owner = ownerOf(row))
        owner->applyResult(matrix_->getRowCode(row), rankOfRow(row) - 1);
}

void XParOptMTM::buildContextMenu(VPopupMenu& menu) {
    if (!settings_ || !matrix_)
        return;
    menu.addSeparator();
    addModelEntries(menu);
    if (!mean_)
        addObjectEntries(menu);

    const int most = std::max(settings().numberInTable, 1);
    // Where the counts fit a submenu, each gets an entry except the one in use. Otherwise a dialog
    // asks for a number from 1 to most, and no answer leaves the table as it is.
    if (fitsSubMenu(most)) {
        VPopupMenu& counts = menu.addSubMenu(text(Text::ResultsPerObject));
        for (int count = 1; count <= most; ++count) {
            if (count != perObject_)
                counts.addItem(formatText("%d", count), [this, count] { setResultsPerObject(count); });
        }
    } else {
        menu.addItem(text(Text::ResultsPerObject) + "...",
                     [this, most] {
                         if (const auto count = XGetValueDialog::askLong(
                                 nullptr, text(Text::ResultsPerObject), perObject_, {1, most}))
                             setResultsPerObject(*count);
                     })
            .enable(most >= 2);
    }

    menu.addSeparator();
    menu.addItem(Text::SaveChosen, [this] { saveSelected(); }).enable(hasChosenRow(*this));
    menu.addItem(Text::SaveBest, [this] { saveBest(); });
    if (!mean_ && settings().remNotOptable)
        menu.addItem(Text::DeleteFailed, [this] { deleteFailed(); })
            .enable(settings().countNoResultObjects() > 0);
    if (!mean_)
        menu.addItem(Text::ProfitReport, [this] { openProfitReport(); })
            .enable(settings().typeOfProfit == ProfitMode::Normal && matrix_->isRow(currentRow()));
}

MatrixMdiView* openOptimisationTable(VMdiAppView& frame, std::unique_ptr<XParOpt> settings) {
    // The model comes first because the window is constructed with it and its caption. Only then
    // can the model be told of its window.
    auto model = std::make_shared<XParOptMTM>(std::move(settings), text(Text::OptimisationResults));
    auto* window = new MatrixMdiView(frame, OptimisationTable, model, model->caption());
    window->setHelpId(contextNumber(HelpContext::OptimisationResults));
    model->setWindow(window);
    return window;
}

void registerOptimisationTableKind() {
    TableKind kind = resultTableKind(OptimisationTable);
    kind.confirmClose = [] {
        // True lets the window close. With ConfirmClose at 0 the question is never put, since the
        // right side of the || is not evaluated.
        return appContext().ini().getInt("Opt", "ConfirmClose", 0) == 0 ||
               askYesNo(Text::AreYouSure) == Answer::Yes;
    };
    registerTableKind(std::move(kind));
}

}  // namespace morvalen

/*
 * Turns the signals held by a scan's jobs into matrix rows and leads a row back to the job it came
 * from. While filling, a job number goes into the Comment cell, and into the Model cell too when
 * all jobs are shown, with the signal's place in a row attribute; getCellText makes the texts from
 * these numbers only when a cell is asked for. currentJob_ (-1 for all jobs) and filter_ (empty
 * for all objects) decide what is listed. The alarm and chart commands find a row's job through
 * ownerOf and hand it the row's code.
 */
#include "app/optimise/tables/XMSigMTM.h"

#include <algorithm>

#include "app/charts/alarms/Guard.h"
#include "app/host/AppContext.h"
#include "app/host/Instruments.h"
#include "app/matrices/store/Cells.h"
#include "app/matrices/view/TableKind.h"
#include "app/matrices/window/MatrixMdiView.h"
#include "app/models/presentation/XPresentation.h"
#include "app/models/store/OptStore.h"
#include "app/optimise/OptimiseTexts.h"
#include "app/optimise/jobs/XMSigPresentation.h"
#include "app/optimise/run/OptimiseHost.h"
#include "app/optimise/settings/XMSig.h"
#include "app/optimise/tables/ChoiceMenus.h"
#include "app/optimise/tables/OptTableTexts.h"
#include "app/optimise/tables/TableRebuild.h"
#include "foundation/ui/menu/VMenu.h"
#include "foundation/ui/window/VNotifier.h"

namespace morvalen {
namespace {

constexpr int progressEvery = 30;
/// Fewer signals than these are shown with all models at once.
constexpr int fewSignals = 50;
/// Row attribute 1 holds the row's place among its job's signals, so that its texts need no search.
constexpr int signalAttribute = 1;

}  // namespace

// Starts with all jobs at once when there are at least two and they hold fewer than 50 signals
// together, or when settings().best is set; otherwise with the first job that has a signal. Jobs
// with 20, 10 and 15 signals make 45 and are shown together; 0, 60 and 5 make 65, so job 1 is
// shown alone. If every job is empty, job 0 stays chosen.
XMSigMTM::XMSigMTM(std::unique_ptr<XMSig> settings, std::string_view title)
    : JobResultTable(std::move(settings), title, Model) {
    setLeftAlignText(true);
    int signals = 0;
    for (int n = 0; n < jobCount(); ++n)
        signals += static_cast<int>(job(n).rows().size());
    if (jobCount() >= 2 && (signals < fewSignals || this->settings().best)) {
        currentJob_ = -1;
    } else {
        currentJob_ = 0;
        for (int n = 0; n < jobCount(); ++n) {
            if (!job(n).rows().empty()) {
                currentJob_ = n;
                break;
            }
        }
    }
    // Comes last because fill writes the Model cells by currentJob_, which must be settled by
    // then.
    rebuild(false);
}

XMSigMTM::XMSigMTM() = default;

XMSigMTM::~XMSigMTM() = default;

XMSig& XMSigMTM::settings() const {
    return static_cast<XMSig&>(*settings_);
}

XMSigPresentation& XMSigMTM::job(int index) const {
    return static_cast<XMSigPresentation&>(jobAt(index));
}

XMSigPresentation* XMSigMTM::ownerOf(int row) const {
    return static_cast<XMSigPresentation*>(jobOfRow(row));
}

bool XMSigMTM::isIntraday() const {
    return settings().timeUnit != 0;
}

std::string XMSigMTM::allJobsText() const {
    return text(settings().best ? Text::AllBestModels : Text::AllModels);
}

// With an object chosen, a job counts as one row even if it has no signal for that object. fill
// skips such a job, so the count is then an upper limit.
int XMSigMTM::rowsOf(int n) const {
    return filter_.empty() ? static_cast<int>(job(n).rows().size()) : 1;
}

int XMSigMTM::objectCountOf(int n) const {
    return static_cast<int>(job(n).rows().size());
}

// Leaves out the object that the view is already narrowed to, so the list can be shorter than
// objectCountOf says.
std::vector<std::string> XMSigMTM::objectCodesOf(int n) const {
    std::vector<std::string> codes;
    for (const SignalRow& signal : job(n).rows())
        if (signal.code != filter_)
            codes.push_back(signal.code);
    return codes;
}

void XMSigMTM::setupColumns() {
    const ColumnKind dates = isIntraday() ? TodayTimeColumn : DateColumn;
    const std::pair<TextId, ColumnKind> columns[] = {
        {Text::LastTimeTitle, dates},        {Text::LastPriceTitle, NumberColumn},
        {Text::BuyLevelTitle, NumberColumn}, {Text::SellLevelTitle, NumberColumn},
        {Text::ChangeTitle, NumberColumn},   {Text::SignalTimeTitle, dates},
        {Text::CommentTitle, TextColumn},    {Text::ModelTitle, TextColumn},
    };
    // The entries above stand in the order of Column. The loop stops at the matrix's own column
    // count, so a matrix without the Model column takes just the first seven.
    for (int position = 0; position < matrix_->columnCount(); ++position)
        matrix_->setColumnTitle(position, text(columns[position].first), columns[position].second);
}

void XMSigMTM::fill() {
    const Cell signalTime = timeCell(settings().signalTime());
    FillProgress progress(rowsShown(), progressEvery);
    int written = 0;
    for (int n = firstShown(); n <= lastShown() && written < mostRows; ++n) {
        const XMSigPresentation& shown = job(n);
        const std::vector<SignalRow>& signals = shown.rows();
        int from = 0;
        int to = static_cast<int>(signals.size());
        // An object filter narrows the job's range to one index: found at place 7, the loop runs
        // from 7 up to 8. A negative place means that the job has no signal for the object.
        if (!filter_.empty()) {
            from = shown.indexOfObject(filter_);
            if (from < 0)
                continue;
            to = from + 1;
        }
        // The names of a job's signals are looked up once each, as an object has one signal per job.
        for (int index = from; index < to && written < mostRows; ++index) {
            const SignalRow& signal = signals[static_cast<std::size_t>(index)];
            ++written;
            progress.step();
            // Only the shown name is cut to 31 characters; the row keeps the full code, by which
            // alarms and charts look the object up.
            const int row = matrix_->appendRow(getObjectNameOrCode(signal.code).substr(0, 31), signal.code);
            const float reference = signal.referencePrice;
            const float trigger = signal.triggerPrice;
            matrix_->setCell(row, LastTime, timeCell(signal.referenceTime));
            matrix_->setCell(row, LastPrice, floatCell(reference));
            // One of the two level columns is filled per row. With a last price of 100, a trigger
            // of 103 goes to BuyLevel with a change of 3 percent, and 95 goes to SellLevel with
            // -5. A trigger equal to the last price counts as a sell level.
            matrix_->setCell(row, trigger > reference ? BuyLevel : SellLevel, floatCell(trigger));
            matrix_->setCell(row, Change, floatCell((trigger - reference) * 100 / reference));
            matrix_->setCell(row, SignalTime, signalTime);
            // The cell holds the job's number, not a text; getCellText needs it to find the job,
            // also when the Model column is not filled.
            matrix_->setCell(row, Comment, floatCell(static_cast<float>(n)));
            if (currentJob_ < 0)
                matrix_->setCell(row, Model, floatCell(static_cast<float>(n)));
            matrix_->setRowAttribute(row, signalAttribute, static_cast<Cell>(index));
        }
    }
}

std::string XMSigMTM::getCellText(int row, int position) const {
    if (!isTextCell(*this, row, position))
        return MatrixTableModel::getCellText(row, position);
    if (specialLineFlag(row) != 0)
        return {};
    // Both text columns carry a job number. A value outside the job range gives an empty text
    // instead of an index past the jobs.
    const int index = static_cast<int>(cellFloat(matrix_->getValue(row, position)));
    if (index < 0 || index >= jobCount())
        return {};
    const XMSigPresentation& owner = job(index);
    // The position is translated to its storage column before it is compared, as Column numbers
    // the stored columns.
    if (matrix_->storageIndex(position) == Model)
        return owner.presentation().name;
    return owner.commentTextAt(static_cast<int>(matrix_->getRowAttribute(row, signalAttribute)));
}

// Stops at the first row that has no job or whose alarm is not added; rows handled before it keep
// their alarms, and the levels are saved in either case.
void XMSigMTM::saveSelectedAlarms() {
    const BusyScope busy;
    for (const int row : getSelectedRows()) {
        XMSigPresentation* owner = ownerOf(row);
        if (!owner || !owner->addAlarm(getRowCode(row)))
            break;
    }
    if (Guard* guard = settings().host().guard())
        guard->saveLevels();
}

// Goes through all jobs, whatever model or object the view is narrowed to.
void XMSigMTM::saveAllAlarms() {
    const BusyScope busy;
    for (int n = 0; n < jobCount(); ++n)
        job(n).addAllAlarms();
}

void XMSigMTM::rowActivated(int row) {
    if (!matrix_ || !matrix_->isRow(row) || specialLineFlag(row) != 0)
        return;
    XMSigPresentation* owner = ownerOf(row);
    if (!owner)
        return;
    const std::string code = getRowCode(row);
    XPresentation& presentation = owner->presentation();
    const OptStore store = programOptStore();
    // Without best models the chart gets the first preferred parameter type; a negative one means
    // that no type is passed.
    if (!settings().best) {
        const int first = store.preferredTypes.front();
        settings().host().openChart(presentation, code, first >= 0 ? std::optional(first) : std::nullopt);
        return;
    }
    // The best entry is looked up for the object at the presentation's own period; if there is
    // none, no chart opens.
    if (const auto best = optGetBestParam(store, code, presentation.periodType))
        settings().host().openChart(presentation, code, best->parameterType, true);
}

void XMSigMTM::buildContextMenu(VPopupMenu& menu) {
    if (!settings_ || !matrix_)
        return;
    menu.addSeparator();
    addModelEntries(menu);
    addObjectEntries(menu);

    menu.addSeparator();
    menu.addItem(Text::SaveChosen, [this] { saveSelectedAlarms(); }).enable(hasChosenRow(*this));
    menu.addItem(Text::SaveAll, [this] { saveAllAlarms(); });
}

MatrixMdiView* openSignalTable(VMdiAppView& frame, std::unique_ptr<XMSig> settings) {
    // The model fills itself while it is constructed, before a window exists, so the window is
    // handed to it afterwards.
    auto model = std::make_shared<XMSigMTM>(std::move(settings), text(Text::SignalResults));
    auto* window = new MatrixMdiView(frame, SignalScanTable, model, model->caption());
    window->setHelpId(contextNumber(HelpContext::SignalResults));
    model->setWindow(window);
    return window;
}

void registerSignalTableKind() {
    registerTableKind(resultTableKind(SignalScanTable));
}

}  // namespace morvalen

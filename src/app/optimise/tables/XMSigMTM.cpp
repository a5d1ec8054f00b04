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
/// The object chooser offers lists of at most so many signals; more go to the security chooser.
constexpr int mostListedObjects = 1000;
/// Row attribute 1 holds the row's place among its job's signals, so that its texts need no search.
constexpr int signalAttribute = 1;

}  // namespace

XMSigMTM::XMSigMTM(std::unique_ptr<XMSig> settings, std::string_view title)
    : MatrixTableModel(&appContext().defaultsBlock()), settings_(std::move(settings)), title_(title) {
    setLeftAlignText(true);
    int signals = 0;
    for (int n = 0; n < jobCount(); ++n)
        signals += static_cast<int>(job(n)->rows().size());
    if (jobCount() >= 2 && (signals < fewSignals || settings_->best)) {
        currentJob_ = -1;
    } else {
        currentJob_ = 0;
        for (int n = 0; n < jobCount(); ++n) {
            if (!job(n)->rows().empty()) {
                currentJob_ = n;
                break;
            }
        }
    }
    rebuild(false);
}

XMSigMTM::XMSigMTM() = default;

XMSigMTM::~XMSigMTM() = default;

int XMSigMTM::jobCount() const {
    return settings_ ? settings_->countChosen() : 0;
}

XMSigPresentation* XMSigMTM::job(int index) const {
    return static_cast<XMSigPresentation*>(settings_->getChosen(index));
}

bool XMSigMTM::isIntraday() const {
    return settings_->timeUnit != 0;
}

std::string XMSigMTM::caption() const {
    if (currentJob_ >= 0 && currentJob_ < jobCount()) {
        const XPresentation& shown = job(currentJob_)->presentation();
        return formatText("%s : %s - %s", title_, shown.name, shown.category);
    }
    return formatText("%s : %s", title_, text(settings_->best ? Text::AllBestModels : Text::AllModels));
}

int XMSigMTM::rowsShown() const {
    int rows = 0;
    const int first = currentJob_ >= 0 ? currentJob_ : 0;
    const int last = currentJob_ >= 0 ? currentJob_ : jobCount() - 1;
    for (int n = first; n <= last; ++n)
        rows += filter_.empty() ? static_cast<int>(job(n)->rows().size()) : 1;
    return std::min(rows, mostRows);
}

void XMSigMTM::rebuild(bool refresh) {
    if (!settings_)
        return;
    const int specials = refresh && matrix_ ? matrix_->specials() : 0;
    if (window_)
        window_->setTitleBase(caption());
    createMatrix(rowsShown(), currentJob_ >= 0 ? Model : Model + 1);
    if (!refresh) {
        // By the object's name, and within it by the last time.
        sortIndex_ = nameColumn;
        secondSortIndex_ = LastTime;
        sortByColumn(nameColumn, false);
        return;
    }
    finishRebuild(*this, window_, specials);
    sortByColumn(sortIndex_, sortOrder_ != 0);
}

void XMSigMTM::setupColumns() {
    const ColumnKind dates = isIntraday() ? TodayTimeColumn : DateColumn;
    const std::pair<TextId, ColumnKind> columns[] = {
        {Text::LastTimeTitle, dates},        {Text::LastPriceTitle, NumberColumn},
        {Text::BuyLevelTitle, NumberColumn}, {Text::SellLevelTitle, NumberColumn},
        {Text::ChangeTitle, NumberColumn},   {Text::SignalTimeTitle, dates},
        {Text::CommentTitle, TextColumn},    {Text::ModelTitle, TextColumn},
    };
    for (int position = 0; position < matrix_->columnCount(); ++position)
        matrix_->setColumnTitle(position, text(columns[position].first), columns[position].second);
}

void XMSigMTM::fill() {
    const int first = currentJob_ >= 0 ? currentJob_ : 0;
    const int last = currentJob_ >= 0 ? currentJob_ : jobCount() - 1;
    const Cell signalTime = timeCell(settings_->signalTime());
    FrameHost& frame = appContext().frame();
    const int total = std::max(rowsShown(), 1);
    int written = 0;
    for (int n = first; n <= last && written < mostRows; ++n) {
        const XMSigPresentation& shown = *job(n);
        const std::vector<SignalRow>& signals = shown.rows();
        int from = 0;
        int to = static_cast<int>(signals.size());
        if (!filter_.empty()) {
            from = shown.indexOfObject(filter_);
            if (from < 0)
                continue;
            to = from + 1;
        }
        // The names of a job's signals are looked up once each, as an object has one signal per job.
        for (int index = from; index < to && written < mostRows; ++index) {
            const SignalRow& signal = signals[static_cast<std::size_t>(index)];
            if (++written % progressEvery == 0)
                frame.setProgress(static_cast<float>(written) / static_cast<float>(total));
            const int row = matrix_->appendRow(getObjectNameOrCode(signal.code).substr(0, 31), signal.code);
            const float reference = signal.referencePrice;
            const float trigger = signal.triggerPrice;
            matrix_->setCell(row, LastTime, timeCell(signal.referenceTime));
            matrix_->setCell(row, LastPrice, floatCell(reference));
            matrix_->setCell(row, trigger > reference ? BuyLevel : SellLevel, floatCell(trigger));
            matrix_->setCell(row, Change, floatCell((trigger - reference) * 100 / reference));
            matrix_->setCell(row, SignalTime, signalTime);
            matrix_->setCell(row, Comment, floatCell(static_cast<float>(n)));
            if (currentJob_ < 0)
                matrix_->setCell(row, Model, floatCell(static_cast<float>(n)));
            matrix_->setRowAttribute(row, signalAttribute, static_cast<Cell>(index));
        }
    }
    frame.setProgress(0);
}

std::string XMSigMTM::getCellText(int row, int position) const {
    if (!matrix_ || !matrix_->isRow(row) || !matrix_->isColumn(position) ||
        matrix_->getColumnKind(position) != TextColumn)
        return MatrixTableModel::getCellText(row, position);
    if (specialLineFlag(row) != 0)
        return {};
    const int index = static_cast<int>(cellFloat(matrix_->getValue(row, position)));
    if (index < 0 || index >= jobCount())
        return {};
    const XMSigPresentation& owner = *job(index);
    if (matrix_->storageIndex(position) == Model)
        return owner.presentation().name;
    return owner.commentTextAt(static_cast<int>(matrix_->getRowAttribute(row, signalAttribute)));
}

XMSigPresentation* XMSigMTM::jobOfRow(int row) const {
    if (currentJob_ >= 0)
        return job(currentJob_);
    const int index = static_cast<int>(cellFloat(matrix_->cellAt(row, Model)));
    return index >= 0 && index < jobCount() ? job(index) : nullptr;
}

void XMSigMTM::showJob(int index) {
    if (index < 0 || index >= jobCount() || index == currentJob_)
        return;
    currentJob_ = index;
    rebuild(true);
}

void XMSigMTM::showAllModels() {
    if (currentJob_ < 0)
        return;
    currentJob_ = -1;
    rebuild(true);
}

void XMSigMTM::showObject(std::string_view code) {
    filter_ = code;
    rebuild(true);
}

void XMSigMTM::showAllObjects() {
    if (filter_.empty())
        return;
    filter_.clear();
    rebuild(true);
}

void XMSigMTM::saveSelectedAlarms() {
    const BusyScope busy;
    for (const int row : getSelectedRows()) {
        XMSigPresentation* owner = jobOfRow(row);
        if (!owner || !owner->addAlarm(getRowCode(row)))
            break;
    }
    if (Guard* guard = settings_->host().guard())
        guard->saveLevels();
}

void XMSigMTM::saveAllAlarms() {
    const BusyScope busy;
    for (int n = 0; n < jobCount(); ++n)
        job(n)->addAllAlarms();
}

void XMSigMTM::rowActivated(int row) {
    if (!matrix_ || !matrix_->isRow(row) || specialLineFlag(row) != 0)
        return;
    XMSigPresentation* owner = jobOfRow(row);
    if (!owner)
        return;
    const std::string code = getRowCode(row);
    XPresentation& presentation = owner->presentation();
    const OptStore store = programOptStore();
    if (!settings_->best) {
        const int first = store.preferredTypes.front();
        settings_->host().openChart(presentation, code, first >= 0 ? std::optional(first) : std::nullopt);
        return;
    }
    if (const auto best = optGetBestParam(store, code, presentation.periodType))
        settings_->host().openChart(presentation, code, best->parameterType, true);
}

void XMSigMTM::buildContextMenu(VPopupMenu& menu) {
    if (!settings_ || !matrix_)
        return;
    menu.addSeparator();
    addModelChoice(
        menu, jobCount(), currentJob_, [this](int n) { return job(n)->displayName(); },
        [this](int n) { showJob(n); });
    menu.addItem(Text::AllModels, [this] { showAllModels(); }).enable(jobCount() >= 2 && currentJob_ >= 0);

    // The signals of the shown job, or of the job with the most.
    const XMSigPresentation* counted = currentJob_ >= 0 ? job(currentJob_) : nullptr;
    for (int n = 0; currentJob_ < 0 && n < jobCount(); ++n) {
        if (!counted || job(n)->rows().size() > counted->rows().size())
            counted = job(n);
    }
    const int signals = counted ? static_cast<int>(counted->rows().size()) : 0;
    std::vector<std::string> codes;
    if (counted) {
        for (const SignalRow& signal : counted->rows())
            if (signal.code != filter_)
                codes.push_back(signal.code);
    }
    addObjectChoice(menu, signals, std::move(codes), mostListedObjects,
                    [this](const std::string& code) { showObject(code); });
    menu.addItem(Text::AllObjects, [this] { showAllObjects(); }).enable(signals >= 2 && !filter_.empty());

    menu.addSeparator();
    menu.addItem(Text::SaveChosen, [this] { saveSelectedAlarms(); }).enable(hasChosenRow(*this));
    menu.addItem(Text::SaveAll, [this] { saveAllAlarms(); });
}

MatrixMdiView* openSignalTable(VMdiAppView& frame, std::unique_ptr<XMSig> settings) {
    auto model = std::make_shared<XMSigMTM>(std::move(settings), text(Text::SignalResults));
    auto* window = new MatrixMdiView(frame, SignalScanTable, model, model->caption());
    model->setWindow(window);
    return window;
}

void registerSignalTableKind() {
    registerTableKind({
        .number = SignalScanTable,
        .cornerTitle = text(Text::ObjectItem),
        .followsSelection = false,
        .activateRow = [](MatrixTableView& view, int row) { view.tableModel().rowActivated(row); },
    });
}

}  // namespace morvalen

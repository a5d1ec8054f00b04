/*
 * Lists the best stored result for each object and chosen time scale: parameter type, yearly
 * return and model. It reads the store and runs no model. The constructor and setScales() both
 * reach rebuild(), which makes a matrix for the current list and mask. Type and scale cells hold
 * text ids and model cells hold places in models_; textOf() separates the two by size, and
 * rowActivated() and deleteBestRows() decode them.
 */
#include "app/optimise/tables/XBestMTM.h"

#include "app/dialogs/frame/DocumentFrame.h"
#include "app/host/AppContext.h"
#include "app/host/Instruments.h"
#include "app/host/Messages.h"
#include "app/matrices/store/Cells.h"
#include "app/matrices/view/TableKind.h"
#include "app/matrices/window/MatrixMdiView.h"
#include "app/models/presentation/XPresentation.h"
#include "app/optimise/run/OptimiseHost.h"
#include "app/optimise/tables/ChoiceMenus.h"
#include "app/optimise/tables/OptTableTexts.h"
#include "app/optimise/tables/StoreTables.h"
#include "app/optimise/tables/TableRebuild.h"
#include "foundation/ui/menu/VMenu.h"
#include "foundation/ui/window/VNotifier.h"
#include "platform/TextCase.h"

namespace morvalen {
namespace {

constexpr std::string_view defaultsName = "BESTMTM";
constexpr int progressEvery = 10;
/// Cells of the text columns from here up name a numbered text; below, a model.
constexpr int firstTextId = 1000;
// Parameter types 0 to 2, which the type cells count from Text::TypeOwn.
constexpr int storeTypes = 3;

}  // namespace

XBestMTM::XBestMTM() = default;

// The models are listed first, because the rows refer to them by place. Without models or a usable
// list succeeded_ stays false and no matrix is made.
XBestMTM::XBestMTM(OptimiseHost& host, const Portfolio* list, const ParameterBlock* saved)
    : StoreTable(host, defaultsName) {
    if (!listStoredModels())
        return;
    // A new table starts from the user's last mask, and from 1, the day scale alone, when none is
    // stored.
    scales_ = readMask(saved ? *saved : lastChoices(), "Scales", 1);
    if (saved) {
        savedTitle_ = saved->textOr("Title");
        const auto savedList = savedObjectList(*saved);
        if (!savedList)
            return;
        setPortfolio(*savedList);
    } else if (list) {
        setPortfolio(*list);
    } else {
        return;
    }
    succeeded_ = true;
    rebuild(false);
}

void XBestMTM::rebuild(bool refresh) {
    // Has to be read before createMatrix() replaces the matrix that knows its special lines.
    const int specials = refresh && matrix_ ? matrix_->specials() : 0;
    // Each object gets one row per chosen scale: a mask of 11 has three scales, so 20 objects make
    // 60 rows.
    createMatrix(static_cast<int>(listedEntries(scales_).size()) * (portfolio() ? portfolio()->count() : 0),
                 Model + 1);
    if (refresh)
        finishRebuild(*this, window_, specials);
}

std::string XBestMTM::modelTitle(int index) const {
    if (index < 0 || index >= std::ssize(models_))
        return {};
    const StoredModel& model = models_[static_cast<std::size_t>(index)];
    return equalNoCase(model.category, text(Text::ModelsCategory)) ? model.name : storedModelTitle(model);
}

void XBestMTM::setupColumns() {
    matrix_->setColumnTitle(Type, text(Text::TypeTitle), TextColumn);
    matrix_->setColumnTitle(Scale, text(Text::ScaleTitle), TextColumn);
    matrix_->setColumnTitle(YearlyReturn, text(Text::YearlyReturnTitle), NumberColumn);
    matrix_->setColumnTitle(Model, text(Text::ModelTitle), TextColumn);
}

// Limited to the first measurement, because repeating it would shrink the widths again: a 90
// becomes 50, and a second pass would make it 36.
void XBestMTM::measureColumns() {
    const bool first = !hasColumnWidths();
    MatrixTableModel::measureColumns();
    if (!first)
        return;
    for (const int position : {Type, Scale})
        setColumnWidth(position, columnWidth(position) / 3 + 20);
    setColumnWidth(Model, static_cast<int>(columnWidth(Model) * 1.5));
}

void XBestMTM::fill() {
    if (!portfolio())
        return;
    const std::vector<int> scales = listedEntries(scales_);
    const std::vector<std::string>& codes = portfolio()->items();
    const OptStore store = programOptStore();
    // Counts objects, not rows, so the number of chosen scales does not change the total.
    FillProgress progress(static_cast<int>(codes.size()), progressEvery);
    for (std::size_t object = 0; object < codes.size(); ++object) {
        progress.step();
        const std::string& code = codes[object];
        const std::string name = getObjectNameOrCode(code);
        for (const int scale : scales) {
            const int row = matrix_->appendRow(name, code);
            // Written before the lookup, so that a row without a result still shows its scale.
            matrix_->setCell(row, Scale, floatCell(static_cast<float>(Text::ScaleDay.id + scale)));
            // Chart periods count intraday as 3, so the store's 4 is not used here. Higher bits of
            // the mask are held to 3 as well.
            const auto best = optGetBestParam(store, code, static_cast<ChartPeriod>(std::min(scale, 3)));
            if (!best)
                continue;
            matrix_->setCell(row, Type,
                             floatCell(static_cast<float>(Text::TypeOwn.id + best->parameterType)));
            matrix_->setCell(row, YearlyReturn, floatCell(best->earning));
            const std::string optName = optModelName(store, best->modelNumber).value_or("");
            // The store knows the model by its optName. If no listed model has that name the cell
            // stays undefined, while the type and return are still shown.
            const auto found = std::ranges::find(models_, optName, &StoredModel::optName);
            if (found != models_.end() && !optName.empty())
                matrix_->setCell(row, Model, floatCell(static_cast<float>(found - models_.begin())));
        }
    }
}

// A 7 is the model at index 7, and 1000 or more is a text. This holds only while there are at most
// 1000 models and the texts used have ids of at least 1000.
std::string XBestMTM::textOf(int number) const {
    return number < firstTextId ? modelTitle(number) : StoreTable::textOf(number);
}

void XBestMTM::deleteBestRows() {
    deleteChosenRows(
        [this](const OptStore& store, int row) {
            const int scale = storeTimeScale(codeOf(row, Scale, Text::ScaleDay));
            const std::string code = getRowCode(row);
            bool any = false;
            // The results of all three types are deleted. The compound assignment does not stop at
            // the first success, as a logical or would.
            for (int type = 0; type < storeTypes; ++type)
                any |= QXOptDelBestParamOfParamType(store.handle, code.c_str(), scale, type) != 0;
            return any;
        },
        [this](int row) {
            // The scale stays, because the row still stands for that object and scale and a later
            // deletion reads it.
            for (const int column : {Type, YearlyReturn, Model})
                matrix_->setCellAt(row, column, undefinedCell);
        });
}

void XBestMTM::buildContextMenu(VPopupMenu& menu) {
    if (!matrix_)
        return;
    menu.addSeparator();
    addScalesEntry(menu);
    addDeleteEntry(menu, [this] { deleteBestRows(); });
}

void XBestMTM::saveSettings(ParameterBlock& block) const {
    MatrixTableModel::saveSettings(block);
    saveListAndScales(block);
    block.setText("Title", window_ ? window_->getTitle() : savedTitle_);
}

void XBestMTM::rowActivated(int row) {
    if (!host_ || !matrix_ || !matrix_->isRow(row) || specialLineFlag(row) != 0)
        return;
    const Cell model = matrix_->cellAt(row, Model);
    // A defined model cell implies a defined type, since fill() writes the type first and a
    // deletion clears both. Rows without a model stop here, before codeOf() reads the type.
    const int index = model == undefinedCell ? -1 : static_cast<int>(cellFloat(model));
    if (index < 0 || index >= std::ssize(models_))
        return;
    auto presentation = loadStoredModel(models_[static_cast<std::size_t>(index)]);
    if (!presentation)
        return;
    const int scale = codeOf(row, Scale, Text::ScaleDay);
    const int type = codeOf(row, Type, Text::TypeOwn);
    // The cell already counts intraday as 3, so it is only limited to the range of periods and not
    // converted for the store.
    presentation->periodType = static_cast<ChartPeriod>(std::clamp(scale, 0, 3));
    host_->openChart(*presentation, getRowCode(row), type, true);
}

MatrixMdiView* openBestModelTable(VMdiAppView& frame, OptimiseHost& host, std::string_view title,
                                  const Portfolio* list, const ParameterBlock* saved, bool maximized) {
    const auto model = makeBusy<XBestMTM>(host, list, saved);
    // A title from the saved block takes precedence over the one passed in.
    const std::string caption =
        saved && !model->savedTitle().empty() ? model->savedTitle() : std::string(title);
    return openTableWindow(frame, BestParameterTable, HelpContext::BestModels, model, caption, saved,
                           maximized);
}

void registerBestModelTableKind(OptimiseHost& host) {
    TableKind kind = resultTableKind(BestParameterTable);
    kind.workspaceStem = "BestMatrix";
    // Restoring passes no list, because the constructor reads it from the block. The captured host
    // must outlive the registration.
    kind.restore = [&host](const ParameterBlock& block) {
        return openBestModelTable(documentFrame(), host, "", nullptr, &block);
    };
    registerTableKind(std::move(kind));
}

}  // namespace morvalen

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
#include "foundation/ui/menu/VMenu.h"
#include "foundation/ui/window/VNotifier.h"
#include "platform/TextCase.h"

namespace morvalen {
namespace {

constexpr std::string_view defaultsName = "BESTMTM";
constexpr int progressEvery = 10;
/// Cells of the text columns from here up name a numbered text; below, a model.
constexpr int firstTextId = 1000;
constexpr int storeTypes = 3;

}  // namespace

XBestMTM::XBestMTM() = default;

XBestMTM::XBestMTM(OptimiseHost& host, const Portfolio* list, const ParameterBlock* saved)
    : MatrixTableModel(&appContext().defaultsBlock()), host_(&host) {
    models_ = optListStoredModels(programOptStore(), XPresentationFile::instance());
    const ParameterBlock& defaults = tableDefaults(defaultsName);
    if (models_.empty()) {
        showMessage(Text::NoStoredModels);
        return;
    }
    scales_ = readMask(saved ? *saved : defaults, "Scales", 1);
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
    createMatrix(rowCountWanted(), Model + 1);
}

int XBestMTM::rowCountWanted() const {
    return static_cast<int>(listedEntries(scales_).size()) * (portfolio() ? portfolio()->count() : 0);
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
    FrameHost& frame = appContext().frame();
    for (std::size_t object = 0; object < codes.size(); ++object) {
        if (object % progressEvery == 0)
            frame.setProgress(static_cast<float>(object) / static_cast<float>(codes.size()));
        const std::string& code = codes[object];
        const std::string name = getObjectNameOrCode(code);
        for (const int scale : scales) {
            const int row = matrix_->appendRow(name, code);
            matrix_->setCell(row, Scale, floatCell(static_cast<float>(Text::ScaleDay.id + scale)));
            const auto best = optGetBestParam(store, code, static_cast<ChartPeriod>(std::min(scale, 3)));
            if (!best)
                continue;
            matrix_->setCell(row, Type,
                             floatCell(static_cast<float>(Text::TypeOwn.id + best->parameterType)));
            matrix_->setCell(row, YearlyReturn, floatCell(best->earning));
            const std::string optName = optModelName(store, best->modelNumber).value_or("");
            const auto found = std::ranges::find(models_, optName, &StoredModel::optName);
            if (found != models_.end() && !optName.empty())
                matrix_->setCell(row, Model, floatCell(static_cast<float>(found - models_.begin())));
        }
    }
    frame.setProgress(0);
}

std::string XBestMTM::getCellText(int row, int position) const {
    if (!matrix_ || !matrix_->isRow(row) || !matrix_->isColumn(position) ||
        matrix_->getColumnKind(position) != TextColumn)
        return MatrixTableModel::getCellText(row, position);
    const Cell cell = matrix_->getValue(row, position);
    if (specialLineFlag(row) != 0 || cell == undefinedCell)
        return {};
    const int value = static_cast<int>(cellFloat(cell));
    if (value < firstTextId)
        return modelTitle(value);
    const char* found = findText(value);
    return found ? std::string(found).substr(0, 255) : std::string();
}

void XBestMTM::setScales(int mask) {
    scales_ = mask;
    tableDefaults(defaultsName).setInt("Scales", mask);
    const int specials = matrix_ ? matrix_->specials() : 0;
    createMatrix(rowCountWanted(), Model + 1);
    if (window_)
        window_->createTableView();
    for (const int line : {SumColumn, AverageColumn, SumRow, AverageRow}) {
        if ((specials & line) != 0) {
            bool isRow = false;
            matrix_->addSpecial(line, isRow);
        }
    }
    structureChanged(true, true);
}

void XBestMTM::deleteBestRows() {
    const BusyScope busy;
    const OptStore store = programOptStore();
    std::vector<int> deleted;
    QXOptLock(store.handle);
    for (const int row : getSelectedRows()) {
        const int scale = static_cast<int>(cellFloat(matrix_->cellAt(row, Scale))) - Text::ScaleDay.id;
        const std::string code = getRowCode(row);
        bool any = false;
        for (int type = 0; type < storeTypes; ++type)
            any |= QXOptDelBestParamOfParamType(store.handle, code.c_str(), storeTimeScale(scale), type) != 0;
        if (any)
            deleted.push_back(row);
    }
    // The deletions reach the disk together, or not at all.
    if (QXOptUnlock(store.handle) != 0) {
        for (const int row : deleted) {
            for (const int column : {Type, YearlyReturn, Model})
                matrix_->setCellAt(row, column, undefinedCell);
        }
    }
    structureChanged(false, false);
}

void XBestMTM::buildContextMenu(VPopupMenu& menu) {
    if (!matrix_)
        return;
    menu.addSeparator();
    menu.addItem(text(Text::ScalesItem) + "...", [this] {
        if (const auto mask = askScales(scales_))
            setScales(*mask);
    });
    menu.addItem(Text::DeleteItem, [this] { deleteBestRows(); }).enable(hasChosenRow(*this));
}

void XBestMTM::saveSettings(ParameterBlock& block) const {
    MatrixTableModel::saveSettings(block);
    block.setText(text(Text::PortfolioKeyName), portfolio() ? objectListPath(*portfolio()) : std::string());
    block.setInt("Scales", scales_);
    block.setText("Title", window_ ? window_->getTitle() : savedTitle_);
}

void XBestMTM::rowActivated(int row) {
    if (!host_ || !matrix_ || !matrix_->isRow(row) || specialLineFlag(row) != 0)
        return;
    const Cell model = matrix_->cellAt(row, Model);
    const int index = model == undefinedCell ? -1 : static_cast<int>(cellFloat(model));
    if (index < 0 || index >= std::ssize(models_))
        return;
    auto presentation = loadStoredModel(models_[static_cast<std::size_t>(index)]);
    if (!presentation)
        return;
    const int scale = static_cast<int>(cellFloat(matrix_->cellAt(row, Scale))) - Text::ScaleDay.id;
    const int type = static_cast<int>(cellFloat(matrix_->cellAt(row, Type))) - Text::TypeOwn.id;
    presentation->periodType = static_cast<ChartPeriod>(std::clamp(scale, 0, 3));
    host_->openChart(*presentation, getRowCode(row), type, true);
}

MatrixMdiView* openBestModelTable(VMdiAppView& frame, OptimiseHost& host, std::string_view title,
                                  const Portfolio* list, const ParameterBlock* saved, bool maximized) {
    std::shared_ptr<XBestMTM> model;
    {
        const BusyScope busy;
        model = std::make_shared<XBestMTM>(host, list, saved);
    }
    if (!model->succeeded())
        return nullptr;
    const std::string caption =
        saved && !model->savedTitle().empty() ? model->savedTitle() : std::string(title);
    auto* window =
        new MatrixMdiView(frame, BestParameterTable, model, caption, maximized ? Style::Maximized : 0);
    model->setWindow(window);
    if (saved)
        window->load(*saved);
    return window;
}

void registerBestModelTableKind(OptimiseHost& host) {
    registerTableKind({
        .number = BestParameterTable,
        .cornerTitle = text(Text::ObjectItem),
        .followsSelection = false,
        .workspaceStem = "BestMatrix",
        .activateRow = [](MatrixTableView& view, int row) { view.tableModel().rowActivated(row); },
        .restore = [&host](const ParameterBlock& block) -> MatrixMdiView* {
            return openBestModelTable(documentFrame(), host, "", nullptr, &block);
        },
    });
}

}  // namespace morvalen

/*
 * Lists what the store holds for one model as a row for each object, type and scale, and maps rows
 * back to store keys for deleting and for charts. The constructor settles list, model, scales and
 * types before the first rebuild; later changes of model or types go through rebuild(true).
 * rebuild sizes the parameter arrays, setupColumns fills them from the presentation, and fill
 * reads them, so that order must hold. currentModel_ and presentation_ describe the same model and
 * must change together. Type and Scale cells hold text numbers, which codeOf turns back into
 * codes.
 */
#include "app/optimise/tables/XParOptDBMTM.h"

#include <algorithm>
#include <cmath>

#include "app/dialogs/XGetValueDialog.h"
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

namespace morvalen {
namespace {

constexpr std::string_view defaultsName = "POPTMTM";
constexpr int progressEvery = 10;
/// "Inga", which lists the presentation's own values; the other types are the store's types plus 1.
constexpr int noneType = 0;

// The undefined value must match the column's kind, as integer and decimal columns have their own.
Cell undefinedParameter(bool integer) {
    return integer ? undefinedIntCell : undefinedCell;
}

// Integer parameters lose their decimals towards zero: 12.7 becomes 12 and -3.9 becomes -3.
Cell parameterCell(double value, bool integer) {
    return integer ? intCell(static_cast<std::int32_t>(std::trunc(value)))
                   : floatCell(static_cast<float>(value));
}

}  // namespace

XParOptDBMTM::XParOptDBMTM() = default;

XParOptDBMTM::~XParOptDBMTM() = default;

// Every early return comes before succeeded_ is set, so a missing list, a cancelled question or an
// unknown model leaves a table that is not to be shown.
XParOptDBMTM::XParOptDBMTM(OptimiseHost& host, std::string_view title, const Portfolio* list,
                           const ParameterBlock* saved)
    : StoreTable(host, defaultsName), title_(title) {
    if (!listStoredModels())
        return;
    ParameterBlock& defaults = lastChoices();
    // A saved table takes its scales and types from its own block, a new one from the choices made
    // last. A title in that source replaces the one passed in.
    const ParameterBlock& source = saved ? *saved : defaults;
    scales_ = readMask(source, "Scales", allEntries);
    types_ = readMask(source, "Types", allEntries);
    title_ = source.textOr("Title", title_);

    if (!saved) {
        if (!list)
            return;
        setPortfolio(*list);
        std::vector<std::string> titles;
        for (const StoredModel& model : models_)
            titles.push_back(storedModelTitle(model));
        // The answer is used as an index into models_, so the titles must be in the same order as
        // the models.
        const auto picked = XGetValueDialog::askChoice(nullptr, text(Text::EnterModelTitle), titles);
        if (!picked)
            return;
        currentModel_ = *picked;
        defaults.setText("OptName", models_[static_cast<std::size_t>(currentModel_)].optName);
    } else {
        // A saved table names its model by optName, and the place in models_ is found anew, so the
        // list of models may have changed in between. An empty name is turned away even if a
        // stored model has one.
        const std::string optName = saved->textOr("OptName");
        const auto found = std::ranges::find(models_, optName, &StoredModel::optName);
        if (found == models_.end() || optName.empty())
            return;
        currentModel_ = static_cast<int>(found - models_.begin());
        const auto savedList = savedObjectList(*saved);
        if (!savedList)
            return;
        setPortfolio(*savedList);
    }
    presentation_ = loadStoredModel(models_[static_cast<std::size_t>(currentModel_)]);
    succeeded_ = presentation_ != nullptr && portfolio().has_value();
    // No window is attached yet, and false makes rebuild stop after creating the matrix.
    if (succeeded_)
        rebuild(false);
}

// Also works before a model is chosen: the brackets are then empty.
std::string XParOptDBMTM::caption() const {
    const std::string model = currentModel_ >= 0
                                  ? storedModelTitle(models_[static_cast<std::size_t>(currentModel_)])
                                  : std::string();
    return formatText("%s [%s]", title_, model);
}

void XParOptDBMTM::rebuild(bool refresh) {
    // The number of special lines is read from the old matrix, before createMatrix replaces it.
    const int specials = refresh && matrix_ ? matrix_->specials() : 0;
    const int objects = portfolio() ? portfolio()->count() : 0;
    // Counted in long long before it is capped: 5 scales, 4 types and 1000 objects make 20000
    // rows, of which 16000 are asked for.
    const auto total =
        static_cast<long long>(listedEntries(scales_).size() * listedEntries(types_).size()) * objects;
    if (window_)
        window_->setTitleBase(caption());
    const int count = presentation_ ? presentation_->countOptParams() : 0;
    // Sized here for the current model, as setupColumns writes only within these sizes and fill
    // takes its number of parameter columns from them.
    integers_.assign(static_cast<std::size_t>(count), false);
    currentValues_.assign(static_cast<std::size_t>(count), 0);
    createMatrix(static_cast<int>(std::min<long long>(total, mostRows)), FirstParameter + count);
    if (!refresh)
        return;
    finishRebuild(*this, window_, specials);
}

void XParOptDBMTM::setupColumns() {
    matrix_->setColumnTitle(Type, text(Text::TypeTitle), TextColumn);
    matrix_->setColumnTitle(Scale, text(Text::ScaleTitle), TextColumn);
    // The two date columns get no cells of their own; fill keeps their dates in row attributes 2
    // and 3.
    matrix_->setColumnTitle(StartTime, text(Text::StartTimeTitle), SecondDateColumn);
    matrix_->setColumnTitle(StopTime, text(Text::StopTimeTitle), ThirdDateColumn);
    if (!presentation_)
        return;
    // The flags and values kept here are what fill works with. Without this step the "Inga" rows
    // would show zeros and integer parameters would be written as decimals.
    const std::vector<OptimisableParameter> parameters = presentation_->getOptParams();
    for (std::size_t i = 0; i < parameters.size() && i < integers_.size(); ++i) {
        integers_[i] = parameters[i].isInteger;
        currentValues_[i] = parameters[i].value;
        matrix_->setColumnTitle(FirstParameter + static_cast<int>(i), parameters[i].name,
                                parameters[i].isInteger ? IntegerColumn : NumberColumn);
    }
}

void XParOptDBMTM::measureColumns() {
    // Asked before the base class measures, so that the text columns are shrunk only when no
    // widths existed beforehand.
    const bool first = !hasColumnWidths();
    MatrixTableModel::measureColumns();
    if (first)
        shrinkColumns(TextColumn, 3, 20);
}

// Writes a row for each combination of object, type and scale, also where the store has nothing;
// such a row has undefined values and no dates.
void XParOptDBMTM::fill() {
    const std::vector<int> types = listedEntries(types_);
    const std::vector<int> scales = listedEntries(scales_);
    if (!portfolio() || !presentation_ || types.empty() || scales.empty())
        return;
    const std::vector<std::string>& codes = portfolio()->items();
    const OptStore store = programOptStore();
    // A model that the store has no number for still gets its rows, with undefined values for all
    // types but "Inga".
    const std::optional<int> model = optModelNumber(store, presentation_->getOptName());
    FrameHost& frame = appContext().frame();
    FillProgress progress(static_cast<int>(codes.size()), progressEvery);
    const auto count = static_cast<int>(integers_.size());
    // The limit is tested after each object. With 20 rows per object, 800 objects make exactly
    // 16000, which is not yet above it, so one more is written and the table ends at 16020.
    for (std::size_t object = 0; object < codes.size(); ++object) {
        progress.step();
        frame.processBackgroundEvents();
        const std::string& code = codes[object];
        const std::string name = getObjectNameOrCode(code).substr(0, 31);
        for (const int type : types) {
            for (const int scale : scales) {
                const int row = matrix_->appendRow(name, code);
                // Type and scale are stored as text numbers counted from the first text of their
                // group, so those texts must stay consecutive and in the order of the codes.
                matrix_->setCell(row, Type, floatCell(static_cast<float>(Text::TypeNone.id + type)));
                matrix_->setCell(row, Scale, floatCell(static_cast<float>(Text::ScaleDay.id + scale)));
                // "Inga" needs no lookup: the row repeats the presentation's current values and
                // has no dates, the same for every scale.
                if (type == noneType) {
                    for (int i = 0; i < count; ++i)
                        matrix_->setCell(row, FirstParameter + i,
                                         parameterCell(currentValues_[i], integers_[i]));
                    continue;
                }
                std::optional<StoredParameters> stored;
                // The store counts its types from 0, so listed type 3 is asked for as type 2; the
                // scale is translated too.
                if (model)
                    stored = optGetStoredParams(store, {code, *model, storeTimeScale(scale), type - 1}, count,
                                                false);
                if (stored) {
                    matrix_->setRowAttribute(row, 2, timeCell(stored->startDate));
                    matrix_->setRowAttribute(row, 3, timeCell(stored->stopDate));
                }
                for (int i = 0; i < count; ++i)
                    matrix_->setCell(
                        row, FirstParameter + i,
                        stored ? parameterCell(stored->values[static_cast<std::size_t>(i)], integers_[i])
                               : undefinedParameter(integers_[i]));
            }
        }
        // The object that crosses the limit is written whole; Escape ends a long fill between objects.
        if (matrix_->ordinaryRowCount() > mostRows || frame.userBreakRequested())
            break;
    }
}

// Returns false also for an index out of range and for the model already shown.
bool XParOptDBMTM::showModel(int index) {
    if (index < 0 || index >= std::ssize(models_) || index == currentModel_)
        return false;
    const StoredModel& model = models_[static_cast<std::size_t>(index)];
    // Loaded into a local first, so that a failure leaves the old model, its presentation and the
    // matrix as they were.
    auto presentation = loadStoredModel(model);
    if (!presentation)
        return false;
    presentation_ = std::move(presentation);
    currentModel_ = index;
    lastChoices().setText("OptName", model.optName);
    // The parameter columns belong to the model and are measured anew; the four fixed columns
    // before them keep their widths.
    forgetColumnWidths(FirstParameter);
    rebuild(true);
    return true;
}

// The mask is also kept among the last choices, from which the next new table starts.
void XParOptDBMTM::setTypes(int mask) {
    types_ = mask;
    lastChoices().setInt("Types", mask);
    rebuild(true);
}

// Brings the row to the look that fill gives a combination with nothing stored; name, type and
// scale stay.
void XParOptDBMTM::emptyRow(int row) {
    matrix_->setRowAttribute(row, 2, 0);
    matrix_->setRowAttribute(row, 3, 0);
    for (int i = 0; i < std::ssize(integers_); ++i)
        matrix_->setCellAt(row, FirstParameter + i,
                           undefinedParameter(integers_[static_cast<std::size_t>(i)]));
}

void XParOptDBMTM::deleteStoredRows() {
    const std::optional<int> model =
        presentation_ ? optModelNumber(programOptStore(), presentation_->getOptName()) : std::nullopt;
    // Without a model number there is no key to delete by, so no row is touched.
    if (!model)
        return;
    deleteChosenRows(
        [&](const OptStore& store, int row) {
            // An "Inga" row answers false before the store is reached, so type - 1 never becomes
            // -1 in a key.
            const int type = codeOf(row, Type, Text::TypeNone);
            return type > noneType &&
                   deleteOptimalParameters(
                       store, {getRowCode(row), *model, storeTimeScale(codeOf(row, Scale, Text::ScaleDay)),
                               type - 1});
        },
        [this](int row) { emptyRow(row); });
}

void XParOptDBMTM::buildContextMenu(VPopupMenu& menu) {
    if (!matrix_)
        return;
    menu.addSeparator();
    addModelChoice(
        menu, static_cast<int>(models_.size()), currentModel_,
        [this](int n) { return storedModelTitle(models_[static_cast<std::size_t>(n)]); },
        [this](int n) { showModel(n); });
    addScalesEntry(menu);
    // Leaving the question without an answer keeps the types and spares a rebuild.
    menu.addItem(text(Text::TypesItem) + "...", [this] {
        if (const auto mask = askTypes(types_))
            setTypes(*mask);
    });
    addDeleteEntry(menu, [this] { deleteStoredRows(); });
}

// Types, OptName and Title are the keys that the constructor reads back. Without OptName the block
// cannot be restored, since an empty name is refused there, and the name must equal the optName of
// a stored model.
void XParOptDBMTM::saveSettings(ParameterBlock& block) const {
    MatrixTableModel::saveSettings(block);
    saveListAndScales(block);
    block.setInt("Types", types_);
    if (presentation_)
        block.setText("OptName", presentation_->getOptName());
    block.setText("Title", title_);
}

void XParOptDBMTM::rowActivated(int row) {
    if (!presentation_ || !host_ || !matrix_ || !matrix_->isRow(row) || specialLineFlag(row) != 0)
        return;
    const int type = codeOf(row, Type, Text::TypeNone);
    const int scale = codeOf(row, Scale, Text::ScaleDay);
    // The scale is held within 0 to 3, so a scale code of 5 opens the chart with period 3. The
    // change is made in the table's own presentation and stays there after the chart is opened.
    presentation_->periodType = static_cast<ChartPeriod>(std::clamp(scale, 0, 3));
    // "Inga" applies no stored parameters.
    host_->openChart(*presentation_, getRowCode(row),
                     type > noneType ? std::optional(type - 1) : std::nullopt);
}

MatrixMdiView* openOptimalParameterTable(VMdiAppView& frame, OptimiseHost& host, std::string_view title,
                                         const Portfolio* list, const ParameterBlock* saved, bool maximized) {
    // The caption is asked for even when the constructor gave up early, which is why caption must
    // cope with having no model.
    const auto model = makeBusy<XParOptDBMTM>(host, title, list, saved);
    return openTableWindow(frame, OptimalParameterTable, HelpContext::StoredParameters, model,
                           model->caption(), saved, maximized);
}

void registerOptimalParameterTableKind(OptimiseHost& host) {
    TableKind kind = resultTableKind(OptimalParameterTable);
    kind.workspaceStem = "POptDBMatrix";
    // The title is empty and the list null because the saved block supplies both. The host is
    // captured by reference and must live as long as the registered kind can be used.
    kind.restore = [&host](const ParameterBlock& block) {
        return openOptimalParameterTable(documentFrame(), host, "", nullptr, &block);
    };
    registerTableKind(std::move(kind));
}

}  // namespace morvalen

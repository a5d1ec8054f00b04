/*
 * Computes a table with one row for each listed object, showing the last model-sheet values of the
 * object's best stored model. The constructor groups the objects by model, loads the
 * presentations, settles the shared columns and then creates the matrix. fill() needs those
 * columns and presentations, which is why the presentations are released only afterwards. The
 * model cell holds a place in models_ and a row attribute holds the parameter type; rowActivated()
 * decodes both to open the chart. The order of models_ must therefore stay fixed while the matrix
 * exists.
 */
#include "app/optimise/tables/XBestCollMTM.h"

#include <algorithm>

#include "app/dialogs/frame/DocumentFrame.h"
#include "app/host/AppContext.h"
#include "app/host/Instruments.h"
#include "app/indicators/operators/OperatorBag.h"
#include "app/indicators/operators/Specification.h"
#include "app/matrices/store/Cells.h"
#include "app/matrices/view/TableKind.h"
#include "app/matrices/window/MatrixMdiView.h"
#include "app/models/functions/FunctionOperations.h"
#include "app/models/library/XPresentationFile.h"
#include "app/models/presentation/XPresentation.h"
#include "app/models/store/OptApply.h"
#include "app/optimise/run/OptimiseHost.h"
#include "app/optimise/tables/OptTableTexts.h"
#include "app/optimise/tables/StoreTables.h"
#include "app/optimise/tables/TableRebuild.h"
#include "foundation/ui/window/VNotifier.h"
#include "platform/TextCase.h"

namespace morvalen {
namespace {

/// The "Modell" cell is the model's place plus this, which keeps it apart from the yes and no of other text
/// cells.
constexpr int firstModel = 10;
// The row attribute for the date of the values. fillModel() writes no cell in the time column,
// which is of the attribute date kind.
constexpr int rowDateAttribute = 1;
/// Holds the stored parameter type as the day of a date in January 1990.
constexpr int typeAttribute = 2;

// Yes and no columns are text columns, because getCellText() turns their 1 and 0 into words.
ColumnKind kindOf(SheetColumn::Type type) {
    switch (type) {
    case SheetColumn::Type::Integer: return IntegerColumn;
    case SheetColumn::Type::Boolean: return TextColumn;
    case SheetColumn::Type::Real: break;
    }
    return NumberColumn;
}

// Integer columns have an undefined value of their own. The others, yes and no included, use
// undefinedCell, which getCellText() tests for.
Cell emptyCell(SheetColumn::Type type) {
    return type == SheetColumn::Type::Integer ? undefinedIntCell : undefinedCell;
}

/// A yes or no as 1 or 0.
Cell tableCell(Cell sheetCell, SheetColumn::Type type) {
    // The sheet marks a yes with the id of the true text, and anything else becomes 0. Both
    // results stay below firstModel, so they cannot be taken for a model.
    if (type != SheetColumn::Type::Boolean)
        return sheetCell;
    return floatCell(sheetCell == floatCell(static_cast<float>(Text::TrueText.id)) ? 1.0F : 0.0F);
}

// Both 3 and 4 give intraday, so this works with the table's numbering and with the store's. The
// values 0 to 2 are cast directly.
ChartPeriod periodOfScale(int scale) {
    return scale >= 3 ? ChartPeriod::Intraday : static_cast<ChartPeriod>(scale);
}

}  // namespace

XBestCollMTM::XBestCollMTM() = default;

XBestCollMTM::~XBestCollMTM() = default;

// Each early return leaves succeeded_ false, and openTableWindow() then makes no window. When a
// saved block is given, its list replaces the `list` argument, and its scale, if present, replaces
// `scale`.
XBestCollMTM::XBestCollMTM(OptimiseHost& host, const Portfolio* list, int scale, const ParameterBlock* saved)
    : MatrixTableModel(&appContext().defaultsBlock()), host_(&host), scale_(scale) {
    std::optional<Portfolio> savedList;
    if (saved) {
        savedTitle_ = saved->textOr("Title");
        savedList = savedObjectList(*saved);
        if (!savedList)
            return;
        // From here `list` points into a local of this constructor. It must not be kept, so
        // saveSettings() relies on the path copied into listPath_.
        list = &*savedList;
        scale_ = saved->intOr("Scale", scale_);
    }
    if (!list)
        return;
    // An intraday 3 becomes the store's 4, and a 4 read back from a saved block stays 4.
    scale_ = scale_ == 3 ? optIntradayScale : scale_;
    listPath_ = objectListPath(*list);

    const BestModelGroups groups =
        optGroupByBestModel(programOptStore(), periodOfScale(scale_), list->items());
    // The presentations, groups.modelNames and groups.objectLists are parallel: place n means the
    // same model in all three.
    std::vector<std::unique_ptr<XPresentation>> presentations =
        XPresentationFile::instance().loadBestCollection(groups.modelNames);
    unmodelled_ = groups.withoutModel;
    for (std::size_t n = 0; n < groups.modelNames.size(); ++n) {
        auto& presentation = presentations[n];
        // When a presentation could not be loaded, its objects join those without a model, so they
        // still get a row, though without values.
        if (!presentation) {
            unmodelled_.insert(unmodelled_.end(), groups.objectLists[n].begin(), groups.objectLists[n].end());
            continue;
        }
        // Set before chooseColumns() and fillModel() create their specifications from the
        // presentation.
        presentation->periodType = periodOfScale(scale_);
        // The braces evaluate from left to right, so the name and category are read before the
        // pointer is moved away. Putting the moved presentation first would dereference null.
        models_.push_back(
            {presentation->name, presentation->category, std::move(presentation), groups.objectLists[n], {}});
    }
    // The columns must be settled first, because timeColumn() is their count. With three shared
    // columns the matrix gets five: 0 to 2 for values, 3 for the date and 4 for the model.
    chooseColumns();
    succeeded_ = true;
    createMatrix(list->count(), timeColumn() + 2);
    // A restored table skips this default order by name; openTableWindow() loads the saved block
    // into its window later.
    if (!saved) {
        sortIndex_ = nameColumn;
        secondSortIndex_ = 0;
        sortByColumn(nameColumn, false);
    }
    // The presentations served the computation only.
    for (Model& model : models_)
        model.presentation.reset();
    appContext().frame().setProgress(0);
}

// Works in two passes, because the places can be mapped only when the shared columns are final. If
// the first model's sheet has A, B, C and the second's has C, A, then columns_ becomes A, C, and
// columnOf is 0, 2 for the first model and 1, 0 for the second. The kinds must match as well as
// the titles.
void XBestCollMTM::chooseColumns() {
    bool first = true;
    for (Model& model : models_) {
        const auto own = sheetColumnsOf(model.presentation->createModelSpec());
        // A model without a readable sheet counts as having no columns, which leaves the table
        // with none to share.
        const std::vector<SheetColumn> sheet = own.value_or(std::vector<SheetColumn>());
        if (first) {
            // The flag is needed because an empty columns_ may also be the result of the
            // comparison. Testing for emptiness would refill it from the next model.
            columns_ = sheet;
            first = false;
        } else {
            // Only the columns that every model has, by name and kind, in the first model's order.
            std::erase_if(columns_, [&](const SheetColumn& column) {
                return std::ranges::none_of(sheet, [&](const SheetColumn& other) {
                    return equalNoCase(other.title, column.title) && other.type == column.type;
                });
            });
        }
    }
    for (Model& model : models_) {
        const auto own = sheetColumnsOf(model.presentation->createModelSpec());
        for (const SheetColumn& column : columns_) {
            int found = -1;
            // The first match wins when a sheet repeats a title and kind. Testing `own` in the
            // condition keeps an empty optional from being dereferenced.
            for (int k = 0; own && k < std::ssize(*own); ++k) {
                const SheetColumn& other = (*own)[static_cast<std::size_t>(k)];
                if (equalNoCase(other.title, column.title) && other.type == column.type) {
                    found = k;
                    break;
                }
            }
            // One entry is added per column even when nothing matched, so that columnOf has the
            // length of columns_ and fillModel() can index both with k.
            model.columnOf.push_back(found);
        }
    }
}

// Undoes the store's numbering: 4 becomes 3, and 0 to 2 stay as they are.
int XBestCollMTM::presentationScale() const {
    return std::min(scale_, 3);
}

// A model of the standard models category is shown by its name alone. An index outside models_
// gives an empty title.
std::string XBestCollMTM::modelTitle(int index) const {
    if (index < 0 || index >= std::ssize(models_))
        return {};
    const Model& model = models_[static_cast<std::size_t>(index)];
    if (equalNoCase(model.category, text(Text::ModelsCategory)))
        return model.name;
    return formatText("%s - %s", model.name, model.category).substr(0, 199);
}

void XBestCollMTM::setupColumns() {
    for (int k = 0; k < timeColumn(); ++k) {
        const SheetColumn& column = columns_[static_cast<std::size_t>(k)];
        matrix_->setColumnTitle(k, column.title, kindOf(column.type));
    }
    matrix_->setColumnTitle(timeColumn(), text(Text::TimeTitle), AttributeDateColumn);
    matrix_->setColumnTitle(timeColumn() + 1, text(Text::ModelTitle), TextColumn);
}

// Only the first measurement is adjusted, so widths that already exist are kept. The question must
// come before the base call, which sets the widths. A measured 90 becomes 50 for a yes or no
// column and 135 for the model.
void XBestCollMTM::measureColumns() {
    const bool first = !hasColumnWidths();
    MatrixTableModel::measureColumns();
    if (!first)
        return;
    for (int position = 0; position < matrix_->columnCount(); ++position) {
        if (matrix_->getColumnKind(position) != TextColumn)
            continue;
        const int width = columnWidth(position);
        // Position is the place on display, so it is translated to the storage place before it is
        // compared with the model column.
        const bool isModel = matrix_->storageIndex(position) == timeColumn() + 1;
        setColumnWidth(position, isModel ? static_cast<int>(width * 1.5) : width / 3 + 20);
    }
}

// Rows are appended model by model, followed by the objects without a model. An interruption keeps
// the rows made so far and leaves out all the rest.
void XBestCollMTM::fill() {
    FrameHost& frame = appContext().frame();
    interrupted_ = false;
    // Progress counts only objects with a model. If there are none, objectDone is never called and
    // nothing is divided by zero.
    std::size_t modelled = 0;
    for (const Model& model : models_)
        modelled += model.codes.size();
    std::size_t done = 0;
    const auto objectDone = [&] {
        frame.setProgress(static_cast<float>(++done) / static_cast<float>(modelled));
    };
    for (std::size_t n = 0; n < models_.size() && !interrupted_; ++n)
        fillModel(n, models_[n], objectDone);
    if (!interrupted_) {
        for (const std::string& code : unmodelled_) {
            const int row = matrix_->appendRow(getObjectNameOrCode(code).substr(0, 31), code);
            for (int k = 0; k < timeColumn(); ++k)
                matrix_->setCellAt(row, k, emptyCell(columns_[static_cast<std::size_t>(k)].type));
        }
    }
    frame.setProgress(0);
}

// The specification and its function are prepared once for the model, and each object then works
// on its own copy.
void XBestCollMTM::fillModel(std::size_t index, const Model& model, const std::function<void()>& objectDone) {
    FrameHost& frame = appContext().frame();
    const OptStore store = programOptStore();
    // The third model, at index 2, is written as 12.
    const int modelCell = static_cast<int>(index) + firstModel;
    ParameterBlock working = model.presentation->createModelSpec();
    int handle = -1;
    // Without shared columns there is nothing to compute, so no function is bound and the rows get
    // just their name and model.
    const bool bound = !columns_.empty() && bindModelFunction(working, handle) == FunctionBinding::Bound;
    // Not read again, but it lives until the method returns and so spans the computation of all
    // the rows.
    const std::optional<FunctionUse> function =
        bound ? std::optional<FunctionUse>(std::in_place, handle) : std::nullopt;
    OperatorBag& operators = host_->operatorBag();
    const auto fillRow = [&](const std::string& code) {
        // The row, its model and its undefined values are written before anything can fail. An
        // object without usable parameters therefore still appears.
        const int row = matrix_->appendRow(getObjectNameOrCode(code).substr(0, 31), code);
        matrix_->setCellAt(row, timeColumn() + 1, floatCell(static_cast<float>(modelCell)));
        for (int k = 0; k < timeColumn(); ++k)
            matrix_->setCellAt(row, k, emptyCell(columns_[static_cast<std::size_t>(k)].type));
        if (!bound)
            return;
        // A fresh copy for each object keeps the parameters of one from reaching the next.
        ParameterBlock item = working;
        item.setTextByTag(specTag::itemCode, code);
        // The two calls number the scale differently: the lookup takes a chart period, while
        // applying the parameters takes the store's number, 4 for intraday.
        const auto best = optGetBestParam(store, code, periodOfScale(scale_));
        if (!best || optApplyStoredParams(store, code, scale_, best->parameterType, item, false).status !=
                         OptStatus::Applied)
            return;
        // Read again after the parameters are applied, so its length is not taken from
        // chooseColumns(), and the places in columnOf are checked against it.
        const auto sheet = sheetColumnsOf(item);
        std::vector<OperatorRef> made;
        Time lastDate;
        for (int k = 0; k < timeColumn(); ++k) {
            const int own = model.columnOf[static_cast<std::size_t>(k)];
            // A column that the sheet does not describe stays undefined.
            if (!sheet || own < 0 || own >= std::ssize(*sheet))
                continue;
            const SheetColumn& column = (*sheet)[static_cast<std::size_t>(own)];
            OperatorRef source = operators.create(column.operatorSpec);
            if (!source)
                continue;
            // Only the first operator created for the row may give the date; later columns do not
            // change it.
            if (made.empty() && !source->timeAxis().isEmpty())
                lastDate = source->timeAxis()[source->timeAxis().lastIndex()];
            matrix_->setCellAt(row, k, tableCell(lastSheetValue(*source, column), column.type));
            made.push_back(std::move(source));
        }
        // A row for which no operator could be made gets no attributes, and rowActivated() then
        // ignores it.
        if (!made.empty()) {
            matrix_->setRowAttribute(row, rowDateAttribute, timeCell(lastDate));
            // Days start at 1, so type 0 is stored as 1 January and type 2 as 3 January.
            // rowActivated() subtracts the 1 again.
            matrix_->setRowAttribute(row, typeAttribute,
                                     timeCell(Time::date(1990, 1, best->parameterType + 1)));
        }
        // The row's references are dropped first, so that it holds no operator when the bag is
        // purged.
        made.clear();
        operators.purge();
    };
    for (const std::string& code : model.codes) {
        // Escape, or Ctrl with C, ends the computation between objects.
        frame.processBackgroundEvents();
        if (frame.userBreakRequested()) {
            interrupted_ = true;
            return;
        }
        fillRow(code);
        objectDone();
    }
}

// In a text column 0 and 1 are no and yes, and 12 is the model at index 2. Special lines and
// undefined cells stay blank.
std::string XBestCollMTM::getCellText(int row, int position) const {
    if (!isTextCell(*this, row, position))
        return MatrixTableModel::getCellText(row, position);
    const Cell cell = matrix_->getValue(row, position);
    if (specialLineFlag(row) != 0 || cell == undefinedCell)
        return {};
    const int value = static_cast<int>(cellFloat(cell));
    if (value < firstModel)
        return text(value != 0 ? Text::TrueText : Text::FalseText);
    return modelTitle(value - firstModel);
}

void XBestCollMTM::saveSettings(ParameterBlock& block) const {
    MatrixTableModel::saveSettings(block);
    block.setText(text(Text::PortfolioKeyName), listPath_);
    const std::string title = window_ ? window_->getTitle() : savedTitle_;
    // The interruption mark is cut off, since a restored table is computed anew and gets the mark
    // only if it is interrupted itself. A title without the mark is kept whole.
    block.setText("Title", title.substr(0, title.find(interruptedMark)));
    block.setInt("Scale", scale_);
}

void XBestCollMTM::rowActivated(int row) {
    if (!host_ || !matrix_ || !matrix_->isRow(row) || specialLineFlag(row) != 0)
        return;
    const Cell model = matrix_->cellAt(row, timeColumn() + 1);
    const Time typeDate = cellTime(matrix_->getRowAttribute(row, typeAttribute));
    // An attribute of 0 is rejected separately from an invalid date, because it holds no stored
    // type.
    if (model == undefinedCell || !typeDate.isValid() || matrix_->getRowAttribute(row, typeAttribute) == 0)
        return;
    const int index = static_cast<int>(cellFloat(model)) - firstModel;
    if (index < 0 || index >= std::ssize(models_))
        return;
    const Model& chosen = models_[static_cast<std::size_t>(index)];
    // Loaded again, because the constructor released its presentations after the computation.
    auto presentation = XPresentationFile::instance().loadPresentation(chosen.category, chosen.name);
    if (!presentation)
        return;
    presentation->periodType = static_cast<ChartPeriod>(presentationScale());
    host_->openChart(*presentation, getRowCode(row), typeDate.getDay() - 1, true);
}

MatrixMdiView* openBestCollectionTable(VMdiAppView& frame, OptimiseHost& host, std::string_view title,
                                       const Portfolio* list, int scale, const ParameterBlock* saved,
                                       bool maximized) {
    // The whole computation is finished before the window exists, so the caption can already tell
    // whether it was interrupted.
    const auto model = makeBusy<XBestCollMTM>(host, list, scale, saved);
    const std::string caption =
        saved && !model->savedTitle().empty() ? model->savedTitle() : std::string(title);
    return openTableWindow(frame, BestCollectionTable, HelpContext::BestModelSheet, model,
                           markInterrupted(caption, model->wasInterrupted()), saved, maximized);
}

void registerBestCollectionTableKind(OptimiseHost& host) {
    TableKind kind = resultTableKind(BestCollectionTable);
    kind.objectListItems = true;
    kind.workspaceStem = "BestCollMatrix";
    // The host is captured by reference and must outlive the registered kind. The list comes from
    // the block, and the 0 is only the scale used when the block has none.
    kind.restore = [&host](const ParameterBlock& block) {
        return openBestCollectionTable(documentFrame(), host, "", nullptr, 0, &block);
    };
    registerTableKind(std::move(kind));
}

}  // namespace morvalen

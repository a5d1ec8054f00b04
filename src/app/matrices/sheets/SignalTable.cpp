/*
 * Runs a model specification once for each item of an object list and keeps the last value of its
 * active sheet vectors as matrix cells. `run` does the work: it reads the columns, binds the
 * model's function, then makes the operators item by item from a private copy of the specification
 * and fills `rows_`. The constructor and `rerun` then size the matrix from `shownRows`, which
 * `fill` uses again, so both see the same rows. The columns are laid out as the vectors, the date
 * and, when the model has optimised parameters, their kind; `setupColumns`, `fill` and the column
 * counts must agree on that order.
 */
#include "app/matrices/sheets/SignalTable.h"

#include <algorithm>

#include "app/host/AppContext.h"
#include "app/host/Instruments.h"
#include "app/host/Messages.h"
#include "app/host/settings/ProgramIni.h"
#include "app/indicators/operators/OperatorBag.h"
#include "app/indicators/operators/Specification.h"
#include "app/matrices/MatrixTexts.h"
#include "app/models/functions/FunctionOperations.h"
#include "app/models/store/OptApply.h"
#include "platform/Numbers.h"
#include "platform/TextCase.h"

namespace morvalen {

namespace {

/// The period of the specification's "DateType", as the store counts it.
int timeScaleOf(const ParameterBlock& spec) {
    std::string type;
    // A return other than 0 means that the tag gave no text, which counts as scale 0, like an
    // unknown type.
    if (spec.getStringByTag(specTag::dateType, type) != 0 || type.empty())
        return 0;
    // Only the first letter counts, in either case: "Month" and "m" both give 2.
    switch (toLower(type.front())) {
    case 'i': return optIntradayScale;
    case 'm': return 2;
    case 'w': return 1;
    default: return 0;
    }
}

// A truth column has no undefined cell of its own: a missing value shows as the id of the false
// text.
Cell undefinedOf(SheetColumn::Type type) {
    switch (type) {
    case SheetColumn::Type::Boolean: return floatCell(static_cast<float>(Text::FalseCell.id));
    case SheetColumn::Type::Integer: return undefinedIntCell;
    case SheetColumn::Type::Real: break;
    }
    return undefinedCell;
}

// Because a missing truth value is stored as false, a Boolean column never causes a row to be left
// out by `shownRows`.
bool isDefinedCell(Cell cell, SheetColumn::Type type) {
    switch (type) {
    case SheetColumn::Type::Boolean: return true;
    case SheetColumn::Type::Integer: return cell != undefinedIntCell;
    case SheetColumn::Type::Real: break;
    }
    return cell != undefinedCell;
}

}  // namespace

// An output that is missing or empty leaves the switch and gives the undefined cell of the
// column's type.
Cell lastSheetValue(const Operator& source, const SheetColumn& column) {
    switch (column.type) {
    case SheetColumn::Type::Boolean: {
        const BoolVec* output = source.boolOutput(column.output);
        if (!output || output->isEmpty())
            break;
        return floatCell(
            static_cast<float>((*output)[output->lastIndex()] != 0 ? Text::TrueCell.id : Text::FalseCell.id));
    }
    case SheetColumn::Type::Integer: {
        const LongVec* output = source.longOutput(column.output);
        if (!output || output->isEmpty())
            break;
        const std::int32_t value = (*output)[output->lastIndex()];
        // The vector's undefined integer is turned into the cell's own, the one `isDefinedCell`
        // compares with.
        return isUndefined(value) ? undefinedIntCell : intCell(value);
    }
    case SheetColumn::Type::Real: {
        const FloatVec* output = source.floatOutput(column.output);
        if (!output || output->isEmpty())
            break;
        return floatCell((*output)[output->lastIndex()]);
    }
    }
    return undefinedOf(column.type);
}

std::optional<std::vector<SheetColumn>> sheetColumnsOf(const ParameterBlock& spec) {
    const ParameterBlock* sheet = spec.block("modelSheetSpec");
    if (!sheet)
        return std::nullopt;
    // The count comes from a file: a sheet names no more vectors than it holds blocks.
    const int count = std::clamp(sheet->intOr("vectorCount", 0), 0, sheet->count());
    std::vector<SheetColumn> columns;
    for (int number = 1; number <= count; ++number) {
        // The blocks are numbered from 1 and a gap voids the whole sheet, while an inactive vector
        // is only skipped. With a count of 3, a missing #2 gives nothing, but a #2 with "Active" 0
        // gives two columns, from #1 and #3.
        const ParameterBlock* vector = sheet->block(formatText("SheetVecSpec#%d", number));
        if (!vector)
            return std::nullopt;
        const ParameterBlock* operatorSpec = vector->block("OprSpec");
        if (!operatorSpec || (vector->contains("Active") && vector->floatOr("Active", 1) == 0))
            continue;
        columns.push_back({*operatorSpec, SheetColumn::Type::Real, false, vector->textOr("vecName"),
                           vector->textOr("vecMatrixName")});
        // The reference holds only until the next `push_back`, which may move the columns.
        SheetColumn& column = columns.back();
        if (vector->contains("VType")) {
            const int type = vector->intOr("VType", 0);
            column.type = type == 1   ? SheetColumn::Type::Integer
                          : type == 2 ? SheetColumn::Type::Boolean
                                      : SheetColumn::Type::Real;
        } else {
            // A vector of a model sheet says its type as an input does.
            const std::optional<VectorType> type = readVectorType(*vector);
            // When the block doesn't tell the type, the column starts as Real and `settleType`
            // decides it from the first operator that can say.
            column.typeFromOutput = !type;
            if (type == VectorType::Bool)
                column.type = SheetColumn::Type::Boolean;
        }
    }
    if (columns.empty())
        return std::nullopt;
    return columns;
}

// Marking twice adds nothing: "Trend" becomes "Trend [-]" and stays so, and a completed run turns
// it back into "Trend".
std::string markInterrupted(std::string_view title, bool interrupted) {
    std::string result(title);
    const bool marked = result.ends_with(interruptedMark);
    if (interrupted && !marked)
        result += interruptedMark;
    else if (!interrupted && marked)
        result.erase(result.size() - interruptedMark.size());
    return result;
}

SignalMTM::SignalMTM() = default;

SignalMTM::SignalMTM(OperatorBag& operators, const Portfolio& list, const ParameterBlock& spec,
                     const ParameterBlock* settings, ParameterBlock* defaults)
    : MatrixTableModel(defaults), operators_(&operators), spec_(spec) {
    // These two flags and the title must be set before `run`, which reads the flags to choose the
    // parameters and puts the mark on the title.
    hasOptimisation_ = optGetSpecModel(programOptStore(), spec_).has_value();
    useOptimised_ = hasOptimisation_;
    // A saved choice wins over the default, which is to use optimised parameters when there are
    // any.
    if (settings && settings->contains("UseOpt"))
        useOptimised_ = settings->intOr("UseOpt") != 0;
    windowTitle_ = spec_.textOr("title");
    succeeded_ = run(list, spec_);
    if (succeeded_) {
        // One column is added for the date and one more for the kind of parameters: three vectors
        // give 4 columns, or 5 with optimisation.
        const int columns = static_cast<int>(columns_.size()) + (hasOptimisation_ ? 2 : 1);
        createMatrix(static_cast<int>(shownRows().size()), columns);
        // This must follow `createMatrix`, since nothing is saved while there is no matrix or it
        // has no rows.
        saveChosenObjects();
    }
    appContext().frame().setProgress(0);
}

// False means that the sheet has no usable columns or its function can't be bound. `columns_` and
// `rows_` are replaced only after the last of these checks, so a failed rerun keeps the values of
// the run before.
bool SignalMTM::run(const Portfolio& list, const ParameterBlock& spec) {
    if (!sheetColumnsOf(spec) || !operators_)
        return false;
    const ParameterBlock* sheet = spec.block("modelSheetSpec");
    removeUndefined_ = sheet->intOr("RemUnDef") != 0;
    createSet_ = sheet->intOr("CreateSet") != 0;

    ParameterBlock working = spec;
    int handle = -1;
    const FunctionBinding binding = bindModelFunction(working, handle);
    if (binding == FunctionBinding::NoFunction || binding == FunctionBinding::DoesNotCompile)
        return false;
    // Holds the bound function until `run` returns, so through the whole loop that makes the
    // operators. It is empty when the binding gave no handle to hold.
    const std::optional<FunctionUse> function =
        binding == FunctionBinding::Bound ? std::optional<FunctionUse>(std::in_place, handle) : std::nullopt;
    // Each item starts from the specification as it was, so parameters of one item never reach the next.
    const ParameterBlock pristine = working;
    auto columns = sheetColumnsOf(pristine);
    if (!columns)
        return false;

    const OptStore store = programOptStore();
    // -1 switches the lookup of stored parameters off for the whole run.
    const int preferredType = hasOptimisation_ && useOptimised_ ? store.preferredTypes.front() : -1;
    // Only the preferred type, and no values for an item that has none stored.
    const bool exact = appContext().economicSettings().failOnNoData;
    const int timeScale = timeScaleOf(working);

    columns_ = std::move(*columns);
    rows_.clear();
    interrupted_ = false;
    FrameHost& frame = appContext().frame();
    const std::vector<std::string>& codes = list.items();
    // The factor keeps the bar short of full until the caller resets it: with 100 items the last
    // one stands at 100 / 105, about 0.95. The lower bound keeps the divisor at 1 for an empty
    // list.
    const float divisor = std::max(1.0f, 1.05f * static_cast<float>(codes.size()));
    for (std::size_t index = 0; index < codes.size(); ++index) {
        // The row joins `rows_` before its cells exist, which is why `settleType` checks the size
        // of each row.
        Row& row = rows_.emplace_back();
        row.code = codes[index];
        row.cells.reserve(columns_.size());
        if (!interrupted_ && frame.userBreakRequested())
            interrupted_ = true;
        // After a break the remaining items still get a row, with undefined cells, so the table
        // keeps one row per item unless undefined rows are removed.
        if (interrupted_) {
            for (const SheetColumn& column : columns_)
                row.cells.push_back(undefinedOf(column.type));
            continue;
        }
        frame.setProgress(static_cast<float>(index + 1) / divisor);
        frame.processBackgroundEvents();

        ParameterBlock item = pristine;
        item.setTextByTag(specTag::itemCode, row.code);
        bool undefinedRow = false;
        if (preferredType >= 0) {
            const AppliedParameters applied =
                optApplyStoredParams(store, row.code, timeScale, preferredType, item, !exact);
            // Incomplete parameters always make the row undefined; any other failure does so only
            // in exact mode. Otherwise the item is calculated with what its copy of the
            // specification holds, and `parameterType` stays -1.
            if (applied.status == OptStatus::Applied)
                row.parameterType = applied.stored.parameterType;
            else if (applied.status == OptStatus::Incomplete || exact)
                undefinedRow = true;
        }
        // The vectors are made from the item's own copy, which holds its code and its parameters.
        const auto itemColumns = sheetColumnsOf(item);
        std::vector<OperatorRef> made;
        for (std::size_t index = 0; index < columns_.size(); ++index) {
            const SheetColumn& column = columns_[index];
            OperatorRef source =
                itemColumns ? operators_->create((*itemColumns)[index].operatorSpec) : nullptr;
            // The type must be settled before the value is read, because `lastSheetValue` picks
            // the output by it. `column` refers to the same element and sees the change at once.
            if (source)
                settleType(columns_[index], *source, index);
            row.cells.push_back(source && !undefinedRow ? lastSheetValue(*source, column)
                                                        : undefinedOf(column.type));
            // The date comes from the first column's operator alone. A null operator is also put
            // into `made`, so if the first one can't be made, a later column doesn't supply the
            // date.
            if (made.empty() && source && !source->timeAxis().isEmpty())
                row.date = source->timeAxis()[source->timeAxis().lastIndex()];
            made.push_back(std::move(source));
        }
        // The row's operators are held together until its last cell is done, and released before
        // the bag is purged.
        made.clear();
        operators_->purge();
    }
    windowTitle_ = markInterrupted(windowTitle_, interrupted_);
    return true;
}

void SignalMTM::settleType(SheetColumn& column, const Operator& source, std::size_t position) {
    // An operator that can't tell the type leaves the column open, and the next item's operator is
    // asked.
    const std::optional<VectorType> type =
        column.typeFromOutput ? source.outputType(column.output) : std::nullopt;
    if (!type)
        return;
    // Clearing the flag makes the decision final, so later items can't change the type of a column
    // that already holds values.
    column.typeFromOutput = false;
    column.type = type == VectorType::Bool ? SheetColumn::Type::Boolean : SheetColumn::Type::Real;
    // The rows before had no value to show.
    for (Row& row : rows_)
        if (row.cells.size() > position)
            row.cells[position] = undefinedOf(column.type);
}

// The pointers lead into `rows_` and hold only until the next run replaces it.
std::vector<const SignalMTM::Row*> SignalMTM::shownRows() const {
    std::vector<const Row*> shown;
    for (const Row& row : rows_) {
        bool defined = true;
        // With `removeUndefined_` off the inner loop doesn't run and every row is shown. With it
        // on, one undefined cell is enough to leave the row out.
        for (std::size_t column = 0; column < columns_.size() && removeUndefined_; ++column)
            defined = defined && isDefinedCell(row.cells[column], columns_[column].type);
        if (defined)
            shown.push_back(&row);
    }
    return shown;
}

void SignalMTM::saveChosenObjects() const {
    // The list is written only when undefined rows are removed and the sheet asks for a set. An
    // empty result leaves the file of an earlier run alone.
    if (!removeUndefined_ || !createSet_ || !matrix_ || matrix_->rowCount() == 0)
        return;
    Portfolio chosen;
    for (const Row* row : shownRows())
        chosen.addItem(row->code);
    AppContext& context = appContext();
    const std::string path = getSelectedListPath(context.folders());
    if (!chosen.save(path)) {
        showMessageText(formatText("%s %s.", text(Text::TableNotSaved), path));
        return;
    }
    // When the frame has this very list open, it is opened again to take in the new contents.
    if (equalNoCase(context.frame().objectList().getName(), path))
        context.frame().openObjectList(path);
}

bool SignalMTM::rerun(const Portfolio& list, const ParameterBlock& spec) {
    // The run uses the parameters of the changed specification, not stored ones.
    // `hasOptimisation_` stays as it was, so the column for the kind of parameters remains, with
    // undefined cells.
    useOptimised_ = false;
    // Read before the run, while `matrix_` is still that of the table shown.
    const int specials = matrix_ ? matrix_->specials() : 0;
    const std::string title = windowTitle_;
    windowTitle_ = spec.textOr("title", title);
    if (windowTitle_.ends_with(interruptedMark) || title.ends_with(interruptedMark))
        windowTitle_ = markInterrupted(title, true);
    const bool ran = run(list, spec);
    appContext().frame().setProgress(0);
    if (!ran)
        return false;
    spec_ = spec;
    const int columns = static_cast<int>(columns_.size()) + (hasOptimisation_ ? 2 : 1);
    createMatrix(static_cast<int>(shownRows().size()), columns);
    // The lines are bits and are added one at a time: 5 is SumRow (1) and SumColumn (4), which
    // brings back the sum column first and then the sum row.
    for (const int line : {SumColumn, AverageColumn, SumRow, AverageRow})
        if ((specials & line) != 0) {
            bool isRow = false;
            matrix_->addSpecial(line, isRow);
        }
    structureChanged(true, true);
    saveChosenObjects();
    return true;
}

std::string SignalMTM::getCellText(int row, int position) const {
    return MatrixTableModel::getCellText(row, position);
}

void SignalMTM::setupColumns() {
    int position = 0;
    for (const SheetColumn& column : columns_) {
        const std::string name = getObjectNameString(column.title);
        const std::uint32_t kind = column.type == SheetColumn::Type::Boolean   ? StringIdColumn
                                   : column.type == SheetColumn::Type::Integer ? IntegerColumn
                                                                               : NumberColumn;
        // The title is looked up as an object's name first and shown as it stands when that gives
        // nothing.
        matrix_->setColumnTitle(position++, name.empty() ? column.title : name, kind);
    }
    // This column takes its text from the row's attribute 1, which `fill` sets, so no cell is
    // written for it.
    matrix_->setColumnTitle(position++, text(Text::SheetTime), AttributeDateColumn);
    if (hasOptimisation_)
        matrix_->setColumnTitle(position, text(Text::OptimalParameters), StringIdColumn);
}

void SignalMTM::measureColumns() {
    // Asked before the base class measures, so that widths which were already there are not
    // shrunk.
    const bool first = !hasColumnWidths();
    MatrixTableModel::measureColumns();
    // The words of a truth column need less room than a number.
    if (first)
        shrinkColumns(StringIdColumn, 3, 20);
}

void SignalMTM::fill() {
    for (const Row* row : shownRows()) {
        const std::string name = getObjectNameOrCode(row->code);
        const int index = matrix_->appendRow(name, row->code);
        for (std::size_t column = 0; column < columns_.size(); ++column)
            matrix_->setCell(index, static_cast<int>(column), row->cells[column]);
        matrix_->setRowAttribute(index, 1, row->date.word());
        // The types 0 to 2 select three texts whose ids must follow each other from
        // `OwnParameters`: type 2 gives that id plus 2. The value -1, for no stored parameters,
        // gives an undefined cell.
        if (hasOptimisation_)
            matrix_->setCell(index, static_cast<int>(columns_.size()) + 1,
                             row->parameterType >= 0 && row->parameterType <= 2
                                 ? floatCell(static_cast<float>(Text::OwnParameters.id + row->parameterType))
                                 : undefinedCell);
    }
}

void SignalMTM::saveSettings(ParameterBlock& block) const {
    MatrixTableModel::saveSettings(block);
    // The constructor reads this back from the saved block, so a restored table uses the same
    // choice of parameters.
    block.setInt("UseOpt", useOptimised_ ? 1 : 0);
}

}  // namespace morvalen

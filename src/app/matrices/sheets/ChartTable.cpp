/*
 * Turns the sheet of a chart model into a table with a row for each time of the axis and a column
 * for each active vector that yields values. evaluateChartSheet runs the operators and collects
 * typed columns, chartRowNames names the rows, and MultiChartMTM copies both into its matrix while
 * it is constructed. openChartModelTable runs these steps and puts the model into a window. The
 * type of a column's values decides the column's kind, how its cells are written and how they are
 * read back as text.
 */
#include "app/matrices/sheets/ChartTable.h"

#include <algorithm>

#include "app/host/AppContext.h"
#include "app/host/Instruments.h"
#include "app/indicators/operators/OperatorBag.h"
#include "app/matrices/MatrixTexts.h"
#include "app/matrices/window/MatrixMdiView.h"
#include "foundation/ui/window/VNotifier.h"
#include "platform/Numbers.h"

namespace morvalen {

std::optional<std::vector<ChartTableColumn>> evaluateChartSheet(OperatorBag& operators,
                                                                const ParameterBlock& spec,
                                                                const TimeVec& axis) {
    const ParameterBlock* sheet = spec.block("modelSheetSpec");
    const auto* count = sheet ? sheet->findNode("vectorCount") : nullptr;
    // No answer means that the sheet or its count cannot be read; a readable sheet without a
    // usable vector gives an empty list instead.
    if (!count || !count->asInt())
        return std::nullopt;
    std::vector<ChartTableColumn> columns;
    // A count that does not fit the block is cut down: if count() is 6, a vectorCount of 1000
    // tries numbers 1 to 6, and a negative one tries none.
    const int vectors = std::clamp(*count->asInt(), 0, sheet->count());
    for (int number = 1; number <= vectors; ++number) {
        const ParameterBlock* vector = sheet->block(formatText("sheetVecSpec#%d", number));
        // A vector without an "active" entry counts as active. Skipped numbers leave no gap: if
        // number 2 of 3 is inactive, vectors 1 and 3 become columns 0 and 1.
        if (!vector || vector->intOr("active", 1) != 1)
            continue;
        const ParameterBlock* operatorSpec = vector->block("OprSpec");
        std::string output;
        std::string title;
        // getText answers 0 when it has read the text. Both texts are needed: vecName picks the
        // operator's output and vecMatrixName heads the column.
        if (!operatorSpec || vector->getText("vecName", output) != 0 ||
            vector->getText("vecMatrixName", title) != 0)
            continue;
        OperatorRef source = operators.create(*operatorSpec);
        if (!source)
            continue;
        ChartTableColumn column{title, FloatVec()};
        // The type is found by trial: the first alignment that succeeds fixes it. When all three
        // fail, the title is cleared as a mark instead of leaving the loop, because the operator
        // must still be released below.
        if (FloatVec values; source->alignFloatOutput(output, axis, values))
            column.values = std::move(values);
        else if (BoolVec flags; source->alignBoolOutput(output, axis, flags))
            column.values = std::move(flags);
        else if (LongVec integers; source->alignLongOutput(output, axis, integers))
            column.values = std::move(integers);
        else
            column.title.clear();
        operators.releaseOperator(source);
        if (!column.title.empty())
            columns.push_back(std::move(column));
    }
    return columns;
}

std::vector<std::string> chartRowNames(const TimeVec& axis) {
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(axis.length()));
    // A time of day goes into the name, which keeps rows of the same day apart. getRowTime parses
    // the name back, so it must stay in a form that Time::parse reads.
    for (const Time date : axis)
        names.push_back(date.hasTimeOfDay() ? date.format() : date.formatDate());
    return names;
}

MultiChartMTM::MultiChartMTM(std::vector<std::string> rowNames, std::vector<ChartTableColumn> columns,
                             ParameterBlock* defaults)
    : MatrixTableModel(defaults), rowNames_(std::move(rowNames)), columns_(std::move(columns)) {
    // setupColumns and fill read both members, so they are set before this call. They can be
    // emptied after it because the matrix then holds the names and values.
    createMatrix(static_cast<int>(rowNames_.size()), static_cast<int>(columns_.size()));
    rowNames_.clear();
    columns_.clear();
}

Time MultiChartMTM::getRowTime(int row) const {
    return matrix_ ? Time::parse(matrix_->getRowName(row)) : Time();
}

int MultiChartMTM::findRowByTime(Time date) const {
    return matrix_ ? matrix_->findRow(date.formatDate()) : noRow;
}

std::string MultiChartMTM::getCellText(int row, int position) const {
    if (getColumnKind(position) == StringIdColumn) {
        // fill writes 0 or 1 as a float into these columns. An undefined cell is answered first,
        // as empty text, so it is never shown as true or false.
        const Cell cell = getCellRaw(row, position);
        if (cell == undefinedCell)
            return {};
        return text(cellFloat(cell) == 0 ? Text::FalseCell : Text::TrueCell);
    }
    return MatrixTableModel::getCellText(row, position);
}

void MultiChartMTM::setupColumns() {
    for (int position = 0; position < static_cast<int>(columns_.size()); ++position) {
        const ChartTableColumn& column = columns_[position];
        // A title for which an object name is found is shown as that name; any other title stands
        // as it is.
        const std::string name = getObjectNameString(column.title);
        const std::uint32_t kind = std::holds_alternative<BoolVec>(column.values)   ? StringIdColumn
                                   : std::holds_alternative<LongVec>(column.values) ? IntegerColumn
                                                                                    : NumberColumn;
        matrix_->setColumnTitle(position, name.empty() ? column.title : name, kind);
    }
}

void MultiChartMTM::measureColumns() {
    // Asked before the base measures, since afterwards the table has widths in any case. Widths
    // that already existed are not shrunk.
    const bool first = !hasColumnWidths();
    MatrixTableModel::measureColumns();
    if (first)
        shrinkColumns(StringIdColumn, 4, 15);
}

void MultiChartMTM::fill() {
    const int rows = static_cast<int>(rowNames_.size());
    const int length = columns_.empty() ? rows
                                        : std::visit([](const auto& values) { return values.length(); },
                                                     columns_.front().values);
    // Values longer than the rows are matched from their end, by the length of the first column.
    // With 250 values and 200 rows the offset is 50: row 0 shows element 50 and row 199 element
    // 249.
    const int offset = std::max(length - rows, 0);
    FrameHost* frame = AppContext::running() ? &appContext().frame() : nullptr;
    // Progress is reported about twenty times: 400 rows give a step of 20. Below 20 rows the
    // division gives 0, and the lower limit of 1 keeps the remainder below from dividing by zero.
    const int step = std::max(rows / 20, 1);
    for (int row = 0; row < rows; ++row) {
        const int index = matrix_->appendRow(rowNames_[row]);
        const int element = offset + row;
        for (int position = 0; position < static_cast<int>(columns_.size()); ++position) {
            Cell cell = undefinedCell;
            std::visit(
                [&](const auto& values) {
                    using Values = std::decay_t<decltype(values)>;
                    if constexpr (std::is_same_v<Values, BoolVec>) {
                        // An element past the end of a shorter vector leaves the cell undefined.
                        // Any value other than 0 is stored as 1.
                        if (values.holds(element))
                            cell = floatCell(values[element] != 0 ? 1.0f : 0.0f);
                    } else if constexpr (std::is_same_v<Values, LongVec> ||
                                         std::is_same_v<Values, IndexVec>) {
                        // Integer cells have an undefined value of their own, so the one that the
                        // cell started with is replaced here as well.
                        cell = values.holds(element) && !isUndefined(values[element])
                                   ? intCell(values[element])
                                   : undefinedIntCell;
                    } else {
                        cell = floatCell(values.at(element));
                    }
                },
                columns_[position].values);
            matrix_->setCell(index, position, cell);
        }
        if (frame && (row + 1) % step == 0)
            frame->setProgress(static_cast<float>(row + 1) / static_cast<float>(rows));
    }
    if (frame)
        frame->setProgress(0);
}

void MultiChartMTM::showModelHelp(bool inNewWindow) {
    // Without a chart, or with one that is not a DocumentWindow, the cast gives null and nothing
    // is shown.
    if (auto* chart = dynamic_cast<DocumentWindow*>(link.chart.get()))
        chart->showModelHelp(inNewWindow);
}

MatrixMdiView* openChartModelTable(VMdiAppView& frame, OperatorBag& operators, const ParameterBlock& spec,
                                   const TimeVec& axis, std::string_view title, ChartTableLink link,
                                   const ParameterBlock* saved, bool maximised) {
    std::shared_ptr<MultiChartMTM> model;
    {
        const BusyScope busy;
        auto columns = evaluateChartSheet(operators, spec, axis);
        // Leaves before any window exists. An empty list of columns passes, and opens a table that
        // has rows only.
        if (!columns)
            return nullptr;
        // The rows are named from the same axis that the columns were aligned to, which keeps
        // names and values together.
        model = std::make_shared<MultiChartMTM>(chartRowNames(axis), std::move(*columns),
                                                &appContext().defaultsBlock());
    }
    model->link = std::move(link);
    // Read from the model, because the parameter has been moved from.
    model->setName(model->link.itemCode);
    auto* window = new MatrixMdiView(frame, ChartModelTable, model, title, maximised ? Style::Maximized : 0);
    if (model->link.chart)
        window->setHelpId(model->link.chart->helpContext());
    window->setModelBlock(spec);
    if (saved) {
        window->load(*saved);
        // The placement is restored only from a block that has this key; without it the rest of
        // the saved block is still loaded.
        if (saved->contains("CX"))
            window->restorePlacement(*saved);
    }
    return window;
}

}  // namespace morvalen

/*
 * Connects the matrix tables to the frame: how charts open from them, how their windows are kept
 * in workspaces and which services create them. addTableServices installs the chart host,
 * registers the table kinds and fills the window bag's services and storages. When a workspace is
 * saved, a storage turns a matching window into a parameter block; when it is restored, the block
 * goes to the kind's restore function or, for chart tables, to the bag. The host looks up the
 * running bag at each request, so it holds no state of its own.
 */
#include "app/shell/documents/Tables.h"

#include "app/charts/window/MultiChart.h"
#include "app/host/Messages.h"
#include "app/matrices/MatrixTexts.h"
#include "app/matrices/sheets/SheetTables.h"
#include "app/matrices/window/MatrixMdiView.h"
#include "app/matrices/window/TableHost.h"
#include "app/models/library/XPresentationFile.h"
#include "app/models/presentation/XPresentation.h"
#include "app/optimise/tables/XMSigMTM.h"
#include "app/optimise/tables/XParOptMTM.h"
#include "app/shell/documents/OptimiseTables.h"
#include "app/shell/documents/QuoteTables.h"
#include "app/shell/frame/KelmarView.h"
#include "app/workspace/PresBag.h"
#include "app/workspace/WindowKinds.h"
#include "app/workspace/WorkspaceTexts.h"

namespace morvalen {

namespace {

PresBag* runningBag() {
    return PresBag::running();
}

/// The instrument input, other than the main object, that a table's linked item fills in. Series take
/// their prices from their instrument, so it is the instrument that gets the code.
XVariable* linkedItemInput(const XPresentation& presentation) {
    return presentation.variables.find([](const XVariable& variable) {
        return variable.type() == FX_VARTYPE_INSTRUMENT && variable.getParamKind() == FX_PAR_INPUT &&
               variable.linked().memberIndex() != MemberIndex::MainObject;
    });
}

/// Charts from tables open through the running frame's window bag.
class FrameTableHost : public TableHost {
public:
    void openChart(std::string_view code, bool maximised) override {
        // Without a running bag the request is dropped without a message.
        if (PresBag* bag = runningBag())
            bag->openModel(ModelName{}, {.item = std::string(code), .maximized = maximised});
    }
    void openChartForItem(std::string_view code, std::string_view linkedItem, bool intraday,
                          bool maximised) override {
        PresBag* bag = runningBag();
        if (!bag)
            return;
        // A presentation that cannot be loaded ends the request quietly, as a missing bag does.
        const auto presentation = XPresentationFile::instance().loadPresentation(
            text(Text::ModelsCategory), text(intraday ? Text::IntradayPresentation : Text::PriceChartName));
        if (!presentation)
            return;
        // The period and the linked item go into the presentation before createModelSpec, because
        // the specification is made from it. With an empty linked item, or no input that can take
        // one, the inputs stay as they were loaded.
        if (intraday)
            presentation->periodType = ChartPeriod::Intraday;
        if (!linkedItem.empty())
            if (XVariable* input = linkedItemInput(*presentation))
                input->setValueText(linkedItem, true);
        bag->openModel(presentation->createModelSpec(!intraday),
                       {.item = std::string(code), .maximized = maximised});
    }
};

/// The tables of one kind in a workspace, by what the window writes of itself. `toldOfFailure` for the
/// kinds that tell the user themselves.
WindowStorage tableStorage(int kind, bool toldOfFailure = false) {
    return {[kind](DocumentWindow& window) -> std::optional<ParameterBlock> {
                auto* table = dynamic_cast<MatrixMdiView*>(&window);
                // A window of another class or kind, or a table without a model, gives nothing, so
                // this storage keeps to its own tables.
                if (!table || table->kind() != kind || !table->model())
                    return std::nullopt;
                // A presentation run only to be tried is kept out, as its charts are.
                if (const ParameterBlock* model = table->modelBlock(); model && model->intOr("NoSave") != 0)
                    return std::nullopt;
                ParameterBlock block;
                table->save(block);
                return block;
            },
            [kind, toldOfFailure](const ParameterBlock& block) {
                // The kind is looked up when a block is restored, so it must be registered by then
                // but not yet when the storage is made. A kind without a restore function counts
                // as a failure, just like a restore that gives nothing.
                const TableKind& info = tableKind(kind);
                if ((!info.restore || !info.restore(block)) && !toldOfFailure)
                    showMessage(Text::TableNotCreated);
            }};
}

/// A chart's table of its own keeps the chart's specification, which makes the chart again when the
/// workspace is restored.
WindowStorage chartTableStorage(PresBag& bag) {
    // "Main" takes the table's settings with the chart's specification inside as "ModelBlock", and
    // "User" takes the placement. A table without a specification is not stored, since the chart
    // could not be made again from it.
    return {[](DocumentWindow& window) -> std::optional<ParameterBlock> {
                auto* table = dynamic_cast<MatrixMdiView*>(&window);
                if (!table || table->kind() != ChartModelTable || !table->model() || !table->modelBlock())
                    return std::nullopt;
                ParameterBlock block;
                ParameterBlock& main = block.addBlock("Main");
                table->save(main);
                main.setBlock("ModelBlock", *table->modelBlock());
                ParameterBlock& user = block.addBlock("User");
                table->savePlacement(user);
                user.setInt("UpdOpt", 1);
                return block;
            },
            [&bag](const ParameterBlock& block) {
                // The bag makes the window from the whole block first; the settings in "Main" are
                // then loaded into it. If no table comes back, or the block has no "Main", the
                // loading is skipped.
                auto* table = dynamic_cast<MatrixMdiView*>(bag.openModelSheetFromBlock(block));
                if (const ParameterBlock* main = block.block("Main"); table && main)
                    table->load(*main);
            }};
}

}  // namespace

void addTableServices(KelmarView& frame) {
    // Static, because setTableHost is given its address and the host is still needed after this
    // function returns.
    static FrameTableHost host;
    setTableHost(&host);
    // Tables are restored only while a window bag runs.
    registerSheetTableKinds([]() -> OperatorBag& { return PresBag::running()->operatorBag(); });
    PresBag& bag = frame.windowBag();
    // The bag is captured by reference, here and in the chart table storage, so it must outlive
    // the services and storages placed in it.
    bag.services.openModelTable = [&bag](const Portfolio& list, const ParameterBlock& spec, bool maximized) {
        return openModelSheetTable(documentFrame(), bag.operatorBag(), list, spec, maximized);
    };
    // The window kind and the table kind differ in name here: SignalTable windows in a workspace
    // are tables of the kind ModelSheetTable.
    bag.windowKinds[WindowKind::SignalTable] = tableStorage(ModelSheetTable);
    registerChartTableKind();
    registerOptimisationTableKind();
    registerSignalTableKind();
    addOptimiseTables(frame);
    bag.windowKinds[WindowKind::OptimalParameters] = tableStorage(OptimalParameterTable);
    bag.windowKinds[WindowKind::BestModels] = tableStorage(BestParameterTable);
    bag.windowKinds[WindowKind::BestCollection] = tableStorage(BestCollectionTable);
    bag.services.openChartTable = [](MultiChartGeneral& chart) -> DocumentWindow* {
        // The service is given the general chart type; a chart that is no MultiChart has no model
        // table to open and gives null.
        auto* multiChart = dynamic_cast<MultiChart*>(&chart);
        return multiChart ? multiChart->modelTable().openTable(nullptr, false, true) : nullptr;
    };
    bag.windowKinds[WindowKind::ModelTable] = chartTableStorage(bag);
    addKeyFigureTables(frame);
    // The key figure kinds report a failed restore themselves, so true keeps the user from getting
    // a second message.
    bag.windowKinds[WindowKind::KeyValueList] = tableStorage(KeyFigureListTable, true);
    bag.windowKinds[WindowKind::KeyValues] = tableStorage(CurrentKeyFigureTable, true);
    // This also registers the option table kind, which the storage on the next line needs once a
    // workspace is restored.
    addQuoteTableServices(frame);
    bag.windowKinds[WindowKind::OptionTable] = tableStorage(OptionTable);
    bag.windowKinds[WindowKind::PriceList] = tableStorage(PriceHistoryTable);
}

}  // namespace morvalen

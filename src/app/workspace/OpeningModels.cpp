// How the bag opens a model as charts or tables.
#include "app/charts/window/ChartSpec.h"
#include "app/dialogs/frame/DocumentFrame.h"
#include "app/host/AppContext.h"
#include "app/host/Messages.h"
#include "app/host/lists/Portfolio.h"
#include "app/models/dialogs/ModelForm.h"
#include "app/models/library/XPresentationFile.h"
#include "app/models/store/ShippedModels.h"
#include "app/workspace/ModelHistory.h"
#include "app/workspace/PresBag.h"
#include "app/workspace/UserModel.h"
#include "app/workspace/WorkspaceTexts.h"
#include "app/workspace/presedit/XPresEditDialog.h"
#include "foundation/ui/desktop/Desktop.h"
#include "foundation/ui/window/VNotifier.h"
#include "platform/CodePage.h"
#include "platform/TextCase.h"

namespace morvalen {
namespace {

constexpr const char* formKey = "pblockForm";

// Resolves the name to a stored chart specification. An unknown name is reported here, so callers
// only pass the empty answer on.
std::optional<ParameterBlock> storedModelSpec(const ModelName& model) {
    const std::string storedName = resolveModelName(model.name, model.category);
    if (storedName.empty()) {
        reportUnknownModel(model.name, model.category);
        return std::nullopt;
    }
    ParameterBlock spec(storedModelKind::chart, storedName);
    applyForcedPeriod(spec);
    spec.setInt("NoUserModel", 1);
    return spec;
}

/// A presentation goes before an entry of the model list with the same name.
std::optional<ParameterBlock> specOf(const ModelName& model) {
    // A user model is built from its sheet at once; presentations are not searched for its name.
    if (model.userModel)
        return buildUserModelSpec(model.name, model.category);
    if (const auto presentation =
            XPresentationFile::instance().loadPresentation(model.category, model.name)) {
        // Z held at the opening lets the user change the presentation first, for this window only.
        if (isKeyDown('Z')) {
            VNotifier& notifier = VNotifier::instance();
            // openModel holds a BusyScope while this runs, so the wait state is lifted while the
            // editor is open. It is put back only if it was on, which keeps the two calls paired.
            const bool busy = notifier.isBusy();
            if (busy)
                notifier.endWait();
            runPresEditor(DocumentFrame::running(), *presentation);
            if (busy)
                notifier.beginWait();
        }
        return presentation->createModelSpec(true);
    }
    return storedModelSpec(model);
}

// Evaluated anew for each chart, so a run over a list can show the form before every one of them.
bool wantsForm(const OpenOptions& options) {
    return options.formFirst || (heldModifiers() & Key::Ctrl) != 0;
}

const Portfolio& listOf(const OpenOptions& options) {
    return options.list ? *options.list : appContext().frame().objectList();
}

// Pending messages are handled first, which keeps the program responding during a long run. A
// false answer there ends the run without a question, while the break key ends it only after a
// Yes.
bool userStopsRun() {
    if (!VNotifier::instance().processPending())
        return true;
    return isBreakKeyDown() && askYesNo(Text::AskEndOperation) == Answer::Yes;
}

void reportMissingTables() {
    showMessageText("Den här versionen kan inte visa tabeller."_1252);
}

}  // namespace

DocumentWindow* PresBag::openModel(const ModelName& model, OpenOptions options) {
    const BusyScope busy;
    // A zoomed active view makes the new window maximized too. This is settled before the mode is
    // looked at, so charts and tables both get it.
    options.maximized = options.maximized || getZoomedActiveView();
    const ModelName priceChart{text(Text::PriceChartName), modelsTitle(), model.userModel};
    std::optional<ParameterBlock> spec = specOf(model.name.empty() ? priceChart : model);
    return spec ? openModel(std::move(*spec), options) : nullptr;
}

DocumentWindow* PresBag::openModel(ParameterBlock spec, const OpenOptions& options) {
    const BusyScope busy;
    if (options.mode == OpenMode::OneTable)
        return openTable(std::move(spec), options);
    if (options.mode == OpenMode::ChartPerItem)
        return openChartPerItem(spec, options);
    return openModelChart(std::move(spec), options);
}

DocumentWindow* PresBag::openModelChart(ParameterBlock spec, const OpenOptions& options) {
    // With no item given, the chart starts on the frame's current item and is marked as connected.
    // A given item is used as it is, and the mark is 0.
    const bool followsCurrentItem = options.item.empty();
    const std::string item = followsCurrentItem ? appContext().frame().getCurrentItem() : options.item;
    if (item.empty()) {
        showMessage(Text::NoItemChosen, Text::ModelFault);
        return nullptr;
    }
    spec.setInt("itemConnected", followsCurrentItem);
    setChartItem(spec, item);
    // The item is already in the specification when the form opens, and the window is made only
    // after the form is accepted. Cancelling therefore leaves nothing to close.
    if (wantsForm(options) && !askForParameters(spec))
        return nullptr;

    // Held in a WindowPointer because activating and painting run window code before the chart is
    // returned.
    const WindowPointer chart = createChart(std::move(spec), {.maximized = options.maximized,
                                                              .bestModel = options.bestModelMark,
                                                              .storedParamType = options.storedParamType});
    if (!chart) {
        reportChartFailure();
        return nullptr;
    }
    if (options.asTable)
        return replaceByTable(*chart);
    chart->activate();
    // Paints now, so in a run over a list each chart shows before the next one is built.
    VNotifier::instance().processPaintMessages();
    return chart;
}

DocumentWindow* PresBag::openChartPerItem(const ParameterBlock& spec, OpenOptions options) {
    // Checked before the loop. Otherwise every item would have its chart built and closed again,
    // with the same message each time.
    if (options.asTable && !services.openChartTable) {
        reportMissingTables();
        return nullptr;
    }
    // A copy, since the user can change the frame's list between two charts.
    const std::vector<std::string> codes = listOf(options).items();
    const bool maximizeLast = options.maximized;
    FrameHost& frame = appContext().frame();
    WindowPointer<DocumentWindow> last;
    // Counts from 1 so that the progress ends at 1: four codes give 0.25, 0.5, 0.75 and 1. An
    // empty list never enters the loop, so nothing is divided by zero and the answer is null.
    for (std::size_t done = 1; done <= codes.size() && !userStopsRun(); ++done) {
        options.item = codes[done - 1];
        // Only the chart of the last code may be maximized. If the user stops the run earlier,
        // none is.
        options.maximized = maximizeLast && done == codes.size();
        // A chart that could not be opened leaves `last` as it was, and the run goes on with the
        // next code.
        if (DocumentWindow* window = openModelChart(spec, options))
            last = window;
        frame.setProgress(static_cast<float>(done) / static_cast<float>(codes.size()));
    }
    frame.setProgress(0);
    return last;
}

DocumentWindow* PresBag::openTable(ParameterBlock spec, const OpenOptions& options) {
    if (!spec.block("modelSheetSpec")) {
        const std::string title = spec.textOr("title", text(Text::UnknownModelName));
        showMessageText(title + "\n\n" + text(Text::NoTableForm));
        return nullptr;
    }
    if (!services.openModelTable) {
        reportMissingTables();
        return nullptr;
    }
    DocumentWindow* table = nullptr;
    // When the form is wanted, the specification must have one; without it no table is made and
    // the message below appears. A cancelled form returns without a message.
    if (!wantsForm(options) || spec.block(formKey)) {
        if (wantsForm(options) && !askForParameters(spec))
            return nullptr;
        table = services.openModelTable(listOf(options), spec, options.maximized);
    }
    if (!table)
        showMessage(Text::TableNotCreated);
    return table;
}

// The table is made while the chart is still open, since the service works from it. The chart is
// closed even when no table came of it, so callers must not use it afterwards.
DocumentWindow* PresBag::replaceByTable(MultiChartGeneral& chart) {
    DocumentWindow* table = services.openChartTable ? services.openChartTable(chart) : nullptr;
    VView::closeView(&chart);
    if (!services.openChartTable)
        reportMissingTables();
    else if (!table)
        showMessage(Text::TableNotCreated);
    return table;
}

// A specification without a form counts as accepted. The form is a block inside `spec`, so both
// arguments of runModelForm belong to the same tree.
bool PresBag::askForParameters(ParameterBlock& spec) const {
    ParameterBlock* form = spec.block(formKey);
    return !form || runModelForm(*form, nullptr, spec);
}

MultiChartGeneral* PresBag::createChart(ParameterBlock spec, const ChartOptions& options) {
    return makeChartWindow(*this, std::move(spec), options).window;
}

DocumentWindow* PresBag::openHistoryModel(int number) {
    const auto entry =
        parseModelHistory(appContext().ini().getString(modelSection, "History" + std::to_string(number)));
    if (!entry)
        return nullptr;
    // The history line has no field for the kind of model, so it is told from the category,
    // whatever its case.
    const bool userModel = equalNoCase(entry->category, text(Text::UserModelsCategory));
    return openModel(ModelName{entry->name, entry->category, userModel}, {.item = entry->item});
}

DocumentWindow* runPresentation(XPresentation& presentation, OpenOptions options, bool followTimeScale,
                                bool keep) {
    const BusyScope busy;
    ParameterBlock spec = presentation.createModelSpec(followTimeScale);
    if (!keep)
        spec.setInt("NoSave", 1);
    // Shift, like a zoomed active view, asks for a maximized window. The call below passes a
    // finished specification, so specOf and its Z key play no part here.
    options.maximized = options.maximized || (heldModifiers() & Key::Shift) || getZoomedActiveView();
    return presBag().openModel(std::move(spec), options);
}

}  // namespace morvalen

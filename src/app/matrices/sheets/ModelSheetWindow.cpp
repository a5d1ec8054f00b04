// The window of a model sheet over an object list.
#include "app/dialogs/documents/HelpContexts.h"
#include "app/dialogs/frame/DocumentFrame.h"
#include "app/host/AppContext.h"
#include "app/host/Messages.h"
#include "app/matrices/MatrixTexts.h"
#include "app/matrices/sheets/SheetTables.h"
#include "app/matrices/sheets/SignalTable.h"
#include "app/matrices/window/MatrixMdiView.h"
#include "app/models/dialogs/ModelForm.h"
#include "foundation/core/VPathString.h"
#include "foundation/ui/menu/VMenu.h"
#include "foundation/ui/window/VNotifier.h"
#include "platform/Path.h"

namespace morvalen {

namespace {

// The help shown for a model sheet whose specification names no help of its own.
constexpr int defaultSheetHelp = contextNumber(HelpContext::ModelSheet);

// The list's name is added only when it has one, as a path relative to the folder of the sets; a
// sheet over an unnamed list shows the model's title alone.
std::string sheetTitle(const SignalMTM& model, const Portfolio& list) {
    std::string title = model.windowTitle();
    if (!list.getName().empty() && !list.isUnnamed())
        title += " " + text(Text::ObjectListPrefix) +
                 std::string(relativePath(list.getName(), appContext().folders().sets));
    return title;
}

/// The parameter form of the sheet, and a run with what the user chose.
void editModelSettings(MatrixTableView& view) {
    MatrixMdiView* window = tableWindowOf(&view);
    auto* model = dynamic_cast<SignalMTM*>(&view.tableModel());
    if (!window || !model || !window->modelBlock())
        return;
    // The form works on copies, so a cancelled form or a failed run leaves the window's own block
    // as it was.
    ParameterBlock changed = *window->modelBlock();
    ParameterBlock* form = changed.block("pblockForm");
    if (!form)
        return;
    ParameterBlock formCopy = *form;
    // The window can close while the form is open. `view` and `model` are used again only after
    // this pointer is seen to be still set.
    const WindowPointer<> alive(window);
    if (!runModelForm(formCopy, window, changed) || !alive)
        return;
    const BusyScope busy;
    // A model without a list is run over an empty one, which gives a table with no rows.
    const Portfolio list = model->portfolio().value_or(Portfolio());
    if (!model->rerun(list, changed)) {
        showMessage(Text::TableNotCreated);
        return;
    }
    // The block is stored only after the run succeeded, and the title is read last because `rerun`
    // may change the interrupted mark in it.
    window->setModelBlock(changed);
    window->rebuildView();
    window->setTitleBase(sheetTitle(*model, list));
}

}  // namespace

// A missing code, one that is no integer, 0 and 1 all give the default help.
int modelSheetHelpId(const ParameterBlock& spec) {
    const auto* node = spec.findNode("HelpCode");
    if (!node || !node->asInt())
        return defaultSheetHelp;
    const int code = *node->asInt();
    if (code == 1)
        return defaultSheetHelp;
    constexpr int indicators = contextNumber(HelpContext::Indicators);
    constexpr int lastIndicatorCode = 341;
    // Codes above the indicators' context up to 341 share the indicators' page, except the one
    // with a page of its own. So 342 is past the range and is returned unchanged.
    return code != contextNumber(HelpContext::IndicatorOfItsOwn) && code > indicators &&
                   code <= lastIndicatorCode
               ? indicators
               : code;
}

MatrixMdiView* openModelSheetTable(VMdiAppView& frame, OperatorBag& operators, const Portfolio& list,
                                   const ParameterBlock& spec, bool maximised, const ParameterBlock* saved) {
    std::shared_ptr<SignalMTM> model;
    {
        const BusyScope busy;
        model = std::make_shared<SignalMTM>(operators, list, spec, saved, &appContext().defaultsBlock());
    }
    // The constructor runs the whole sheet and reports through `succeeded()`. It is asked before
    // the window is made, so a failed run leaves none behind.
    if (!model->succeeded())
        return nullptr;
    model->setPortfolio(list);
    auto* window = new MatrixMdiView(frame, ModelSheetTable, model, sheetTitle(*model, list),
                                     maximised ? Style::Maximized : 0);
    window->setHelpId(modelSheetHelpId(spec));
    // `editModelSettings` starts from this block and does nothing when the window has none.
    window->setModelBlock(spec);
    // The path is stored relative to the sets folder, and `restoreModelSheetTable` puts that
    // folder back before it loads the list.
    if (!list.getName().empty() && !list.isUnnamed())
        window->setPortfolioFile(std::string(relativePath(list.getName(), appContext().folders().sets)));
    if (saved)
        window->load(*saved);
    return window;
}

MatrixMdiView* restoreModelSheetTable(VMdiAppView& frame, OperatorBag& operators,
                                      const ParameterBlock& saved) {
    const ParameterBlock* spec = saved.block("MODELBLOCK");
    if (!spec)
        return nullptr;
    Portfolio list;
    // Without a file name the list stays empty and the table opens with no rows.
    if (std::string file = saved.textOr(text(Text::PortfolioKey)); !file.empty()) {
        applyDefaultDirectory(file, appContext().folders().sets);
        list.load(file);
    }
    return openModelSheetTable(frame, operators, list, *spec, false, &saved);
}

// The bag is asked for when a table is restored, not when the kind is registered. The lambda keeps
// its own copy of `operators`, since it is called after this function has returned.
void registerSheetTableKinds(std::function<OperatorBag&()> operators) {
    registerTableKind({
        .number = ModelSheetTable,
        .cornerTitle = text(Text::Object),
        .specialLines = SumRow | AverageRow | SumColumn | AverageColumn,
        .objectListItems = true,
        .workspaceStem = "SignalMatrix",
        .addLeadingMenuItems =
            [](MatrixTableView& view, VPopupMenu& menu) {
                menu.addItem(Text::ModelSettingsItem, [&view] { editModelSettings(view); });
            },
        .activateRow = openChartOfRow,
        .restore = [operators](const ParameterBlock& block) -> MatrixMdiView* {
            return restoreModelSheetTable(documentFrame(), operators(), block);
        },
    });
}

}  // namespace morvalen

// What the analyst panel does with its selected items.
#include "app/dialogs/documents/SetEdit.h"
#include "app/host/Instruments.h"
#include "app/host/Messages.h"
#include "app/host/TextTools.h"
#include "app/host/lists/Portfolio.h"
#include "app/workspace/ModelHistory.h"
#include "app/workspace/PresBag.h"
#include "app/workspace/panel/AnalConfDlg.h"
#include "app/workspace/panel/OpenModelDlg.h"
#include "app/workspace/panel/PanelTexts.h"
#include "foundation/ui/desktop/Desktop.h"
#include "foundation/ui/window/VNotifier.h"
#include "platform/CodePage.h"
#include "platform/Numbers.h"
#include "platform/Path.h"

namespace morvalen {
namespace {

using Form = OMDConf::Form;
using Target = OMDConf::Target;

/// More than these are not opened without asking.
constexpr int manyWindows = 10;

/// Held keys add to the settings, for one command.
OMDConf withHeldKeys(OMDConf settings) {
    const KeyCode held = heldModifiers();
    settings.closePanel = settings.closePanel || (held & Key::Alt);
    settings.maximize = settings.maximize || (held & Key::Shift);
    settings.formFirst = settings.formFirst || (held & Key::Ctrl);
    return settings;
}

/// The panel is built before the window bag.
bool canOpenTables() {
    return PresBag::running() && presBag().services.openModelTable;
}

OMDConf onList(OMDConf settings) {
    if (settings.target == Target::CurrentItem)
        settings.target = Target::CurrentList;
    return settings;
}

/// Nothing when the settings go by the current item.
std::optional<Portfolio> targetList(const OMDConf& settings) {
    if (settings.target == Target::CurrentList)
        return appContext().frame().objectList();
    if (settings.target == Target::UserSet)
        return Portfolio(userSetPath(settings.userSet));
    return std::nullopt;
}

OpenOptions openOptionsFor(const OMDConf& settings, const std::optional<Portfolio>& list) {
    const OpenMode chartMode = list ? OpenMode::ChartPerItem : OpenMode::OneChart;
    return {.item = settings.lock && !list ? appContext().frame().getCurrentItem() : "",
            .mode = settings.form == Form::CollectionTable ? OpenMode::OneTable : chartMode,
            .list = list ? &*list : nullptr,
            .asTable = settings.form != Form::Chart,
            .maximized = settings.maximize,
            .formFirst = settings.formFirst};
}

/// An empty path means a new list.
void editObjectList(VWindow* owner, const std::string& path) {
    if (path.empty()) {
        SetEdit::run(owner, nullptr, nullptr);
        return;
    }
    Portfolio list(path);
    SetEdit::run(owner, nullptr, &list);
    FrameHost& frame = appContext().frame();
    const Portfolio& current = frame.objectList();
    if (files::isSameFile(current.getName(), list.getName()) && current.items() != list.items())
        frame.openObjectList(list.getName());
}

}  // namespace

bool OpenModelDlg::canRun(Command which) const {
    const Kind kind = chosenEntry().kind;
    const bool presentations = kind == Kind::Presentations;
    const bool hasFileEditor =
        kind == Kind::ObjectLists || (kind == Kind::AutoPilots && services.editAutoPilot);
    if (which == Command::New)
        return hasFileEditor;
    if (itemList_.selectedCount() == 0)
        return false;

    switch (which) {
    case Command::ActivateOnList: return presentations;
    case Command::CollectionTable:
        return (presentations && canOpenTables()) ||
               (kind == Kind::ObjectLists && services.openBestCollectionTable);
    case Command::Edit: return hasFileEditor || (presentations && services.editPresentation);
    case Command::Delete: return !presentations;
    default: return kind != Kind::AutoPilots || services.runAutoPilot;
    }
}

void OpenModelDlg::command(Command which) {
    if (!canRun(which))
        return;
    const Entry entry = chosenEntry();
    const std::vector<std::string> sources = selectedSources();
    OMDConf settings = withHeldKeys(settings_);

    switch (which) {
    case Command::Activate: activate(entry, sources, settings); break;
    case Command::ActivateOnList: activate(entry, sources, onList(settings)); break;
    case Command::CollectionTable:
        settings.form = Form::CollectionTable;
        if (entry.kind == Kind::ObjectLists)
            openCollectionTables(sources, settings);
        else
            activate(entry, sources, onList(settings));
        break;
    case Command::Edit: edit(entry, sources); break;
    case Command::New: edit(entry, {""}); break;
    case Command::Delete: deleteFiles(sources); break;
    }

    // The selection is kept by position, and positions change when files come or go: the list starts
    // over, with nothing chosen and the caret on its first item, as an emptied list has it.
    if (which == Command::New || which == Command::Delete) {
        itemList_.selectAll(false);
        itemList_.setCaretIndex(0);
    }
    saveState();
    fillList();
}

bool OpenModelDlg::configure() {
    const bool confirmed = AnalConfDlg(isShown() ? this : nullptr, settings_, 0).runModal();
    if (isShown())
        bringToTop();
    return confirmed;
}

void OpenModelDlg::showAndSettle(bool visible) {
    // Not through `show`, which would undo settings that were confirmed but not stored.
    VDialog::show(visible);
    VNotifier::instance().processPending();
}

void OpenModelDlg::activate(const Entry& entry, const std::vector<std::string>& sources,
                            const OMDConf& settings) {
    if (entry.kind == Kind::Presentations) {
        activatePresentations(entry.text, sources, settings);
        return;
    }
    if (settings.closePanel)
        showAndSettle(false);
    for (const std::string& file : sources) {
        activateFile(entry.kind, file);
        if (!VNotifier::instance().processPending())
            return;
    }
}

void OpenModelDlg::activateFile(Kind kind, const std::string& file) const {
    const IniFile& ini = appContext().ini();
    if (kind == Kind::ObjectLists) {
        appContext().frame().openObjectList(file);
        addHistoryEntry(ini, "Set", file);
    } else if (kind == Kind::Charts) {
        presBag().openChartFile(file);
    } else if (kind == Kind::Workspaces) {
        if (presBag().loadWorkspace(file))
            addHistoryEntry(ini, "Workspace", file);
    } else if (kind == Kind::AutoPilots) {
        services.runAutoPilot(file);
        addHistoryEntry(ini, "Autopilot", file);
    }
}

bool OpenModelDlg::agreesToWindows(int names, OMDConf& settings) {
    const std::optional<Portfolio> list = targetList(settings);
    const int total = names * (list ? list->count() : 1);
    if (total <= manyWindows || settings.form == Form::CollectionTable)
        return true;
    if (!list)
        return showFrameMessage(formatText(text(Text::AskManyCharts), total), getTitle(),
                                {MessageIcon::Information, MessageButtons::YesNo}) == Answer::Yes;

    const bool confirmed = AnalConfDlg(this, settings, total).runModal();
    // The other choices hold for this command only.
    settings_.lock = settings.lock;
    settings_.userSet = settings.userSet;
    return confirmed;
}

void OpenModelDlg::activatePresentations(const std::string& category, const std::vector<std::string>& names,
                                         OMDConf settings) {
    if (!agreesToWindows(static_cast<int>(names.size()), settings))
        return;
    const std::optional<Portfolio> list = targetList(settings);
    if (list && list->isEmpty()) {
        showMessage(Text::ObjectListIsEmpty, Text::ActivateOnList);
        return;
    }

    const OpenOptions options = openOptionsFor(settings, list);
    const bool severalWindows = options.mode != OpenMode::OneTable && (list || names.size() > 1);
    if (severalWindows || settings.closePanel)
        showAndSettle(false);
    for (const std::string& name : names) {
        presBag().openModel(ModelName{name, category}, options);
        if (!VNotifier::instance().processPending())
            return;
    }
    if (!list)
        addHistoryEntry(
            appContext().ini(), modelSection,
            formatModelHistory({names.back(), category, options.item}, getObjectNameString(options.item)));
    if (severalWindows && !settings.closePanel)
        showAndSettle(true);
}

void OpenModelDlg::openCollectionTables(const std::vector<std::string>& listFiles, const OMDConf& settings) {
    if (settings.closePanel)
        showAndSettle(false);
    for (const std::string& file : listFiles)
        if (const Portfolio list(file); !list.isEmpty())
            services.openBestCollectionTable(list);
}

void OpenModelDlg::edit(const Entry& entry, const std::vector<std::string>& sources) {
    for (const std::string& source : sources) {
        if (entry.kind == Kind::Presentations)
            services.editPresentation(entry.text, source);
        else if (entry.kind == Kind::ObjectLists)
            editObjectList(this, source);
        else
            services.editAutoPilot(source);
    }
}

void OpenModelDlg::deleteFiles(const std::vector<std::string>& paths) const {
    const std::string caption = getTitle() + " - " + removeAmpersands(text(Text::PanelDelete));
    if (askYesNoText(text(Text::AskDeleteMarked), caption) != Answer::Yes)
        return;
    std::string failed;
    for (const std::string& file : paths)
        if (!files::moveToTrash(file))
            failed += "\n" + std::string(path::fileName(file));
    if (!failed.empty())
        showErrorText("Kunde inte ta bort:" + failed, caption);
}

}  // namespace morvalen

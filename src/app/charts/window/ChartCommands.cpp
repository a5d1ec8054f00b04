// The commands that all chart windows have: object lists, the model's help, and the end of the context menu.
#include "app/charts/window/ChartSpec.h"
#include "app/charts/window/ChartWindowTexts.h"
#include "app/charts/window/MultiChartGeneral.h"
#include "app/dialogs/FileChoice.h"
#include "app/dialogs/documents/XTextViewerDialog.h"
#include "app/dialogs/frame/DocumentFrame.h"
#include "app/host/AppContext.h"
#include "app/host/FileNames.h"
#include "app/host/Messages.h"
#include "app/host/TextTools.h"
#include "app/host/lists/Portfolio.h"
#include "app/models/library/XPresentationFile.h"
#include "foundation/ui/menu/VMenu.h"
#include "platform/File.h"

namespace morvalen {
namespace {

// Tries the help of the presentation first and then the help text of the model's function. An
// empty result means that neither place has one.
std::string modelHelpText(const ParameterBlock& spec, const PresentationName& presentation) {
    std::string help;
    if (!presentation.name.empty())
        help = XPresentationFile::instance().loadHelpText(presentation.category, presentation.name).text;
    // The second source needs both the function's and the library's name; with one of them missing
    // it is not asked.
    if (help.empty() && spec.contains("FuncName0") && spec.contains("LibName0"))
        help =
            loadFunctionTextByName(spec.textOr("LibName0"), spec.textOr("FuncName0"), FunctionTextKind::Help)
                .text;
    return help;
}

// The title is the only key, so it must be built the same way for opening and for finding. The
// type is tested too, lest another kind of dialog with that title be taken.
VView* findTextViewer(std::string_view title) {
    for (VView* dialog : documentFrame().toolDialogs()) {
        if (dynamic_cast<XTextViewerDialog*>(dialog) && dialog->getTitle() == title)
            return dialog;
    }
    return nullptr;
}

}  // namespace

// Without `modal`, a viewer that already shows this title is brought forward instead of a second
// one being opened. A modal call skips that search and gets a viewer of its own.
void MultiChartGeneral::showModelHelp(bool modal) {
    const PresentationName presentation = getPresentationName(spec_).value_or(PresentationName{});
    const std::string title = text(Text::ModelHelpTitle) + " - " + presentation.name;
    DocumentFrame& frame = documentFrame();
    if (VView* open = modal ? nullptr : findTextViewer(title)) {
        open->bringToTop();
        // The help text is loaded in the next condition, hence only when no open viewer was found,
        // and stays in scope for the branches after it.
        open->takeFocus();
    } else if (const std::string help = modelHelpText(spec_, presentation); help.empty()) {
        showMessage(Text::NoModelHelp);
    } else if (modal) {
        XTextViewerDialog(&frame, XTextViewerDialog::Panes::One, help, title).runModal();
    } else {
        frame.addToolDialog(XTextViewerDialog::open(frame, help, title));
    }
}

// Returns false for an empty item, a cancelled choice, an unreadable list or a failed save. A list
// that needed no change counts as success.
bool MultiChartGeneral::changeObjectList(bool remove, bool favourites) {
    const std::string item = mainItem_;  // the window may be gone when the user has chosen
    FrameHost& frame = appContext().frame();
    const std::string file = favourites ? frame.favoriteSet() : chooseObjectListFile(this).value_or("");
    if (item.empty() || file.empty())
        return false;

    // From here on only locals are used, so that it does not matter whether the window still
    // exists.
    const bool isCurrent = frame.objectList().isNamed(file);
    // The change is tried on a copy, so a failed save leaves the frame's list as it was.
    Portfolio list = isCurrent ? frame.objectList() : Portfolio();
    // A file that does not exist yet starts an empty list. One that exists but cannot be loaded is
    // refused, since saving would overwrite it.
    const bool readable = isCurrent || list.load(file) || !files::exists(file);
    const auto change = [&](Portfolio& items) {
        return remove ? items.removeItem(item) : items.addIfAbsent(item);
    };
    // The file is written only if the change returns true.
    if (!readable || (change(list) && !list.save(file))) {
        showErrorText(text(Text::CouldNotSave) + file);
        return false;
    }
    if (isCurrent)
        change(frame.objectList());
    // The first list used this way becomes the favourite one, also when the item was to be removed
    // from it.
    if (frame.favoriteSet().empty())
        frame.setFavoriteSet(file);
    return true;
}

void MultiChartGeneral::addObjectListMenus(VMenu& menu) {
    const std::string favourites = appContext().frame().favoriteSet();
    menu.addSeparator();
    for (const bool remove : {false, true}) {
        VPopupMenu& lists = menu.addSubMenu(remove ? Text::RemoveFavourite : Text::AddFavourite);
        // In a menu text a single '&' marks the access key, so one in a file name has to be
        // doubled to be shown. Without a favourite list, only the entry that asks for a file
        // remains.
        if (!favourites.empty())
            lists.addItem(doubleCharacter(fileNameForDisplay(favourites), '&'),
                          [this, remove] { changeObjectList(remove, true); });
        lists.addItem(text(remove ? Text::RemoveFromObjectList : Text::AddToObjectList) + "...",
                      [this, remove] { changeObjectList(remove, false); });
    }
}

// The window keeps the menu. A further call destroys the previous one, so references to it end
// there.
VPopupMenu& MultiChartGeneral::newContextMenu() {
    contextMenu_ = std::make_unique<VPopupMenu>();
    return *contextMenu_;
}

void MultiChartGeneral::addCommonMenuEntries(VMenu& menu) {
    menu.addSeparator();
    menu.addItem(text(Text::LinkToFile) + "...", [this] { linkToFile(); });
    addObjectListMenus(menu);
    menu.addSeparator();
    // The label names what a click will do, not the present state: a chart that follows the
    // current item offers to be locked.
    menu.addItem(itemConnected_ ? Text::LockChart : Text::UnlockChart, [this] { toggleLock(); });
    if (bestModel_)
        menu.addItem(Text::BestModelOff, [this] { bestModelOff(); });
}

}  // namespace morvalen

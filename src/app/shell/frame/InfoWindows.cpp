// The main window's information windows: the viewers, the browsers of information and notes, and the
// object-information popup.
#include "app/matrices/info/InfoBrowser.h"
#include "app/matrices/info/InfoRecords.h"
#include "app/matrices/info/InfoTexts.h"
#include "app/matrices/info/InfoViewer.h"
#include "app/matrices/info/ObjectInfo.h"
#include "app/shell/commands/CommandSets.h"
#include "app/shell/frame/KelmarView.h"
#include "app/workspace/PresBag.h"

namespace morvalen {
namespace {

using ViewerKind = InfoViewer::Kind;

ObjectInfoOptions popupOptions(const AppContext& context) {
    ObjectInfoOptions options;
    context.settings().fillObjectInfoOptions(options);
    return options;
}

WindowStorage viewerStorage() {
    const auto save = [](DocumentWindow& window) {
        std::optional<ParameterBlock> block;
        // A window of another class fails the cast, and the empty result says that there is
        // nothing to store. The block is created only for a viewer.
        if (const auto* viewer = dynamic_cast<const InfoViewer*>(&window))
            viewer->save(block.emplace());
        return block;
    };
    return {save, [](const ParameterBlock& block) { InfoViewer::restore(documentFrame(), block); }};
}

}  // namespace

void KelmarView::showNews(std::string_view code, const QuickInfo& item) {
    InfoViewer* viewer = nullptr;
    // The search does not stop at the first match, so of several unlocked news viewers the last in
    // the list is used. Locked ones keep what they show.
    for (const auto& window : documents()) {
        auto* candidate = dynamic_cast<InfoViewer*>(window.get());
        if (candidate && candidate->kind() == ViewerKind::News && !candidate->isLocked())
            viewer = candidate;
    }
    if (!viewer)
        viewer = new InfoViewer(*this, ViewerKind::News);
    // Watches the viewer during showInfo: if the window is gone when the call returns, it must not
    // be raised or given the focus.
    const WindowPointer alive(viewer);
    viewer->showInfo(code, item);
    if (alive) {
        viewer->bringToTop();
        viewer->takeFocus();
    }
}

void KelmarView::showCompanyDescription(std::string_view code, InfoViewer& viewer) {
    // Callers may pass a viewer of any kind; one of another kind, or a locked one, is left
    // unchanged.
    if (viewer.kind() == ViewerKind::CompanyDescription && !viewer.isLocked())
        viewer.showInfo(code, companyDescriptionItem());
}

void KelmarView::showItemCompanyDescription(std::string_view code) {
    if (InfoViewer* viewer = findInfoViewer(ViewerKind::CompanyDescription))
        showCompanyDescription(code, *viewer);
}

void KelmarView::showItemObjectInfo(std::string_view code) {
    // A hidden popup is not kept up to date. toggleObjectInfo makes up for that by reloading it
    // before it is shown again.
    if (objectInfo_ && objectInfo_->isShown())
        static_cast<ObjectInfo*>(objectInfo_.get())->setItem(code);
}

void KelmarView::openInfoViewer(int kind) {
    if (currentItem_.empty())
        return;
    // The kind travels as an int because the frame's header only declares InfoViewer and cannot
    // name its nested enum.
    const auto viewerKind = static_cast<ViewerKind>(kind);
    // An open viewer is only raised; its contents are not switched to the current item here.
    if (InfoViewer* open = findInfoViewer(viewerKind)) {
        open->bringToTop();
        return;
    }
    const bool description = viewerKind == ViewerKind::CompanyDescription;
    auto* viewer =
        new InfoViewer(*this, viewerKind, text(description ? Text::CompanyDescription : Text::OwnText));
    // A description goes through the same check of kind and lock as later changes of the item,
    // while the own text is opened directly for the item.
    if (description)
        showCompanyDescription(currentItem_, *viewer);
    else
        viewer->openItem(currentItem_);
}

void KelmarView::reloadObjectInfo() {
    const ObjectInfoOptions options = popupOptions(context());
    auto* popup = static_cast<ObjectInfo*>(objectInfo_.get());
    // The assignment fills both the member and the local pointer, so the call after the branches
    // works for a new popup and for an old one.
    if (!popup)
        objectInfo_ = popup = new ObjectInfo(*this, {}, &options);
    else
        popup->setOptions(options);
    popup->setItem(currentItem_, true);
}

bool KelmarView::toggleObjectInfo() {
    if (currentItem_.empty())
        return false;
    // Hiding keeps the window, so the next toggle reuses it and only refreshes its options and
    // item.
    if (objectInfo_ && objectInfo_->isShown()) {
        objectInfo_->hide();
        return true;
    }
    // Must come before show: it creates the popup on first use, and otherwise brings in settings
    // and an item that changed while it was hidden.
    reloadObjectInfo();
    objectInfo_->show();
    objectInfo_->bringToTop();
    return true;
}

void KelmarView::toggleInfoBrowser(bool notes) {
    // A reference to the member itself, so that the assignment below stores the new browser in the
    // right one of the two.
    WindowPointer<DocumentWindow>& browser = notes ? notesBrowser_ : infoBrowser_;
    if (browser)
        VView::closeView(browser);
    else
        browser = new InfoBrowser(*this, notes);
}

void KelmarView::restoreInfoBrowser(bool notes, const ParameterBlock& block) {
    WindowPointer<DocumentWindow>& browser = notes ? notesBrowser_ : infoBrowser_;
    // The old browser is closed first, since the member can hold only one and would lose track of
    // it.
    if (browser)
        VView::closeView(browser);
    browser = new InfoBrowser(*this, notes, &block, Style::Hidden);
}

void addInfoCommands(KelmarView& frame) {
    CommandTable& commands = frame.commands();
    commands.handle(CommandId::CompanyDescription,
                    [&frame] { frame.openInfoViewer(static_cast<int>(ViewerKind::CompanyDescription)); });
    // A negative session number disables the command.
    commands.enableWhen(CommandId::CompanyDescription, [&frame] { return frame.context().session() >= 0; });
    commands.handle(CommandId::OwnText,
                    [&frame] { frame.openInfoViewer(static_cast<int>(ViewerKind::OwnText)); });
    for (const auto& [id, notes] :
         {std::pair{CommandId::InfoBrowser, false}, {CommandId::NotesBrowser, true}}) {
        commands.handle(id, [&frame, notes] { frame.toggleInfoBrowser(notes); });
        commands.checkWhen(id, [&frame, notes] { return frame.infoBrowser(notes) != nullptr; });
    }
    commands.handle(CommandId::ObjectInfo, [&frame] { frame.toggleObjectInfo(); });
    // The popup does not exist until it is first opened, hence the test for null before asking
    // whether it is shown.
    commands.checkWhen(CommandId::ObjectInfo,
                       [&frame] { return frame.objectInfoWindow() && frame.objectInfoWindow()->isShown(); });
    // Needs the window bag to exist already. From then on it can save and restore information
    // viewers through this pair of functions.
    frame.windowBag().windowKinds[WindowKind::InfoViewer] = viewerStorage();
}

}  // namespace morvalen

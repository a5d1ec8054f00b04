// The main window's current item and object list.
#include "app/dialogs/choosers/GetVpr.h"
#include "app/matrices/info/ObjectInfo.h"
#include "app/shell/frame/FrameTexts.h"
#include "app/shell/frame/KelmarView.h"
#include "app/shell/frame/LastStatus.h"
#include "app/workspace/ItemStatus.h"
#include "app/workspace/PresBag.h"
#include "database/Qxdll.h"
#include "foundation/core/VPathString.h"
#include "foundation/ui/window/VNotifier.h"

namespace morvalen {

bool KelmarView::setCurrentItem(std::string_view code, bool choose) {
    // Reads the flag and clears it in one step. A call that arrives while the dialog or the
    // announcement below is running gets false and leaves the outer change undisturbed.
    if (!std::exchange(idle_, false))
        return false;
    const std::string item = code.empty() ? askForItem(choose) : std::string(code);
    // A cancelled choice gives an empty code, and the previous item then stays current without an
    // announcement.
    if (!item.empty()) {
        currentItem_ = item;
        announceCurrentItem();
    }
    // The only place that releases the flag. A return added above it would block each later change
    // of the item.
    idle_ = true;
    return !item.empty();
}

std::string KelmarView::askForItem(bool fromObjectList) {
    if (fromObjectList)
        return SetSelect::choose(this, objectList_.items(), {.initial = currentItem_}).value_or("");
    // Lets the chooser show information about a code while the user is still choosing;
    // currentItem_ does not change.
    const auto showInformation = [this](std::string_view code) {
        showItemCompanyDescription(code);
        showItemObjectInfo(code);
    };
    return GetVpr::chooseObject(this, {.title = Text::ChooseCurrentItem,
                                       .initial = currentItem_,
                                       .showInformation = showInformation})
        .value_or("");
}

void KelmarView::announceCurrentItem() {
    context().ini().setString(lastStatusSection, lastStatus::currentItem, currentItem_);
    showItemObjectInfo(currentItem_);
    speedBar_->showItem(currentItem_);
    showCurrentItemStatus();

    const BusyScope busy;
    broadcastChange(ChangeKind::CurrentItem);
    // With no document open and the popup not on screen, the new item would be visible nowhere but
    // in the bars, so a model window is opened.
    if (client().views().empty() && !(objectInfo_ && objectInfo_->isShown()))
        windowBag_->openModel();
}

void KelmarView::showCurrentItemStatus() {
    if (!currentItem_.empty() && statusLine_->isShown())
        showStatusText(itemStatusText(currentItem_));
}

void KelmarView::openObjectList(std::string_view path) {
    objectList_.load(path);
    showObjectList();
    // An empty list leaves the current item as it was.
    if (!objectList_.isEmpty())
        selectObject(0);
}

void KelmarView::showObjectList() {
    speedBar_->showPortfolio(objectList_);
    statusLine_->setObjectListName(objectList_.getName());
}

void KelmarView::selectObject(int index) {
    objectList_.setCurrentIndex(index);
    // The choice matters only when the list gives an empty code: the user is then asked to pick
    // from the object list.
    setCurrentItem(objectList_.getCurrentCode(), true);
}

void KelmarView::nextObject() {
    // Tested before the list moves. Otherwise setCurrentItem would refuse the change after the
    // list had already stepped on, and the two would disagree.
    if (!idle_)
        return;
    objectList_.next(true);
    setCurrentItem(objectList_.getCurrentCode(), true);
}

void KelmarView::previousObject() {
    if (!idle_)
        return;
    objectList_.previous(true);
    setCurrentItem(objectList_.getCurrentCode(), true);
}

void KelmarView::setFavoriteSet(std::string_view path) {
    favoriteSetPath_ = path;
    // An empty path clears the favourite for this run only; the stored entry stays.
    if (!path.empty()) {
        context().ini().setString(lastStatusSection, lastStatus::favoriteSet,
                                  relativePath(path, context().folders().sets));
    }
}

bool KelmarView::createAllSets(std::string_view setPath) {
    constexpr std::string_view requestKey = "CreateAllSets";
    constexpr int complete = 100;
    if (context().ini().getInt(programSection, requestKey) == 0)
        return false;
    // The request is cleared before the work, so a run that breaks off does not start it again
    // next time.
    context().ini().setInt(programSection, requestKey, 0);

    for (;;) {
        char progress[128] = {};
        const int percent = KessaDBCreateAllSets(context().session(), progress, sizeof progress);
        // Any value outside 0 to 100 ends the loop. 100 itself is still shown, as 1.0, and
        // followed by another call.
        if (percent < 0 || percent > complete)
            break;
        processBackgroundEvents();
        showStatusText(progress);
        setProgress(static_cast<float>(percent) / complete);
    }
    setProgress(0);

    if (!setPath.empty())
        openObjectList(setPath);
    else if (!currentItem_.empty())
        speedBar_->showItem(currentItem_);
    return true;
}

}  // namespace morvalen

/*
 * Selecting an object sets the list's index, then passes the code found there to `setCurrentItem`,
 * which leaves the current item alone when the code is empty.
 */
#include "app/host/DetachedFrame.h"

namespace morvalen {

bool DetachedFrame::setCurrentItem(std::string_view code, bool /*choose*/) {
    if (code.empty())
        return false;
    currentItem_ = code;
    broadcastChange(ChangeKind::CurrentItem);
    return true;
}

void DetachedFrame::openObjectList(std::string_view path) {
    objectList_.load(path);
    selectObject(0);
}

void DetachedFrame::selectObject(int index) {
    objectList_.setCurrentIndex(index);
    setCurrentItem(objectList_.getCurrentCode(), true);
}

}  // namespace morvalen

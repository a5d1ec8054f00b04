// Stands in for the frame while there is none: it keeps the selection, and has no window to tell anything.
#pragma once

#include "app/host/FrameHost.h"
#include "app/host/lists/Portfolio.h"

namespace morvalen {

// `AppContext` holds one by value and points its frame at it until `attachFrame` is given another,
// so callers of `frame()` need no null test. The setters keep their values for the getters to
// return; the display calls do nothing.
class DetachedFrame : public FrameHost {
public:
    [[nodiscard]] std::string getCurrentItem() const override { return currentItem_; }
    bool setCurrentItem(std::string_view code, bool choose = false) override;
    [[nodiscard]] Portfolio& objectList() override { return objectList_; }
    void openObjectList(std::string_view path) override;
    void selectObject(int index) override;
    [[nodiscard]] std::string favoriteSet() const override { return favoriteSet_; }
    void setFavoriteSet(std::string_view path) override { favoriteSet_ = path; }

    void showStatusText(std::string_view) override {}
    void setProgress(float) override {}
    // An operation that polls this is never told to stop.
    [[nodiscard]] bool userBreakRequested() override { return false; }
    void processBackgroundEvents() override {}

    // `setCurrentItem` still calls this, so a derived class that overrides it hears of each
    // accepted item.
    void broadcastChange(ChangeKind, std::intptr_t = noChangeArgument) override {}
    void presentationListChanged(std::string_view, bool) override {}
    void postToWindow(std::uint32_t, int, std::intptr_t, std::intptr_t) override {}
    void showHelpTopic(int) override {}
    void showNews(std::string_view, const QuickInfo&) override {}

private:
    std::string currentItem_;
    Portfolio objectList_;
    std::string favoriteSet_;
};

}  // namespace morvalen

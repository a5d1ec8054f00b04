// The bag's life, and its feed timer.
#include "app/workspace/PresBag.h"

#include <algorithm>
#include <cassert>

#include "app/dialogs/frame/DocumentFrame.h"
#include "app/host/AppContext.h"
#include "platform/Clock.h"
#include "platform/File.h"

namespace morvalen {
namespace {

constexpr int longestFeedInterval = 60'000;
constexpr std::string_view snapshotFile = "Tusmel";

PresBag* newest = nullptr;

}  // namespace

// The bags form a chain: each remembers the one that was newest before it, and its destructor puts
// that one back. They must therefore be destroyed in the reverse order of their making.
PresBag::PresBag(OperatorBag& operators)
    : operators_(operators),
      previous_(std::exchange(newest, this)),
      feedTimer_([] { appContext().feed().kickNotifier(); }) {
    registerCharts();
}

PresBag::~PresBag() {
    newest = previous_;
}

PresBag* PresBag::running() {
    return newest;
}

PresBag& presBag() {
    assert(newest);
    return *newest;
}

void PresBag::windowClosed() {
    DocumentFrame* frame = DocumentFrame::running();
    // A closing frame keeps the workspace name. Otherwise the last view to go ends the workspace,
    // and the windows kept for its next save go with it.
    if (frame && !frame->isClosing() && !workspaceName_.empty() && frame->client().views().empty()) {
        setWorkspaceName({});
        unshownWindows_.clearNodes();
    }
}

void PresBag::setWorkspaceName(std::string_view name) {
    workspaceName_ = name;
    documentFrame().showWorkspaceName(workspaceName_);
}

void PresBag::startFeedTimer() {
    feedEnabled_ = true;
    restartFeedTimer();
}

void PresBag::suspendFeedTimer() {
    feedTimer_.stop();
    ++feedSuspendCount_;
}

void PresBag::resumeFeedTimer() {
    // Suspensions nest, so two need two resumes. Stopping at 0 matters: after a surplus resume, a
    // count of -1 would make the next suspension ineffective.
    feedSuspendCount_ = std::max(0, feedSuspendCount_ - 1);
    restartFeedTimer();
}

void PresBag::applyTimerSettings() {
    restartFeedTimer();
}

void PresBag::restartFeedTimer() {
    // An interval of 0 becomes 1, and 90000 becomes 60000.
    if (feedEnabled_ && !isFeedSuspended())
        feedTimer_.start(std::clamp(appContext().options().idTimerInterval, 1, longestFeedInterval));
}

std::string PresBag::getDataFileTime() {
    const auto info = files::info(appContext().folders().data + std::string(snapshotFile));
    if (!info)
        return {};
    const LocalTime at = toLocalTime(info->modifiedSeconds());
    return Time::dateTime(at.year, at.month, at.day, at.hour, at.minute, at.second).format();
}

}  // namespace morvalen

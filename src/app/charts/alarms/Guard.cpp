/*
 * Holds the alarm levels, runs their checks and passes on the results. A step on a level usually
 * goes through check, which compares the level before and after and notes a new firing in
 * newlyFired_. The observer is told as the list changes; commit then saves, and after that hands
 * the noted firings to the listener. Saving does nothing until loadLevels has run, so an unloaded
 * manager leaves its file alone.
 */
#include "app/charts/alarms/Guard.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "app/charts/alarms/AlarmFile.h"
#include "app/charts/alarms/AlarmTexts.h"
#include "app/host/Messages.h"
#include "platform/File.h"
#include "platform/Path.h"

namespace morvalen {
namespace {

/// Cancel is the default, so that a program with nobody at the keyboard goes on.
bool userRetries(std::string_view path) {
    const MessageStyle style{MessageIcon::Error, MessageButtons::RetryCancel, 1};
    return showFrameMessage(text(Text::AlarmsNotSaved) + std::string(path), {}, style) == Answer::Retry;
}

}  // namespace

Guard::Guard(AlarmSources sources, std::string_view file, Listener listener)
    : sources_(sources), path_(file), listener_(std::move(listener)) {}

Guard::~Guard() {
    // Catches what was changed without a save, such as signal levels whose caller has not called
    // saveLevels.
    saveLevels();
}

void Guard::loadLevels() {
    levels_.clear();
    file_.load(path_, hasLevelCount);
    // Must be set before commit, whose save would otherwise be turned away.
    loaded_ = true;
    // The alarm file is read without a limit, so that the save below drops none of its levels.
    static_cast<void>(appendStored(file_.block(), std::numeric_limits<int>::max()));
    tell(Change::Replaced);
    commit();
}

bool Guard::saveLevels() {
    // The feed goes on while the user is asked about a failure; what it changes is in the next attempt.
    if (!loaded_ || saving_)
        return false;
    const auto attempt = [this] {
        std::vector<const GuardLevel*> all;
        for (const auto& level : levels_)
            all.push_back(level.get());
        file_.block() = alarmFileBlock(all);
        // The folder is created only after a first failure, and then the save is tried once more.
        const bool saved = file_.save() || (files::createFolders(path::folderOf(path_)) && file_.save());
        // The levels themselves are the master copy; the block is filled anew for each attempt.
        file_.block().clearNodes();
        return saved;
    };
    saving_ = true;
    bool saved = attempt();
    while (!saved && userRetries(path_))
        saved = attempt();
    saving_ = false;
    return saved;
}

bool Guard::writeLevels(std::string_view path, std::span<const GuardLevel* const> levels) {
    if (levels.empty())
        return false;
    const ParameterBlock file = alarmFileBlock(levels);
    while (!file.writeFile(path, true)) {
        if (!userRetries(path))
            return false;
    }
    return true;
}

bool Guard::importLevels(std::string_view path) {
    ParameterBlock file;
    if (!file.readFile(path, true) || !hasLevelCount(file))
        return false;
    // With 15,990 levels held there is room for 10; the first 10 of the file stay even if more
    // were stored.
    const bool complete = appendStored(file, mostLevels - count());
    tell(Change::Replaced);
    if (!complete)
        showMessage(Text::TooManyAlarms);
    // commit stands first so that the levels that did fit are saved even when some did not.
    return commit() && complete;
}

bool Guard::appendStored(const ParameterBlock& file, int room) {
    for (const ParameterBlock* stored : storedAlarmLevels(file)) {
        // With room for 2, two levels are taken and a third gives false; a file of exactly two
        // gives true.
        if (room-- <= 0)
            return false;
        check(append(std::make_unique<GuardLevel>(sources_, nextId_, *stored)), &GuardLevel::startWatch);
    }
    return true;
}

GuardLevel& Guard::append(std::unique_ptr<GuardLevel> level) {
    // Ids only grow and are not used again after a removal. That keeps levels_ sorted, as
    // levelIndexOfId needs, and a late message for a removed level cannot reach another one.
    nextId_ = level->id() + 1;
    return *levels_.emplace_back(std::move(level));
}

const GuardLevel* Guard::levelAt(int index) const {
    return index >= 0 && index < count() ? levels_[index].get() : nullptr;
}

int Guard::levelIndexOfId(int id) const {
    // The search gives the first id that is not smaller, so it must still be compared: among 0, 2
    // and 5, looking for 3 finds 5 and answers -1.
    const auto found = std::ranges::lower_bound(levels_, id, {}, &GuardLevel::id);
    return found != levels_.end() && (*found)->id() == id ? static_cast<int>(found - levels_.begin()) : -1;
}

bool Guard::ensureRoom() const {
    if (count() < mostLevels)
        return true;
    showMessage(Text::TooManyAlarms);
    return false;
}

std::optional<int> Guard::addLevel(AlarmTerms terms) {
    if (!ensureRoom())
        return std::nullopt;
    // Kept apart from the level, which the listener may remove during commit.
    const int id = nextId_;
    check(append(std::make_unique<GuardLevel>(sources_, id, std::move(terms), GuardLevel::Progress{})),
          &GuardLevel::rearm);
    tell(Change::Added, id);
    commit();
    return id;
}

bool Guard::addLevel(const SignalLevel& signal) {
    if (!ensureRoom())
        return false;
    // The line is to be crossed from the side where the price stands: a last price of 105 with a
    // line at 100 waits for a fall.
    const bool above = signal.lastPrice > signal.value;
    const AlarmTerms terms{.itemCode = signal.itemCode,
                           .comment = signal.comment,
                           .mSig = true,
                           .timeStart = signal.start,
                           .timeStop = signal.stop,
                           .valueStart = signal.value,
                           .valueType = above ? crossing::FromAbove : crossing::FromBelow};
    const GuardLevel::Progress progress{
        .status = signal.stop < Time::today() ? GuardLevel::Expired : GuardLevel::Active,
        .timeCheck = signal.checked,
        .valueLast = signal.lastPrice};
    const int id = nextId_;
    check(append(std::make_unique<GuardLevel>(sources_, id, terms, progress)), &GuardLevel::startWatch);
    tell(Change::Added, id);
    // A firing cannot wait for the caller's save, since the listener is told in commit. Without
    // one, a whole series of signals costs a single save.
    if (!newlyFired_.empty())
        commit();
    return true;
}

void Guard::changeLevel(int index, AlarmTerms terms) {
    if (!levelAt(index))
        return;
    GuardLevel& level = *levels_[index];
    level.restart(std::move(terms));
    // Done here and not through check, which would miss a level that had fired before the change
    // and fires again at once.
    if (level.hasFired())
        newlyFired_.push_back(level.id());
    tell(Change::Changed, level.id());
    commit();
}

bool Guard::rearmLevel(int index) {
    if (!levelAt(index) || !levels_[index]->hasFired())
        return false;
    GuardLevel& level = *levels_[index];
    check(level, &GuardLevel::rearm);
    tell(Change::Changed, level.id());
    commit();
    return true;
}

void Guard::removeLevel(int index) {
    if (!levelAt(index))
        return;
    // Both are copied because erasing destroys the level, and they are needed afterwards.
    const int id = levels_[index]->id();
    const std::string item = levels_[index]->terms().itemCode;
    levels_.erase(levels_.begin() + index);
    tell(Change::Removed, id);
    saveLevels();
    if (chartRefresh_)
        chartRefresh_(item);
}

void Guard::removeExpiredLevels(int days) {
    const Time threshold = Time::now().subtract(TimeUnit::Days, days);
    std::vector<std::string> items;
    const auto isOld = [&](const auto& level) {
        const bool old = level->terms().mSig && level->terms().timeStop < threshold;
        // Notes each item once, while its levels still exist, so that its charts are redrawn only
        // once.
        if (old && std::ranges::find(items, level->terms().itemCode) == items.end())
            items.push_back(level->terms().itemCode);
        return old;
    };
    if (std::erase_if(levels_, isOld) == 0)
        return;
    tell(Change::Replaced);
    saveLevels();
    // The charts of those items still draw the removed lines.
    for (const std::string& item : items) {
        if (chartRefresh_)
            chartRefresh_(item);
    }
}

// Every row shows the line's value of today, so a table rewrites them all.
void Guard::recheckLevels() {
    checkAll(&GuardLevel::dailyCheck, [](const GuardLevel&) { return true; });
}

void Guard::feedChanged(int levelId) {
    // The id serves only to find the item: one piece of news updates every level of that item. An
    // id that is no longer in the list is ignored.
    const GuardLevel* named = levelOfId(levelId);
    if (!named)
        return;
    const std::string item = named->terms().itemCode;
    const auto ofItem = [&item](const GuardLevel& level) { return level.terms().itemCode == item; };
    checkAll(
        [&ofItem](GuardLevel& level) {
            if (ofItem(level))
                level.intradayUpdate();
        },
        ofItem);
}

// No message is handled during a pass, so the list cannot change under it.
void Guard::checkAll(const Check& step, const std::function<bool(const GuardLevel&)>& shown) {
    bool changed = false;
    for (const auto& level : levels_) {
        // The |= calls check for every level, where || would stop at the first change.
        changed |= check(*level, step);
        if (observer_ && shown(*level))
            tell(Change::Changed, level->id());
    }
    // Waits for the end of the loop, since the listener may add or remove levels.
    if (changed)
        commit();
}

bool Guard::check(GuardLevel& level, const Check& step) {
    const bool hadFired = level.hasFired();
    const GuardLevel::Progress before = level.progress();
    step(level);
    // Only the step from not fired to fired counts, so a level that stays fired is not reported at
    // each pass.
    if (level.hasFired() && !hadFired)
        newlyFired_.push_back(level.id());
    return level.progress() != before;
}

bool Guard::commit() {
    const bool saved = saveLevels();
    tellListener();
    return saved;
}

void Guard::tellListener() {
    // The list is emptied before the first call, so that a listener whose change leads to another
    // commit does not hear of the same firings again. Ids are looked up one by one because an
    // earlier call may have removed a level.
    for (const int id : std::exchange(newlyFired_, {})) {
        if (const GuardLevel* level = levelOfId(id); level && listener_)
            listener_(*level);
    }
}

}  // namespace morvalen

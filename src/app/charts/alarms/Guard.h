// The alarm manager: it owns the levels, keeps them in the alarm file, checks them and tells of those that
// fire. It has no window; "app/charts/alarms/GuardWindow.h" puts it into the application.
#pragma once

#include <functional>
#include <memory>
#include <span>

#include "app/charts/alarms/GuardLevel.h"
#include "app/host/settings/StoredBlock.h"

namespace morvalen {

/// An alarm at the price that would give a model's signal.
struct SignalLevel {
    std::string itemCode;
    std::string comment;
    float lastPrice = 0;
    float value = 0;
    Time checked;
    Time start;
    Time stop;
};

/// Every change is saved, unless its description says otherwise. An index is a position in `levels`, and
/// one that is none is ignored.
class Guard {
public:
    static constexpr int mostLevels = 16000;

    /// Hears once of each firing, after it has been saved. It may change the levels.
    using Listener = std::function<void(const GuardLevel&)>;

    /// What became of the levels, for a table that shows them.
    struct Change {
        enum Kind { Added, Changed, Removed, Replaced };
        Kind kind = Changed;
        int id = -1;  ///< none for `Replaced`, where any number of levels came and went
    };
    /// Hears of every change as it happens, before it is saved. It must not change the levels.
    using Observer = std::function<void(const Change&)>;
    /// Draws the levels of an item anew in the charts that show them. It must not change the levels.
    using ChartRefresh = std::function<void(std::string_view itemCode)>;

    /// It holds no levels, and saves none, until `loadLevels`.
    Guard(AlarmSources sources, std::string_view file, Listener listener);
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;
    ~Guard();

    void setObserver(Observer observer) { observer_ = std::move(observer); }
    void setChartRefresh(ChartRefresh refresh) { chartRefresh_ = std::move(refresh); }

    // Files (docs/formats/alarms.md)

    /// Also checks what has happened since the last run. An unreadable file is set aside.
    void loadLevels();
    /// After a failure the user may retry; false when they give up.
    bool saveLevels();
    /// Nothing is written for an empty list.
    static bool writeLevels(std::string_view path, std::span<const GuardLevel* const> levels);
    /// False for a file that cannot be read, when not all its levels had room, and when they were not saved.
    bool importLevels(std::string_view path);

    // The levels

    /// In the order in which they were added.
    [[nodiscard]] const std::vector<std::unique_ptr<GuardLevel>>& levels() const { return levels_; }
    [[nodiscard]] int count() const { return static_cast<int>(levels_.size()); }
    /// Null, and -1, when there is none.
    [[nodiscard]] const GuardLevel* levelAt(int index) const;
    [[nodiscard]] int levelIndexOfId(int id) const;
    [[nodiscard]] const GuardLevel* levelOfId(int id) const { return levelAt(levelIndexOfId(id)); }

    /// Whether one more level can be added. The user is told when it cannot.
    [[nodiscard]] bool ensureRoom() const;
    /// Watched from now on. Answers its id; nothing when there is no room.
    std::optional<int> addLevel(AlarmTerms terms);
    /// Not saved: the caller calls `saveLevels` after the last one. False when there is no room.
    bool addLevel(const SignalLevel& signal);
    /// The level is active again, from now on.
    void changeLevel(int index, AlarmTerms terms);
    /// A level that has fired waits again, from now on; any other is left alone. True when it was rearmed.
    bool rearmLevel(int index);
    /// Saved, and then the charts of its item are drawn anew.
    void removeLevel(int index);
    /// The signal levels that stopped more than that many days ago.
    void removeExpiredLevels(int days);

    // Checking

    /// Checks all levels against the daily prices, and saves once if anything changed.
    void recheckLevels();
    /// The feed has news of that level's item.
    void feedChanged(int levelId);

private:
    using Check = std::function<void(GuardLevel&)>;

    [[nodiscard]] bool appendStored(const ParameterBlock& file, int room);
    GuardLevel& append(std::unique_ptr<GuardLevel> level);
    /// True when the level has something new to be saved.
    bool check(GuardLevel& level, const Check& step);
    /// The observer hears of every level that `shown` takes.
    void checkAll(const Check& step, const std::function<bool(const GuardLevel&)>& shown);
    void tell(Change::Kind kind, int id = -1) const {
        if (observer_)
            observer_({kind, id});
    }
    /// Saves, and then tells the listener of what has fired.
    bool commit();
    void tellListener();

    AlarmSources sources_;
    std::string path_;
    Listener listener_;
    Observer observer_;
    ChartRefresh chartRefresh_;
    StoredBlock file_;
    std::vector<std::unique_ptr<GuardLevel>> levels_;  ///< their ids ascend
    std::vector<int> newlyFired_;
    int nextId_ = 0;
    bool loaded_ = false;
    bool saving_ = false;
};

}  // namespace morvalen

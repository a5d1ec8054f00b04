// One price alarm, and the rules by which it waits, fires and expires.
#pragma once

#include "app/charts/alarms/AlarmSources.h"
#include "app/charts/alarms/AlarmTerms.h"
#include "foundation/core/ParameterBlock.h"

namespace morvalen {

/// A level only changes its own state. Its `Guard` sees that it has fired, saves it and tells the user.
class GuardLevel {
public:
    /// The bits of "Status".
    enum Status {
        Active = 0x01,
        Expired = 0x02,
        VolumeMet = 0x04,
        PriceCrossed = 0x08,
        // The sides at the latest evaluation; on the line counts as below it
        PriceAbove = 0x10,
        PriceBelow = 0x20,
        VolumeAbove = 0x40,
        VolumeBelow = 0x80,
    };

    /// How far the watching has come. Members are named for their keys.
    struct Progress {
        int status = Active;
        Time timeCheck = Time::now();  ///< of the newest data that was checked
        float valueLast = 0;
        float volumeLast = 0;
        float volumeDeal = 0;

        bool operator==(const Progress&) const = default;
    };

    /// Neither checks anything before `startWatch`.
    GuardLevel(AlarmSources sources, int id, AlarmTerms terms, Progress progress);
    GuardLevel(AlarmSources sources, int id, const ParameterBlock& stored);
    GuardLevel(const GuardLevel&) = delete;
    GuardLevel& operator=(const GuardLevel&) = delete;
    ~GuardLevel() { stopWatch(); }

    void save(ParameterBlock& block) const;

    /// Holds for this run of the program.
    [[nodiscard]] int id() const { return id_; }
    [[nodiscard]] const AlarmTerms& terms() const { return terms_; }
    [[nodiscard]] const Progress& progress() const { return progress_; }
    /// The price of the line at that date; an invalid one means now.
    [[nodiscard]] float valueAt(Time date = {}) const;

    [[nodiscard]] bool hasFired() const { return has(PriceCrossed) && has(VolumeMet); }
    [[nodiscard]] bool isExpired() const { return has(Expired); }
    /// Only a pending level is checked.
    [[nodiscard]] bool isPending() const { return !terms_.itemCode.empty() && !isExpired() && !hasFired(); }

    /// Checks the daily records and the latest quote, and subscribes to the item's news.
    void startWatch();
    void stopWatch();
    /// Goes through every day since the last check.
    void dailyCheck();
    /// False when there was no new quote to take.
    bool intradayUpdate();

    /// Makes the level active from now on, on the side of the line where the price stands.
    void rearm();
    /// The same with new terms.
    void restart(AlarmTerms terms);

private:
    [[nodiscard]] bool has(Status bit) const { return (progress_.status & bit) != 0; }
    void set(Status bit, bool on) {
        progress_.status = on ? progress_.status | bit : progress_.status & ~bit;
    }

    void load(const ParameterBlock& block);
    [[nodiscard]] float startValue() const;
    void checkDay(const QXRec& day);
    void takeQuote(const LatestQuote& quote, float dealVolume);
    void expireIfOverdue();
    void evaluate();
    bool passes(float quantity, float limit, int condition, Status above, Status below);

    AlarmSources sources_;
    int id_;
    AlarmTerms terms_;
    Progress progress_;
    FeedToken feedToken_ = 0;
    bool subscribed_ = false;
};

}  // namespace morvalen

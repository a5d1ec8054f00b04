// The signal job of one presentation: for each object, the price at which its buy or sell signal would fire
// on the next bar, found by halving the distance in whole price steps.
#pragma once

#include <atomic>
#include <functional>

#include "app/optimise/jobs/XOptPresBase.h"

namespace morvalen {

class XMSig;

struct SignalRow {
    std::string code;
    Time referenceTime;        ///< of the last real bar
    float referencePrice = 0;  ///< its close
    float triggerPrice = 0;
    bool alarmSaved = false;
};

/// One object, prepared on the thread of the windows for the worker that searches it.
struct SignalUnit {
    std::string code;
    std::unique_ptr<WorkerValues> values;
    std::vector<std::uint32_t> timeWords;  ///< with the signal bar
    Time referenceTime;
    float referencePrice = 0;
    double step = 0;
    // The steps of the buy and of the sell range; 0 when that search is off.
    int buyLimit = 0;
    int sellLimit = 0;
};

class XMSigPresentation : public XOptPresBase {
public:
    XMSigPresentation(XMSig& settings, std::unique_ptr<XPresentation> presentation, SignalPositions signals);

    bool startRun();
    /// Loads the object and appends the signal bar. `parameterType` is the type of stored optimal parameters
    /// to run with, or nothing for the presentation's own. Nothing when the object is skipped: it then joins
    /// the objects without result.
    [[nodiscard]] std::optional<SignalUnit> prepareObject(const std::string& code,
                                                          std::optional<int> parameterType);
    /// The search, on a worker. Nothing when no signal fires within the range, or the run was cancelled.
    /// `note`, when given, gets the price of the smallest step that has fired so far.
    [[nodiscard]] std::optional<SignalRow> computeSignal(SignalUnit& unit, std::atomic<float>* note) const;
    /// The found rows are kept in the order of the objects.
    void addRow(SignalRow row) { rows_.push_back(std::move(row)); }

    [[nodiscard]] const std::vector<SignalRow>& rows() const { return rows_; }
    [[nodiscard]] int indexOfObject(std::string_view code) const;
    [[nodiscard]] std::string commentText(std::string_view code) const;
    /// The same of the signal at that place of `rows`.
    [[nodiscard]] std::string commentTextAt(int index) const;
    bool addAlarm(std::string_view code);
    /// Stops at the first failure; then saves the alarm list.
    bool addAllAlarms();

    /// The price step of a reference price; not above 0 when there is none.
    [[nodiscard]] static double stepSize(bool absolute, float step, float percentStep, float price);
    /// Just short of the price `steps` steps away, up for a buy and down for a sell.
    [[nodiscard]] static float triggerPrice(float reference, int steps, double step, bool buy);
    /// Halves its way to the smallest step at which `fires` holds, from `limit` steps down; 0 when none
    /// fires. Nothing when a probe gives nothing.
    [[nodiscard]] static std::optional<int> searchSteps(int limit,
                                                        const std::function<std::optional<bool>(int)>& fires);

private:
    XMSig& settings_;
    std::vector<SignalRow> rows_;
    std::vector<double> storedValues_;
};

}  // namespace morvalen

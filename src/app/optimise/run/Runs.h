// Runs of the optimisation and of the signal scan: in their progress dialogs, or without one.
#pragma once

#include <string_view>

namespace morvalen {

class XMSig;
class XParOpt;

/// What a run shows while it goes. Every call comes on the thread of the windows.
class RunProgress {
public:
    virtual ~RunProgress() = default;

    /// The current model: its name, its number from 1, and how many there are.
    virtual void showModel(std::string_view name, int number, int count) = 0;
    virtual void showObject(std::string_view code, int number, int count) = 0;
    /// The current model's steps and the run's, each with its expected number.
    virtual void showCounts(double steps, double ofModel, double done, double total) = 0;
    /// A line of the signal scan's own: the price that its search has reached, or nothing.
    virtual void showNote(std::string_view /*text*/) {}
    /// Lets the windows work: at most 20 times a second.
    virtual void pump() = 0;
    virtual void finish() = 0;
};

/// Both answer false when the run was cancelled.
bool runOptimisation(XParOpt& settings);
bool runSignals(XMSig& settings);

/// The runs themselves, for a progress of the caller's.
bool runOptimisation(XParOpt& settings, RunProgress& progress);
bool runSignals(XMSig& settings, RunProgress& progress);

}  // namespace morvalen

// The application object: what lives for the whole run and is no window.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/host/AppContext.h"
#include "app/indicators/operators/OperatorBag.h"

namespace morvalen {

class KelmarView;
class ShellOptimisation;

class Kelmar {
public:
    /// Logs on to the database; ask `context().startError()` afterwards.
    explicit Kelmar(KelmarView& frame);
    Kelmar(const Kelmar&) = delete;
    Kelmar& operator=(const Kelmar&) = delete;
    ~Kelmar();

    [[nodiscard]] KelmarView& frame() const { return frame_; }
    [[nodiscard]] AppContext& context() { return context_; }
    [[nodiscard]] OperatorBag& operatorBag() { return operatorBag_; }
    /// The settings of optimisations and signal scans that scripts run.
    [[nodiscard]] ShellOptimisation& optimisation() { return *optimisation_; }

    /// Takes changed settings into use.
    void readSettings();

    /// The script that runs, or is to run next; empty for none.
    [[nodiscard]] const std::string& autoPilotFile() const { return autoPilotFile_; }
    void setAutoPilotFile(std::string_view path) { autoPilotFile_ = path; }
    /// Runs that script, or those that it lists, and returns when they have ended.
    void runAutoPilotFile();
    /// A running script stops when this count changes.
    [[nodiscard]] int endedAutoPilots() const { return endedAutoPilots_; }

    /// A script asks for the program to end after the start-up.
    void setAutoClose(bool on) { autoClose_ = on; }
    /// By a script or by the settings. Closing then asks nothing and records nothing.
    [[nodiscard]] bool closesItself() const { return autoClose_ || isAutoCloseSet(context_.ini()); }

private:
    void executeAutoPilot();
    void endAutoPilot();

    KelmarView& frame_;
    AppContext context_;
    OperatorBag operatorBag_{context_};
    std::unique_ptr<ShellOptimisation> optimisation_;
    std::string autoPilotFile_;
    int endedAutoPilots_ = 0;
    bool autoClose_ = false;
};

}  // namespace morvalen

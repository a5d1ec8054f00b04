// The step that runs before the first start. The suite has no data service to log on to, so it asks nothing.
#pragma once

#include "database/settings/Settings.h"

namespace morvalen::Setup {

class SetupWizard {
public:
    SetupWizard();

    [[nodiscard]] bool isDone() const;
    /// Marks the step as done; if that cannot be saved, it runs again at the next start.
    void Run();

private:
    Settings::Ini::Key firstTime_;
};

}  // namespace morvalen::Setup

/*
 * The setup step counts as done once the FirstTime key in section User reads 1.
 */
#include "setup/SetupWizard.h"

namespace morvalen::Setup {

SetupWizard::SetupWizard()
    : firstTime_(Settings::Ini::File(Settings::quofeedIniPath()).section(u"User").key(u"FirstTime")) {}

bool SetupWizard::isDone() const {
    return firstTime_.getInt(0) == 1;
}

void SetupWizard::Run() {
    firstTime_.setString(u"1");
}

}  // namespace morvalen::Setup

// The settings dialog.
#pragma once

#include "app/host/settings/QXSettings.h"

namespace morvalen {

/// Changes the records, and answers true, only when the user confirms. It suits `QXSettings::showDialog`.
bool ShowSettings(GeneralSettings& general, AnalysisSettings& analysis);

}  // namespace morvalen

// The dialog that edits the level lines of one value axis of a presentation's pane: lines at a fixed value,
// or at the value of an integer or real input of the presentation.
#pragma once

#include "app/models/presentation/XPresentation.h"

namespace morvalen {

class VWindow;

/// Runs the dialog; true after OK, when `levelLines` has changed in place. Lines that stay chosen keep their
/// identity and order; new ones follow them.
bool editLevelLines(VWindow* owner, XPresentation& presentation, XLevelLineList& levelLines);

}  // namespace morvalen

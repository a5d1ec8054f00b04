// The dialog that edits one legend line of a presentation's pane: its fixed texts and variables, and the
// graph whose colour it shows.
#pragma once

#include "app/models/presentation/XPresentation.h"

namespace morvalen {

class VWindow;

/// Works on a copy. After OK the copy stands in the pane's list in place of `line`, which is deleted, and
/// `line` points to it; true then.
bool editLegendLine(VWindow* owner, XPresentation& presentation, XPane& pane, XLegendLine*& line);

}  // namespace morvalen

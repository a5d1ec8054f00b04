// The table windows in the frame: the services of the window bag, the kinds of a workspace, and charts
// opened from a table.
#pragma once

namespace morvalen {

class KelmarView;

void addTableServices(KelmarView& frame);

}  // namespace morvalen

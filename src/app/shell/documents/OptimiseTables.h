// The tables of the optimisation store in the frame: stored optimal parameters, best models and their
// collection, over the frame's object list, with their kinds in workspaces.
#pragma once

namespace morvalen {

class KelmarView;
class MatrixMdiView;
class Portfolio;

/// The kinds, the workspace storage and the menu commands of the three tables.
void addOptimiseTables(KelmarView& frame);

// Each opens nothing without a current object list, or one with items for the collection, and answers the
// window or null.
MatrixMdiView* openOptimalParameters(KelmarView& frame);
MatrixMdiView* openBestModelTable(KelmarView& frame);
/// `interval` is 0 day, 1 week, 2 month and 3 or 4 intraday.
MatrixMdiView* openBestCollectionTable(KelmarView& frame, int interval, const Portfolio& list);

}  // namespace morvalen

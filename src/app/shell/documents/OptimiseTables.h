// The tables of the optimisation store in the frame: stored optimal parameters, best models and their
// collection, over the frame's object list, with their kinds in workspaces.
#pragma once

namespace morvalen {

class KelmarView;
class Portfolio;

/// The kinds, the workspace storage and the menu commands of the three tables.
void addOptimiseTables(KelmarView& frame);

// Each opens nothing without a current object list, or one with items for the collection.
void openOptimalParameters(KelmarView& frame);
void openBestModelTable(KelmarView& frame);
/// `interval` is 0 day, 1 week, 2 month and 3 or 4 intraday.
void openBestCollectionTable(KelmarView& frame, int interval, const Portfolio& list);

}  // namespace morvalen

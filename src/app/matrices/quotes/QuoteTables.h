// The kinds of the live-quote tables: the real-time table (2) over an object list.
#pragma once

#include <string_view>

namespace morvalen {

class MatrixMdiView;
class MatrixTableView;
class VPopupMenu;
class ParameterBlock;
class Portfolio;

/// A real-time table window over the list, subscribed to the feed; with a block, as it was saved.
MatrixMdiView* openRealTimeTable(const Portfolio& list, const ParameterBlock* saved, std::string_view title);

/// "Markera" with its colour, and "Sortera automatiskt": the items of every table of live quotes.
void addLiveQuoteItems(MatrixTableView& view, VPopupMenu& menu);

void registerQuoteTableKinds();

}  // namespace morvalen

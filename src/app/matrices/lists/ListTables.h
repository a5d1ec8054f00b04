// The kinds of the price history (6) and the latest update (5): their windows and their menus.
#pragma once

#include <string_view>

namespace morvalen {

class MatrixMdiView;
class ParameterBlock;
class Portfolio;

/// Over the list, or, with a block, as it was saved.
MatrixMdiView* openPriceHistory(const Portfolio& list, const ParameterBlock* saved, std::string_view title);
/// Over "data.txt" of the program folder; null, which the user is told, without that file.
MatrixMdiView* openLatestUpdate();

void registerListTableKinds();

}  // namespace morvalen

// The two tables of models: a model sheet over an object list (kind 4), and a chart's model table
// (kind 3). Their kinds are registered by `registerSheetTableKinds`.
#pragma once

#include <functional>

#include "app/host/lists/Portfolio.h"
#include "foundation/core/ParameterBlock.h"

namespace morvalen {

class MatrixMdiView;
class OperatorBag;
class VMdiAppView;

/// The kinds of the tables of models. The windows open in the running frame, and the bag serves every run.
void registerSheetTableKinds(std::function<OperatorBag&()> operators);

/// Runs the specification over the list in a new window; null, with no window, when it cannot run.
MatrixMdiView* openModelSheetTable(VMdiAppView& frame, OperatorBag& operators, const Portfolio& list,
                                   const ParameterBlock& spec, bool maximised,
                                   const ParameterBlock* saved = nullptr);
/// From the block that the window wrote: its "MODELBLOCK" over the list of its "PORTFOLIO".
MatrixMdiView* restoreModelSheetTable(VMdiAppView& frame, OperatorBag& operators,
                                      const ParameterBlock& saved);

/// The help of a model sheet by its "HelpCode".
[[nodiscard]] int modelSheetHelpId(const ParameterBlock& spec);

}  // namespace morvalen

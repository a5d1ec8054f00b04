// A presentation that has one of everything, made without the model language.
#pragma once

#include "app/models/presentation/XPresentation.h"

namespace morvalen::test {

/// Of `Band(Kurs; Period, Bredd, Visa; VAR Kop, Salj)` in "Test", whose result is the variable "Band".
///
/// The first pane has the main object with the signals, and "Band" with a channel; the second has the profit
/// test and two level lines. The rows of the form are Period, Bredd, Visa (which switches the graph and
/// column of "Band"), a group with the looks of the chart, the analysis period's four, the channel and the
/// profit test.
[[nodiscard]] std::unique_ptr<XPresentation> samplePresentation();

/// The block at a path such as "multiChartPB/chartPB #1". Throws when there is none.
[[nodiscard]] ParameterBlock& blockAt(ParameterBlock& root, std::string_view path);

/// The block on one line: `name=value#tag`, with sub-blocks in braces. Those named in `folded` read `{..}`.
[[nodiscard]] std::string outline(const ParameterBlock& block,
                                  std::initializer_list<std::string_view> folded = {});

}  // namespace morvalen::test

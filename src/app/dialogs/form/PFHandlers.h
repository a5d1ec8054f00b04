// The entries of the parameter form, one kind for each word that a row's "Type" can hold.
#pragma once

#include <memory>

#include "app/dialogs/form/ZEntryHandler.h"
#include "foundation/ui/dialog/DialogTemplate.h"

namespace morvalen {

/// The entry's place in the form's template. A row of an unknown type has none, and keeps its value.
[[nodiscard]] dlg::Item entryItem(const ParameterBlock& row, int index);
/// Binds to that place and shows the row's value.
[[nodiscard]] std::unique_ptr<ZEntryHandler> makeEntryHandler(ParameterBlock& row, int index,
                                                              PBlockForm& form);

}  // namespace morvalen

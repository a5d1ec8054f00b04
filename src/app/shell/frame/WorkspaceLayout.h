// The main window's own part in workspaces: its layout, and the workspace at start-up and at exit.
#pragma once

#include "foundation/core/ParameterBlock.h"
#include "foundation/ui/window/VView.h"

namespace morvalen {

class KelmarView;

// The frame's place is stored in the same way in a workspace and from run to run.
void storePlacement(const WindowPlacement& placement, ParameterBlock& block);
void applyPlacement(const ParameterBlock& block, VView& frame);

// The block "Global" (docs/formats/workspaces.md)
void saveWorkspaceLayout(KelmarView& frame, ParameterBlock& layout);
void restoreWorkspaceLayout(KelmarView& frame, const ParameterBlock& layout, bool withPlacement);

/// Asks for a name when the workspace has none. False when nothing was saved.
[[nodiscard]] bool saveCurrentWorkspace(KelmarView& frame);

}  // namespace morvalen

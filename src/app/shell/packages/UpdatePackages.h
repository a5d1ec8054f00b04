// The update packages that wait in the data folder (docs/formats/update-packages.md).
#pragma once

namespace morvalen {

class KelmarView;

/// Imports each and deletes it. One that fails stays for the next start.
void importUpdatePackages(KelmarView& frame);

}  // namespace morvalen

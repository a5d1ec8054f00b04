/*
 * Maps each kind of document to its label, folder, file extension and default name, reading the
 * folders anew at every call.
 */
#include "app/shell/documents/DocumentTypes.h"

#include "app/host/AppContext.h"

namespace morvalen {

DocumentType documentType(DocumentKind kind, std::string_view defaultName) {
    const Folders& folders = appContext().folders();
    const std::string name(defaultName);
    switch (kind) {
    case DocumentKind::Workspace: return {"Arbetsytor", folders.workspace, "QXW", name};
    case DocumentKind::Chart: return {"Diagram", folders.charts, "QXC", name};
    case DocumentKind::AutoPilot: return {"Autopilot", folders.autopilots, "QXP", name};
    case DocumentKind::ObjectList: return {"Objektlistor", folders.sets, "QXS", name};
    case DocumentKind::ModelSheet: return {"Modeller", folders.models, "QXM", name};
    // Notes leave the switch for the final return, which also covers a value outside the
    // enumeration.
    case DocumentKind::Note: break;
    }
    return {"Anteckningar", std::string(notesFolder), "DB", name};
}

}  // namespace morvalen

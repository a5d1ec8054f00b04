// The kinds of document that the user keeps, as the document dialog offers them.
#pragma once

#include <string_view>

#include "app/dialogs/documents/CFileSelect.h"

namespace morvalen {

enum class DocumentKind { Workspace, Chart, AutoPilot, ObjectList, ModelSheet, Note };

[[nodiscard]] DocumentType documentType(DocumentKind kind, std::string_view defaultName = {});

}  // namespace morvalen

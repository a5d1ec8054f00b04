// The user's notes on instruments, which the database keeps.
#pragma once

#include <optional>

#include "app/dialogs/documents/CFileSelect.h"

namespace morvalen {

class KelmarView;

/// Lets the user write a note on the current item.
void createNote(KelmarView& frame);
/// A note that is not there is reported as one that could not be deleted.
void deleteNote(KelmarView& frame, const std::optional<NoteKey>& note);

}  // namespace morvalen

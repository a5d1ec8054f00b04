/*
 * Adds and deletes the user's notes in the database. A new note starts as a record filled from the
 * current item, today's date and the settings, goes through the dialog until it may be stored, and
 * is then added. Both operations end alike: success broadcasts a rebuild to the frame, failure
 * shows an error.
 */
#include "app/shell/documents/Notes.h"

#include "app/dialogs/documents/InfoEditDlg.h"
#include "app/host/HostTexts.h"
#include "app/host/Instruments.h"
#include "app/host/Messages.h"
#include "app/shell/documents/DocumentCommandTexts.h"
#include "app/shell/frame/KelmarView.h"
#include "database/Qxdll.h"
#include "foundation/core/Time.h"
#include "platform/CodePage.h"
#include "platform/Numbers.h"
#include "platform/Strings.h"

namespace morvalen {
namespace {

constexpr std::size_t longestAuthor = 29;

// The record starts zeroed, so fields not set here stay zero. A user name of 35 characters is cut
// to its first 29 before it is copied.
InfoDataRec newNote(const AppContext& context, std::string_view code) {
    InfoDataRec note{};
    note.tag = QXTagNote;
    copyText(code, note.objectCode);
    copyText(Time::today().formatDate(), note.date);
    copyText(text(Text::NewNoteTitle), note.title);
    copyText(context.ini().getString(programSection, "Username", "-").substr(0, longestAuthor), note.author);
    return note;
}

/// Item, date and title identify a note, so a second one with the same would take the place of the first.
bool mayStore(int session, const InfoDataRec& note) {
    return !infoQuickLocate(session, note.objectCode, note.date, note.title) ||
           askYesNoText(formatText("Anteckningen finns redan. Ersätt %s?"_1252, note.title)) == Answer::Yes;
}

void reportFailure(std::string_view what) {
    showErrorText(formatText("The note could not be %s.\nThe database may be busy or otherwise unavailable.\n"
                             "Wait for any current update to finish and try again.",
                             what),
                  "Database Error");
}

}  // namespace

void createNote(KelmarView& frame) {
    const std::string code = frame.getCurrentItem();
    if (code.empty())
        return;
    const int session = frame.context().infoSession();
    InfoDataRec note = newNote(frame.context(), code);
    std::string body;
    // The record and the body live outside the loop, so declining to replace a note brings the
    // dialog back with what was entered. Cancelling the dialog stores nothing.
    do {
        if (!InfoEditDlg::edit(&frame, note, getObjectNameOrCode(code), body, {Text::NotesService}))
            return;
    } while (!mayStore(session, note));

    if (infoAdd(session, &note, body.c_str()))
        frame.broadcastChange(ChangeKind::Rebuild);
    else
        reportFailure("added");
}

void deleteNote(KelmarView& frame, const std::optional<NoteKey>& note) {
    // The key's date loses its dashes for the database call: yyyy-mm-dd goes out as yyyymmdd.
    if (note && removeNote(frame.context().infoSession(), note->title.c_str(), note->code.c_str(),
                           replaceAll(note->date, "-", "").c_str()))
        frame.broadcastChange(ChangeKind::Rebuild);
    else
        reportFailure("deleted");
}

}  // namespace morvalen

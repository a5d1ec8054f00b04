// The commands that change the current item and the object list.
#include "app/dialogs/FileChoice.h"
#include "app/shell/commands/CommandSets.h"
#include "app/shell/frame/KelmarView.h"

namespace morvalen {
namespace {

// The path enters the history first, whatever then comes of opening the list. Both ways of opening
// a list in these commands pass through here, so neither can forget the history.
void openAndRemember(KelmarView& frame, const std::string& path) {
    addHistoryEntry(frame.context().ini(), recentListsSection, path);
    frame.openObjectList(path);
}

void chooseObjectList(KelmarView& frame) {
    if (const auto path = chooseObjectListFile(&frame, frame.objectList().getName()))
        openAndRemember(frame, *path);
}

// Only the setting changes: the chosen list is neither opened nor added to the history until
// useFavoriteSet runs.
void changeFavoriteSet(KelmarView& frame) {
    if (const auto path = chooseObjectListFile(&frame, frame.favoriteSet()))
        frame.setFavoriteSet(*path);
}

// Does nothing when the favorite is already the current list, so repeating the command neither
// reopens it nor touches the history.
void useFavoriteSet(KelmarView& frame) {
    if (!frame.objectList().isNamed(frame.favoriteSet()))
        openAndRemember(frame, frame.favoriteSet());
}

}  // namespace

void addSelectionCommands(KelmarView& frame) {
    using enum CommandId;
    CommandTable& commands = frame.commands();
    // This command and the next both pass an empty item; only the flag differs.
    commands.handle(ChooseItem, [&frame] { frame.setCurrentItem({}, false); });
    commands.handle(ChooseListItem, [&frame] { frame.setCurrentItem({}, true); });
    commands.handle(NextItem, [&frame] { frame.nextObject(); });
    commands.handle(PreviousItem, [&frame] { frame.previousObject(); });
    commands.handle(ChooseObjectList, [&frame] { chooseObjectList(frame); });
    commands.handle(ChangeFavorite, [&frame] { changeFavoriteSet(frame); });
    commands.handle(UseFavorite, [&frame] { useFavoriteSet(frame); });
}

}  // namespace morvalen

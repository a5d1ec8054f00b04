// The script commands that choose the current item, and that load, walk and edit object lists.
#include "app/charts/window/ChartWindowTexts.h"
#include "app/host/lists/ListOperations.h"
#include "app/models/PresentationTexts.h"
#include "app/shell/frame/KelmarView.h"
#include "app/shell/script/ScriptCommands.h"
#include "database/Qxdll.h"
#include "platform/Environment.h"
#include "platform/Numbers.h"

namespace morvalen::script {
namespace {

void loadItem(Run& run, const Line& line) {
    // An empty code lets the user choose, if there can be one.
    if (!line.argument.empty() || hasDisplay())
        run.frame().setCurrentItem(line.argument);
}

// The name is searched for first, and only a nonzero result lets the code be fetched and made
// current. Otherwise the current item stays as it was, and the script goes on without a message.
void loadItemByName(Run& run, const Line& line) {
    const int session = run.context().session();
    char code[20] = {};
    // The argument is a view into the script line and need not end in a zero, so it is copied
    // before it goes out as a C string.
    if (KessaDBFilterSearch(session, std::string(line.argument).c_str()) != 0)
        run.frame().setCurrentItem(KessaDBFilterGetCode(session, code, sizeof code));
}

void loadSet(Run& run, const Line& line) {
    run.frame().openObjectList(run.documentPath(line.argument, "SetDir"));
}

/// With a line number the list does not wrap round: the script goes on at that line instead.
template <bool (Portfolio::*move)(bool wrap)>
void step(Run& run, const Line& line) {
    Portfolio& list = run.frame().objectList();
    const bool wrap = line.argument.empty();
    std::optional<int> exit;
    // An argument without a number is reported by lineNumberOf, and the command ends here before
    // the list has moved.
    if (!wrap && !(exit = run.lineNumberOf(line)))
        return;
    if (!(list.*move)(wrap) && exit)
        run.goToLine(*exit);
    // The item is taken from wherever the list now stands, whether or not the move succeeded. An
    // empty code leaves the current item alone.
    if (const std::string code = list.getCurrentCode(); !code.empty())
        run.frame().setCurrentItem(code, true);
}

void walkSet(Run& run, const Line& line) {
    KelmarView& frame = run.frame();
    if (frame.getCurrentItem().empty())
        return;
    // The pause comes before each selection, the first included: "WalkSet 5" over three objects
    // waits 5 seconds three times. Messages are handled during the wait, so the count is read
    // again on every round. A run that is to stop ends the walk before the next object is
    // selected.
    for (int index = 0; index < frame.objectList().count() && run.pause(leadingInt(line.argument)); ++index)
        frame.selectObject(index);
}

// Results other than the two tested here pass without a message.
void reportFailure(const Run& run, ListResult result, std::string_view list) {
    if (result == ListResult::CannotRead)
        run.reportError(text(Text::CouldNotOpenFile).append(list));
    else if (result == ListResult::CannotWrite)
        run.reportError(text(Text::CouldNotSave).append(list));
}

void makeOptionSet(Run& run, const Line& line) {
    reportFailure(run, createOptionSet(run.context(), line.argument), line.field(0));
}

constexpr CommandRow rows[] = {
    {"LoadObject", loadItem},
    {"LoadInstr", loadItem},
    {"LoadObjectByName", loadItemByName},
    {"LoadInstrByName", loadItemByName},
    {"LoadSet", loadSet},
    {"LoadNextObject", step<&Portfolio::next>},
    {"LoadNextInstr", step<&Portfolio::next>},
    {"LoadPrevObject", step<&Portfolio::previous>},
    {"LoadPrevInstr", step<&Portfolio::previous>},
    {"WalkSet", walkSet},
    {"CreateOptionSet", makeOptionSet},
};

}  // namespace

// findCommand falls back on this when no table holds the word, so the word itself names the list
// and is the name shown in a failure message.
void editObjectList(Run& run, const Line& line) {
    reportFailure(run, runListOperation(run.context(), line.word, line.argument), line.word);
}

std::span<const CommandRow> itemCommands() {
    return rows;
}

}  // namespace morvalen::script

/*
 * Shows which kind of stored parameters is in use and lets the user choose another. The
 * constructor fills the controls, runs the dialog and writes the choice back, so everything has
 * happened once it returns. Kinds start at -1 and list positions at 0, hence the shifts by one
 * between them.
 */
#include "app/charts/dialogs/XParOptUsageDialog.h"

#include <algorithm>

#include "app/charts/dialogs/OptUsageTexts.h"
#include "foundation/ui/draw/Colour.h"
#include "platform/CodePage.h"

namespace morvalen {
namespace {

using Id = XParOptUsageDialog::Id;

// The highest kind with a text and a place in the list.
constexpr int lastKind = 2;

DialogTemplate usageTemplate() {
    using namespace dlg;
    return {"Optimeringsinställningar"_1252,
            Column{Row{label("&Välj:"_1252).right(), dropDownList(Id::Choice).chars(14)},
                   Group{"Nuvarande",
                         {Form{{"Typ:", textBox(Id::InUse).literal().chars(14)},
                               {"Status:", textBox(Id::Status).literal().chars(36)},
                               {"Start:", textBox(Id::Start).literal().chars(12)},
                               {"Stopp:", textBox(Id::Stop).literal().chars(12)}}}},
                   buttonRow({okButton().asDefault(), cancelButton(), helpButton()})}};
}

// Falls back on the bare number when no text has that id.
std::string numberedText(int id) {
    const char* found = findText(id);
    return found ? found : std::to_string(id);
}

// Relies on consecutive text ids: kind -1 lies just before OwnParameterType and kind 2 two after
// it. Kinds beyond these take the nearest text.
std::string kindText(int kind) {
    return numberedText(Text::OwnParameterType.id + std::clamp(kind, -1, lastKind));
}

std::string dateText(Time time) {
    return time.isValid() ? time.formatDate() : std::string();
}

}  // namespace

int runParOptUsageDialog(VWindow* owner, ParOptUsage& usage) {
    int result = 0;
    XParOptUsageDialog dialog(owner, usage, result);
    return result;
}

XParOptUsageDialog::XParOptUsageDialog(VWindow* owner, ParOptUsage& usage, int& result)
    : VDialog(usageTemplate(), owner), openedWith_(usage.chosen), inUse_(usage.inUse), chosen_(usage.chosen) {
    setHelpId(helpContext);
    const int status = static_cast<int>(usage.status);
    // With no kind chosen there is no status to tell, so dashes stand in for it.
    status_.setText(chosen_ == -1 ? std::string("---") : numberedText(Text::StatusApplied.id + status));
    if (status != 0)
        status_.setTextColor(colours::Red);
    setItemText(Id::InUse, kindText(inUse_));
    // The period is shown only for parameters that are in use and were applied without trouble.
    if (inUse_ != -1 && status == 0) {
        setItemText(Id::Start, dateText(usage.start));
        setItemText(Id::Stop, dateText(usage.stop));
    }
    for (int kind = -1; kind <= lastKind; ++kind)
        choice_.addText(kindText(kind));
    // Kind -1 is position 0 and kind 2 position 3. The callback is set afterwards, so this
    // selection does not pass through chosen().
    choice_.selectIndex(std::clamp(chosen_, -1, lastKind) + 1);
    choice_.setCallbacks([this](int position) { chosen(position); });
    enableOk();

    result = runModal() ? 1 : 0;
    if (result == 1)
        usage.chosen = chosen_;
}

// A negative position means no selection and keeps the former choice.
void XParOptUsageDialog::chosen(int position) {
    if (position < 0)
        return;
    chosen_ = position - 1;
    enableOk();
}

// OK is greyed only when it would change nothing. Opened with 2 while 1 is in use, it is available
// at once; opened with 1 while 1 is in use, it waits for another choice.
void XParOptUsageDialog::enableOk() {
    enableItem(okId, !(chosen_ == openedWith_ && chosen_ == inUse_));
}

}  // namespace morvalen

/*
 * Lets the user pick an instrument from a list by name and answers its code, or nothing on cancel.
 * The constructor fills the list and wires its callbacks, then `run` sets the initial selection
 * and shows the dialog. While the information box is checked, the caller's `showInformation`
 * function is told the selected code, so it can follow along before OK. SetSelect offers only the
 * codes handed to it, where GetVpr offers all instruments.
 */
#include "app/dialogs/choosers/GetVpr.h"

#include "app/dialogs/documents/HelpContexts.h"
#include "app/host/Instruments.h"
#include "app/host/settings/ProgramIni.h"
#include "foundation/ui/desktop/Desktop.h"
#include "foundation/ui/window/VNotifier.h"
#include "platform/CodePage.h"

namespace morvalen {
namespace {

constexpr int helpTopic = contextNumber(HelpContext::ChooseObject);
constexpr std::string_view section = "GetVpr";
constexpr std::string_view informationKey = "UpdateInfo";
constexpr std::string_view supportPageKey = "BIGORVEXURL";

DialogTemplate chooserTemplate(const Label& title) {
    using namespace dlg;
    using Id = GetVpr::Id;
    return {title.str().empty() ? "Välj objekt"_1252 : title,
            Column{Form{{"&Sök"_1252, editLine(Id::Search)}}, listBox(Id::Names).chars(36).lines(16).grow(),
                   checkBox(Id::Information, "&Information"), okCancelHelpButtons()},
            DialogTemplate::Resizable};
}

}  // namespace

std::optional<std::string> GetVpr::chooseObject(VWindow* owner, ObjectChoice choice) {
    const BusyScope busy;
    return GetVpr(owner, std::move(choice), allInstruments()).run();
}

// The base class is built before the members, so the title is read from `choice` before the move
// into `choice_` empties it.
GetVpr::GetVpr(VWindow* owner, ObjectChoice choice, std::vector<NamedItem> items)
    : XDialog(chooserTemplate(choice.title), owner), choice_(std::move(choice)) {
    setHelpId(helpTopic);
    list_.setInstruments(std::move(items));
    list_.setCallbacks([this] { showInformation(); }, [this] { endModal(); });

    // The box is enabled only when the caller gave a function, because `showInformation` calls it
    // without testing for one, and calling an empty std::function throws.
    information_.enable(static_cast<bool>(choice_.showInformation));
    if (choice_.showInformation)
        information_.setChecked(appContext().ini().getInt(section, informationKey) != 0);
    information_.setCallback([this] {
        showInformation();
        // Clicking the box takes the focus from the list; this gives it back so that the keyboard
        // moves through the names again.
        list_.takeFocus();
    });
}

std::optional<std::string> GetVpr::run() {
    if (!choice_.initialIsName)
        list_.selectCode(choice_.initial);
    else if (!choice_.initial.empty())
        list_.selectName(choice_.initial);
    // Must be read before the dialog runs, while the list still has its initial selection. For a
    // name, the list supplies the matching code.
    const std::string initialCode = choice_.initialIsName ? list_.selectedCode() : choice_.initial;

    if (runModal()) {
        // The state of the box is stored on OK only; a cancelled dialog leaves the setting alone.
        if (choice_.showInformation)
            appContext().ini().setInt(section, informationKey, information_.isChecked());
        return list_.selectedCode();
    }
    // Undoes what browsing showed: opened on A, moved to B and cancelled, the caller is told A
    // again. This does not depend on the box, which may have been unchecked after B was shown.
    if (choice_.showInformation && !initialCode.empty() && list_.selectedCode() != initialCode)
        choice_.showInformation(initialCode);
    return std::nullopt;
}

void GetVpr::showInformation() {
    // The index test keeps the caller from being told a code when no row is selected.
    if (information_.isChecked() && list_.selectedIndex() >= 0)
        choice_.showInformation(list_.selectedCode());
}

void GetVpr::openSupportPage() {
    // Without an address the button would do nothing at all: it shows the guide, as F1 does.
    const std::string address = appContext().ini().getString(programSection, supportPageKey);
    if (address.empty())
        help();
    else
        openWebPage(address);
}

std::optional<std::string> SetSelect::choose(VWindow* owner, std::span<const std::string> codes,
                                             ObjectChoice choice) {
    const BusyScope busy;
    std::vector<NamedItem> items;
    // The user sees the name, or the code where there is none, while the code itself stays the
    // answer.
    for (const std::string& code : codes)
        items.push_back({getObjectNameOrCode(code), code});
    const std::optional<std::string> chosen = SetSelect(owner, std::move(choice), std::move(items)).run();
    return chosen == "" ? std::nullopt : chosen;
}

}  // namespace morvalen

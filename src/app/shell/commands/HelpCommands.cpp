// The commands about the program itself: its settings, its guide, its web pages and its version.
#include "app/charts/alarms/GuardWindow.h"
#include "app/dialogs/documents/GuideTopics.h"
#include "app/dialogs/settings/ShowSettings.h"
#include "app/shell/AboutDlg.h"
#include "app/shell/WebAddresses.h"
#include "app/shell/commands/CommandSets.h"
#include "app/shell/frame/KelmarView.h"
#include "app/workspace/PresBag.h"
#include "foundation/ui/window/VNotifier.h"
#include "platform/CodePage.h"
#include "platform/Numbers.h"

namespace morvalen {
namespace {

using enum CommandId;

// Ties a command to the ini entry that holds its address, so another page needs only another row
// in the table below.
struct WebPage {
    CommandId id;
    std::string_view section;
    std::string_view key;
    std::string_view page;  ///< as the user knows it, for "Ingen adress till ..."
};

const WebPage webPages[] = {
    {Tips, "WEBTIPS", "LINK", "dagens tips"},
    {MakerWebPage, programSection, "BIGORVEXURL", "Morvalens webbplats"},
    {TradePage, programSection, "BIGBUTTONURL", "handelssidan"},
    {ItemWebPage, "WWW", "URL", "objektens webbsidor"_1252},
};

// Shows the settings dialog and, once it is confirmed, brings the open parts of the program into
// line. A cancel returns before anything is refreshed.
void editSettings(KelmarView& frame) {
    QXSettings& settings = frame.context().settings();
    // Copied before the dialog, which works on this same settings object; afterwards the old value
    // could no longer be compared.
    const bool broadAlarmLines = settings.analysis.glStyle;
    if (!settings.showDialog(ShowSettings))
        return;
    // Created after the dialog has closed, so it covers only the refreshing.
    const BusyScope busy;
    if (settings.analysis.glStyle != broadAlarmLines)
        frame.alarms().refreshCharts();
    frame.application().readSettings();
    if (!frame.getCurrentItem().empty())
        frame.speedBar().showItem(frame.getCurrentItem());
    frame.speedBar().updateIntervalButtons();
    if (frame.objectInfoWindow())
        frame.reloadObjectInfo();

    // Suspensions are counted, so confirming the same choice again must not add one.
    PresBag& bag = frame.windowBag();
    if (settings.general.showUpdateIntraday)
        bag.resumeFeedTimer();
    else if (!bag.isFeedSuspended())
        bag.suspendFeedTimer();
}

// The ini entry is required for every page, the item page included, although that page's final
// address is built by itemWebAddress from the current item. Without an entry the status line names
// the page and nothing is opened.
void openPage(KelmarView& frame, const WebPage& page) {
    const std::string address = frame.context().ini().getString(page.section, page.key);
    if (address.empty())
        frame.showStatusText(formatText("Ingen adress till %s är angiven."_1252, page.page));
    else if (page.id == ItemWebPage)
        openWebAddress(itemWebAddress(frame.context(), frame.getCurrentItem()));
    else
        openWebAddress(address);
}

}  // namespace

void addHelpCommands(KelmarView& frame) {
    CommandTable& commands = frame.commands();
    commands.handle(CommandId::Settings, [&frame] { editSettings(frame); });
    commands.handle(Help, openUserGuide);
    commands.handle(About, [&frame] { AboutDlg(&frame, versionText()).runModal(); });
    // The handler keeps a reference to the row, which is valid because the table has static
    // storage. Looping over copies would leave it dangling.
    for (const WebPage& page : webPages)
        commands.handle(page.id, [&frame, &page] { openPage(frame, page); });
}

}  // namespace morvalen

/*
 * Builds the menu bar once, from command ids whose texts, actions and states come from the frame's
 * command table. Parts that depend on the settings file or the user's choices, such as recent
 * models, recent lists and option tables, are filled again each time their menu opens. For that, a
 * menu remembers how many fixed entries it has and replaces what follows them. A separate pass
 * greys and checks the entries according to the table, working through sub-menus from the inside
 * out. The web links are read only while the menu is being built.
 */
#include "app/shell/menus/MainMenu.h"

#include <algorithm>

#include "app/host/Messages.h"
#include "app/host/TextTools.h"
#include "app/shell/WebAddresses.h"
#include "app/shell/frame/KelmarView.h"
#include "app/shell/menus/MenuTexts.h"
#include "app/workspace/ModelHistory.h"
#include "app/workspace/PresBag.h"
#include "platform/CodePage.h"
#include "platform/Numbers.h"
#include "platform/Path.h"

namespace morvalen {
namespace {

using enum CommandId;

constexpr std::nullopt_t separator = std::nullopt;
constexpr int recentCount = 5;

// Gives the whole text when the character is not in it, since substr accepts the npos that find
// then returns.
std::string upTo(char end, std::string_view text) {
    return std::string(text.substr(0, text.find(end)));
}

// What sets one list of recent documents apart from another. nameOf turns a stored value into the
// label, and open receives both the number and the value, as one list goes by the number and the
// other by the value.
struct RecentList {
    std::string_view section;
    TextId prompt;
    std::function<std::string(std::string_view value)> nameOf;
    std::function<void(int number, const std::string& value)> open;
};

/// Replaces what follows the menu's fixed entries.
void listRecent(VPopupMenu& menu, int fixedCount, const IniFile& ini, const RecentList& list) {
    // Only the entries from the previous opening are removed; without this the list would grow
    // each time.
    menu.clear(fixedCount);
    for (int number = 1; number <= recentCount; ++number) {
        const std::string value = ini.getString(list.section, "History" + std::to_string(number));
        // A gap is passed over but the numbers stay: with only History1 and History3 filled, the
        // entries are 1 and 3. The number must match the key, since a recent model is opened by
        // it.
        if (value.empty())
            continue;
        // True only before the first recent entry, so an empty list leaves no loose separator at
        // the end of the menu.
        if (menu.count() == fixedCount)
            menu.addSeparator();
        // An ampersand in a name is doubled, or the menu would take it as the mark of a shortcut
        // letter. The action copies what it needs, because it runs after this function has
        // returned.
        menu.addEntry({.label = "&" + std::to_string(number) + " " + doubleCharacter(list.nameOf(value), '&'),
                       .help = list.prompt,
                       .action = [open = list.open, number, value] { open(number, value); },
                       .commandId = number});
    }
}

struct LinkList {
    std::string_view section;
    TextId title;
    TextId prompt;
    int baseCommand = 0;
};

/// The key "N" holds a link's label and "Na" its address. A section without links gives no sub-menu.
void addLinks(VMenu& parent, const IniFile& ini, const LinkList& list) {
    VPopupMenu* menu = nullptr;
    // The first number without a label ends the list, while a label without an address is only
    // passed over. With 1, 1a, 2, 3 and 3a in the section, links 1 and 3 are shown and a label 5
    // is never reached.
    for (int number = 1; const auto label = ini.find(list.section, std::to_string(number)); ++number) {
        const std::string address = ini.getString(list.section, std::to_string(number) + "a");
        if (address.empty())
            continue;
        // The sub-menu is created at the first usable link, which is what keeps an empty section
        // out of the menu.
        if (!menu)
            menu = &parent.addSubMenu(list.title, list.prompt);
        menu->addEntry({*label, address, [address] { openWebAddress(address); }, list.baseCommand + number});
    }
}

}  // namespace

// The order of these calls is the order on the bar. The client area makes the window menu itself,
// so it is added as a finished menu, just before the help menu.
MainMenu::MainMenu(KelmarView& frame) : frame_(frame), optionTables_(frame.context()) {
    VMenu& bar = frame.menuBar();
    buildFileMenu(bar.addSubMenu(Text::FileMenu, Text::FileMenuPrompt));
    add(bar.addSubMenu(Text::EditMenu, Text::EditMenuPrompt), {Cut, Copy, Paste, Delete});
    buildAnalyseMenu(bar.addSubMenu(Text::AnalyseMenu, Text::AnalyseMenuPrompt));
    buildObjectListMenu(bar.addSubMenu(Text::ObjectListMenu, Text::ObjectListMenuPrompt));
    buildTableMenu(bar.addSubMenu(Text::TableMenu, Text::TableMenuPrompt));
    add(bar.addSubMenu(Text::UpdateMenu, Text::UpdateMenuPrompt),
        {UpdateDaily, UpdateSnapshots, UpdateSome, UpdateInterval, UpdateIntraday, UpdateNames,
         UpdateHistory});
    add(bar.addSubMenu(Text::ViewMenu, Text::ViewMenuPrompt),
        {AnalystPanel, CommandId::ChartTools, separator, CommandId::SpeedBar, StatusLine, separator, OwnText,
         separator, InfoBrowser, NotesBrowser, CompanyDescription, ItemKeyFigures, separator, AlarmTable,
         separator, Mail});
    buildModulesMenu(bar.addSubMenu(Text::ModulesMenu, Text::ModulesMenuPrompt));
    frame.addMenu(frame.client().makeWindowMenu());
    buildHelpMenu(bar.addSubMenu(Text::HelpMenu, Text::HelpMenuPrompt));
}

VMenuItem& MainMenu::add(VMenu& menu, CommandId id) const {
    const CommandTable& commands = frame_.commands();
    const CommandText& texts = commands.texts(id);
    // A few entries are described by their own label, which the status line shows without its mark.
    const Label prompt =
        texts.prompt.id == texts.label.id ? Label(removeAmpersands(text(texts.label))) : Label(texts.prompt);
    // The action holds a reference to the frame's command table, so the table has to outlive the
    // menus.
    return menu.addEntry({texts.label, prompt, [&commands, id] { commands.run(id); }, static_cast<int>(id)});
}

void MainMenu::add(VMenu& menu, std::initializer_list<Entry> entries) const {
    for (const Entry& entry : entries) {
        if (entry)
            add(menu, *entry);
        else
            menu.addSeparator();
    }
}

// Tells the sub-menus whose state can be worked out from the command table from those with other
// entries, such as links. An empty menu counts as holding only commands.
bool MainMenu::holdsOnlyCommands(const VPopupMenu& menu) const {
    return std::ranges::all_of(menu.entries(), [this](const auto& entry) {
        // Sub-menus are tried first; whatever is left must be a menu item, as the reference cast
        // below throws for anything else.
        if (const auto* subMenu = dynamic_cast<const VPopupMenu*>(entry.get()))
            return holdsOnlyCommands(*subMenu);
        const auto& item = dynamic_cast<const VMenuItem&>(*entry);
        return item.isSeparator() || frame_.commands().contains(static_cast<CommandId>(item.commandId()));
    });
}

void MainMenu::showCommandStates(VPopupMenu& menu) const {
    const CommandTable& commands = frame_.commands();
    for (const auto& entry : menu.entries()) {
        const auto id = static_cast<CommandId>(entry->commandId());
        // An entry whose id is not in the table keeps the state it has.
        if (auto* item = dynamic_cast<VMenuItem*>(entry.get()); item && commands.contains(id)) {
            item->enable(commands.isEnabled(id));
            item->check(commands.isChecked(id));
        } else if (auto* subMenu = dynamic_cast<VPopupMenu*>(entry.get());
                   subMenu && holdsOnlyCommands(*subMenu)) {
            // Its own opening sets its entries again, with the same result.
            showCommandStates(*subMenu);
            // Has to follow the recursive call, which brings the inner entries up to date.
            // Separators do not count as enabled entries, or a sub-menu with all its commands grey
            // would still look usable.
            subMenu->enable(std::ranges::any_of(subMenu->entries(), [](const auto& inner) {
                const auto* item = dynamic_cast<const VMenuItem*>(inner.get());
                return inner->isEnabled() && !(item && item->isSeparator());
            }));
        }
    }
}

void MainMenu::buildFileMenu(VPopupMenu& menu) const {
    VPopupMenu& create = menu.addSubMenu(Text::NewMenu, Text::NewMenuPrompt);
    for (const CommandId id : {NewAlarmLevel, NewObjectList, NewAutoPilot, NewNote}) {
        VMenuItem& item = add(create, id);
        // The dots are added to the entry here, so the command's text in the table stays without
        // them.
        item.setText(item.getText() + "...");
    }
    add(menu, {separator, ChooseItem, separator, OpenDocument, SaveDocument, EditDocument, DeleteDocument});
    add(menu.addSubMenu(Text::ExportMenu, Text::ExportMenuPrompt), {ExportPicture, ExportTable, ExportModel});
    add(menu.addSubMenu(Text::ImportMenu, Text::ImportMenuPrompt), ImportModel);
    add(menu, {separator, Print, PageSetup, separator, ShareTrading, separator, CommandId::Settings,
               UpdaterSettings, separator, Exit});
}

void MainMenu::buildAnalyseMenu(VPopupMenu& menu) const {
    add(menu, {Run, RunOnObjectList, SimpleModel, separator, DayData, WeekData, MonthData, IntradayData});
    // The label is the part of the value before the first comma. The value given to the action
    // goes unused, because the key is read again when the entry is chosen.
    const RecentList recent{
        modelSection, Text::RecentModelPrompt, [](std::string_view value) { return upTo(',', value); },
        [this](int number, const std::string&) {
            // A label is made of any value, but only a value with a field names a model; a key that has gone
            // since the menu opened does nothing.
            const std::string value =
                frame_.context().ini().getString(modelSection, "History" + std::to_string(number));
            if (!value.empty() && !parseModelHistory(value))
                showMessageText(formatText(
                    "Posten %d bland de senast använda modellerna anger ingen modell."_1252, number));
            else
                frame_.windowBag().openHistoryModel(number);
        }};
    // The count is taken now, after the fixed entries have been added. An entry added to this menu
    // later on would be cleared away at the next opening.
    menu.setOpening([this, recent, fixedCount = menu.count()](VPopupMenu& opening) {
        listRecent(opening, fixedCount, frame_.context().ini(), recent);
    });
}

void MainMenu::buildObjectListMenu(VPopupMenu& menu) const {
    add(menu, {NextItem, PreviousItem, ChooseListItem, separator, ChangeFavorite});
    VMenuItem& favorite = add(menu, UseFavorite);
    add(menu, {separator, EditObjectList});
    add(menu, NewObjectList).setText(Text::NewListEntry);

    const RecentList recent{recentListsSection, Text::RecentListPrompt,
                            [](std::string_view value) {
                                // A name stored by an older setup may keep a drive, as in "D:LISTA.QXS".
                                const std::string_view name = path::fileName(value);
                                // Without a colon find_last_of gives npos, and npos + 1 wraps
                                // round to 0, so the whole name is kept. "D:LISTA.QXS" becomes
                                // "LISTA.QXS".
                                return std::string(name.substr(name.find_last_of(':') + 1));
                            },
                            [this](int, const std::string& file) {
                                // The stored value itself is opened, not the shortened label; a
                                // bare file name is looked for in the sets folder.
                                frame_.openObjectList(path::join(frame_.context().folders().sets, file));
                            }};
    menu.setOpening([this, &favorite, recent, fixedCount = menu.count()](VPopupMenu& opening) {
        const std::string name = upTo('.', path::fileName(frame_.favoriteSet()));
        // The label is built from the table's text each time, not from what the entry shows, so
        // names do not pile up. The entry is one of the fixed ones, which keeps the captured
        // reference valid when the recent lists are cleared.
        favorite.setText(text(frame_.commands().texts(UseFavorite).label) + doubleCharacter(name, '&'));
        listRecent(opening, fixedCount, frame_.context().ini(), recent);
    });
}

void MainMenu::buildTableMenu(VPopupMenu& menu) {
    add(menu, {StockListTable, IntradayTable, separator});
    VPopupMenu& options = menu.addSubMenu(Text::OptionMenu, Text::OptionMenuPrompt);
    add(menu.addSubMenu(Text::KeyFigureMenu, Text::KeyFigureMenuPrompt),
        {SizeFigures, ResultFigures, MarginFigures, ReturnFigures, PriceFigures, FinancialFigures,
         BalanceFigures, StandardFigures, OwnFigures});
    add(menu, {separator, LastUpdateTable, separator, Handbook});
    // Built once now as well, so that a first start has added and saved the default table before the menu
    // is first opened, and that opening already offers to delete it.
    optionTables_.fill(options);
    // Hooked to the opening of the table menu and not of the sub-menu, so the option entries are
    // ready before the user can reach them.
    menu.setOpening([this, &options] { optionTables_.fill(options); });
}

void MainMenu::buildModulesMenu(VPopupMenu& menu) const {
    add(menu, {DatabaseManager, IndexProgram, PortfolioProgram, DataUpdater, TradePage, separator, Optimise,
               OptimalParameters});
    VPopupMenu& best = menu.addSubMenu(Text::BestModelMenu, Text::BestModelMenuPrompt);
    add(best, {BestModelDay, BestModelWeek, BestModelMonth, BestModelIntraday, separator, BestModelTable});
    add(best.addSubMenu(Text::CollectionMenu, Text::CollectionMenuPrompt),
        {CollectionDay, CollectionWeek, CollectionMonth, CollectionIntraday});
    add(best, {separator, BestModelInfo});
    add(menu, {TomorrowsSignals, separator, FunctionControl, PresentationControl});
}

void MainMenu::buildHelpMenu(VPopupMenu& menu) const {
    add(menu, {Help, separator, Tips});
    const IniFile& ini = frame_.context().ini();
    // The last number is the base for the links' command ids. The third link here becomes 7503,
    // and the third in the list below 7603, so the two keep apart as long as neither list comes
    // near a hundred links.
    addLinks(menu, ini, {"WEB", Text::LinksMenu, Text::LinksMenuPrompt, 7500});
    addLinks(menu, ini, {"WEBTRADE", Text::WebTradeMenu, Text::WebTradeMenuPrompt, 7600});
    VMenuItem& about = add(menu, About);
    // The program's name is put on here, after the label that the command table gives.
    about.setText(about.getText() + applicationTitle + "...");
}

}  // namespace morvalen

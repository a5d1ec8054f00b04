// The analyst panel's window and lists.
#include "app/workspace/panel/OpenModelDlg.h"

#include <algorithm>

#include "app/dialogs/XDialog.h"
#include "app/dialogs/documents/HelpContexts.h"
#include "app/host/AppContext.h"
#include "app/host/TextTools.h"
#include "app/models/library/XPresentationFile.h"
#include "app/workspace/panel/PanelState.h"
#include "app/workspace/panel/PanelTexts.h"
#include "foundation/ui/desktop/Desktop.h"
#include "foundation/ui/menu/VMenu.h"
#include "platform/CodePage.h"
#include "platform/Path.h"
#include "platform/TextCase.h"

namespace morvalen {
namespace {

using Kind = OpenModelDlg::Kind;
using Command = OpenModelDlg::Command;

constexpr int helpTopic = contextNumber(HelpContext::OpenModel);
constexpr int margin = 4;
constexpr int leastKindWidth = 40;
constexpr VSize firstSize{264, 273};

// A folder entry of the left list. The folder is a pointer to a member of Folders, so the path
// itself is looked up each time the entry is listed.
struct FileKind {
    Kind kind;
    TextId title;
    std::string Folders::*folder;
    std::string_view pattern;
};

// The order here is the order in which these entries stand below the separator.
constexpr FileKind fileKinds[] = {
    {Kind::ObjectLists, Text::PanelObjectLists, &Folders::sets, "*.qxs"},
    {Kind::Charts, Text::PanelCharts, &Folders::charts, "*.qxc"},
    {Kind::Workspaces, Text::PanelWorkspaces, &Folders::workspace, "*.qxw"},
    {Kind::AutoPilots, Text::PanelAutoPilots, &Folders::autopilots, "*.qxp"},
};

constexpr std::pair<Command, TextId> contextCommands[] = {
    {Command::Activate, Text::PanelActivate},
    {Command::ActivateOnList, Text::ActivateOnList},
    {Command::CollectionTable, Text::CollectionTable},
    {Command::Edit, Text::PanelEdit},
    {Command::Delete, Text::PanelDelete},
    {Command::New, Text::PanelNew},
};

/// "TREND.V2.QXC" reads "Trend.v2".
std::string shownName(std::string_view file) {
    // Cutting at ".qx" and not at the first dot keeps the dots inside a name.
    const std::string name = toLower(file.substr(0, findNoCase(file, ".qx")));
    // front() needs at least one character, so a file called just ".qxs" yields an empty name.
    return name.empty() ? name : toUpper(name.front()) + name.substr(1);
}

/// With the room that a list leaves around its text.
int listWidthOf(std::string_view text) {
    return VFont().textExtent(text).width + VFont().textExtent("nnn").width;
}

}  // namespace

OpenModelDlg::OpenModelDlg(VWindow* frame)
    : VDialog(VFrame(0, 0, firstSize.width, firstSize.height), frame, Style::Sizable),
      kindList_(VFrame(), this),
      itemList_(VFrame(), this, Style::Border | Style::ExtendedSelection),
      activate_(VFrame(), this, Style::DefaultButton, Text::PanelActivate),
      configure_(VFrame(), this, 0, "&Inställningar"_1252),
      collectionTable_(VFrame(), this, 0, Text::CollectionTable),
      help_(VFrame(), this, 0, "&Hjälp"_1252),
      close_(VFrame(), this, 0, "&Stäng"_1252) {
    const std::string menuEntry = removeAmpersands(text(Text::PanelMenuEntry));
    setTitle(menuEntry.substr(0, menuEntry.find('\t')));
    setHelpId(helpTopic);
    settings_.load(appContext().ini());

    for (const std::string& category : XPresentationFile::instance().getCategoryNames())
        entries_.push_back({category, Kind::Presentations});
    // Only the categories are in entries_ yet. The separator and the folders are appended after
    // the sort so that they stay below, an order on which presentationChanged relies.
    std::ranges::sort(entries_, CollatesBefore{}, &Entry::text);
    entries_.push_back({std::string(panelSeparator), Kind::Nothing});
    for (const FileKind& files : fileKinds)
        entries_.push_back({text(files.title), files.kind});

    kindList_.setCallbacks([this] { fillList(); });
    itemList_.setCallbacks([this] { saveState(); }, [this] { command(Command::Activate); });
    activate_.setCallback([this] { command(Command::Activate); });
    configure_.setCallback([this] { configure(); });
    collectionTable_.setCallback([this] { command(Command::CollectionTable); });
    help_.setCallback([this] { help(); });
    close_.setCallback([this] { hide(); });

    arrangeControls();
    // The entries have to be complete before the stored index is applied to them. restorePlace
    // comes last, because it may measure configure_ as the layout has placed it.
    showEntries(readPanelState(appContext().ini()).chosenEntry);
    restorePlace();
}

OpenModelDlg::~OpenModelDlg() {
    // A hidden panel saved its state when it was hidden, and presentationChanged may have moved
    // the stored entry since; writing again here could undo that.
    if (handle() != 0 && isShown())
        saveState();
}

void OpenModelDlg::arrangeControls() {
    const auto buttons = {&activate_, &configure_, &collectionTable_, &help_, &close_};
    VSize size;
    // All buttons share the width of the widest; the height is that of the last one measured.
    for (const VPushButton* button : buttons)
        size = {std::max(size.width, button->preferredSize().width), button->preferredSize().height};

    const VPushButton* previous = nullptr;
    for (VPushButton* button : buttons) {
        button->setSize(size.width, size.height);
        attach(*button, Edge::Bottom, AttachTo::Parent, margin);
        // The first button hangs on the parent, each later one on the right edge of the button
        // before it, which makes a row with one margin between neighbours.
        attach(*button, Edge::Left, previous ? AttachTo::OppositeEdge : AttachTo::Parent, margin, previous);
        previous = button;
    }
    for (VListBox* list : std::initializer_list<VListBox*>{&kindList_, &itemList_}) {
        attach(*list, Edge::Top, AttachTo::Parent, margin);
        // Leaves room for the button row with a margin above and below it: buttons 23 high keep
        // the lists 31 from the bottom.
        attach(*list, Edge::Bottom, AttachTo::Parent, size.height + 2 * margin);
    }
    attach(kindList_, Edge::Left, AttachTo::Parent, margin);
    attach(itemList_, Edge::Left, AttachTo::OppositeEdge, margin, &kindList_);
    attach(itemList_, Edge::Right, AttachTo::Parent, margin);
    // The least width holds two buttons and three margins: left, between and right.
    setSizeLimits({.minimum = {2 * size.width + 3 * margin, 4 * size.height}, .maximum = {}});
}

void OpenModelDlg::restorePlace() {
    const PanelState state = readPanelState(appContext().ini());
    if (const std::optional<VRectangle> bounds = state.bounds) {
        const VSize size{bounds->width(), bounds->height()};
        // The screen may have changed since the rectangle was stored, so its corner is clamped for
        // the stored size.
        setRectangle({clampToScreen({bounds->left, bounds->top}, size), size});
    } else if (!state.boundsStored) {
        // Room for the first two buttons; the others show when the user widens it. A stored rectangle
        // that cannot be read leaves the panel as it was built.
        setClientSize(configure_.getBounds().right + 3 * margin, firstSize.height);
    }
}

void OpenModelDlg::showEntries(int chosen) {
    int widest = leastKindWidth;
    for (const Entry& entry : entries_)
        if (entry.kind != Kind::Nothing)
            widest = std::max(widest, VFont().textExtent(entry.text).width);
    // The separator's own text is not measured, because the row shows dashes instead. These are
    // added until one more would exceed kindTextWidth_.
    kindTextWidth_ = widest + VFont().textExtent("nn").width;
    std::string separator;
    while (VFont().textExtent(separator + '-').width <= kindTextWidth_)
        separator += '-';

    std::vector<std::string> texts;
    for (const Entry& entry : entries_)
        texts.push_back(entry.kind == Kind::Nothing ? separator : entry.text);
    kindList_.setItems(texts);
    chooseEntry(chosen);
    // The order matters: the layout gives the list its height, which decides on a scroll bar, and
    // only then can fitKindList find the width. fillList reads the entry chosen above.
    layoutChildren();
    fitKindList();
    fillList();
}

void OpenModelDlg::chooseEntry(int chosen) {
    // An index past the end falls back to the first entry, and anything below -1 becomes -1, no
    // selection. With five entries, 4 stays 4, 7 becomes 0 and -3 becomes -1.
    kindList_.selectIndex(chosen < kindList_.count() ? std::max(-1, chosen) : 0);
}

void OpenModelDlg::fitKindList() {
    // The room is for the names; the list's frame and its scroll bar, when it needs one, come on top, so
    // that a list that scrolls shows them whole as well.
    const int width = kindList_.widthForText(kindTextWidth_);
    if (width == kindList_.getSize().width)
        return;
    kindList_.setSize(width, kindList_.getSize().height);
    // itemList_ hangs on the right edge of kindList_, so a new width has to be laid out again.
    layoutChildren();
}

OpenModelDlg::Entry OpenModelDlg::chosenEntry() const {
    const int index = kindList_.selectedIndex();
    if (index < 0)
        return {};
    // A copy, so that the changes of kind below do not reach entries_, where presentationChanged
    // needs every category to remain Presentations.
    Entry entry = entries_[index];
    // A category that is called as a folder entry is that entry.
    if (equalNoCase(entry.text, panelSeparator))
        entry.kind = Kind::Nothing;
    for (const FileKind& files : fileKinds)
        if (equalNoCase(entry.text, text(files.title)))
            entry.kind = files.kind;
    return entry;
}

// Pairs the text to show with the source that selectedSources hands out: the name itself for a
// presentation, the full path for a file. An entry of kind Nothing matches neither branch and
// gives an empty list.
std::vector<OpenModelDlg::Item> OpenModelDlg::itemsOf(const Entry& entry) {
    std::vector<Item> items;
    if (entry.kind == Kind::Presentations) {
        const XPresentationFile& library = XPresentationFile::instance();
        std::vector<std::string> names = library.getPresentationNames(entry.text);
        // This one is no presentation, but an entry of the model list.
        const std::string pointAndFigure = text(Text::PointAndFigureName);
        // Added only if the library does not hold the name already, or it would be listed twice.
        if (equalNoCase(entry.text, modelsTitle()) && !library.contains(entry.text, pointAndFigure))
            names.emplace_back(pointAndFigure);
        for (const std::string& name : names)
            items.push_back({name, name});
    } else if (const auto* kind = std::ranges::find(fileKinds, entry.kind, &FileKind::kind);
               kind != std::end(fileKinds)) {
        const std::string& folder = appContext().folders().*kind->folder;
        for (const std::string& file : files::list(folder, kind->pattern))
            items.push_back({shownName(file), path::join(folder, file)});
    }
    // Stable, so that items whose texts collate as equal keep the order in which they were
    // gathered.
    std::ranges::stable_sort(items, CollatesBefore{}, &Item::text);
    return items;
}

void OpenModelDlg::fillList() {
    const Entry entry = chosenEntry();
    // items_ and the rows of itemList_ run in parallel, and selectedSources uses a row number as
    // an index into items_. Both therefore have to be filled together and in the same order.
    items_ = itemsOf(entry);
    std::vector<std::string> texts;
    int width = leastKindWidth;
    for (const Item& item : items_) {
        texts.push_back(item.text);
        width = std::max(width, listWidthOf(item.text));
    }
    itemList_.setItems(texts);
    itemList_.setColumnWidth(width);

    // The selection is stored under the entry's text. The list may have become shorter since, so
    // indexes outside it are dropped: of 1 and 5 in a list of three, only 1 is selected.
    const PanelSelection selection = readPanelSelection(appContext().ini(), entry.text);
    itemList_.setCaretIndex(selection.caret);
    for (const int index : selection.indexes)
        if (index >= 0 && index < itemList_.count())
            itemList_.setSelected(index, true);
    enableButtons();
}

std::vector<std::string> OpenModelDlg::selectedSources() const {
    std::vector<std::string> sources;
    for (const int index : itemList_.selectedIndexes())
        sources.push_back(items_[index].source);
    return sources;
}

void OpenModelDlg::enableButtons() {
    activate_.enable(canRun(Command::Activate));
    collectionTable_.enable(canRun(Command::CollectionTable));
}

void OpenModelDlg::saveState() {
    enableButtons();
    // The selection goes under the text that fillList reads it by. A caret of -1, as a list
    // without one may give, is stored as 0.
    writePanelState(appContext().ini(), {getBounds(), kindList_.selectedIndex()}, chosenEntry().text,
                    {itemList_.selectedIndexes(), std::max(0, itemList_.caretIndex())});
}

// Brings the category list into line after a presentation was stored or deleted. The library must
// have changed already, since a category is removed only once it has no names left.
void OpenModelDlg::presentationChanged(std::string_view category, bool deleted) {
    // The categories come first, in order.
    const auto place = std::ranges::find_if(entries_, [&](const Entry& entry) {
        return entry.kind != Kind::Presentations || collate(entry.text, category) >= 0;
    });
    // Taken now, because inserting or erasing invalidates place.
    const int index = static_cast<int>(place - entries_.begin());
    const bool listed = place->kind == Kind::Presentations && equalNoCase(place->text, category);
    int shift = 0;  // for the entries after the one that came or went
    if (!deleted && !listed) {
        entries_.insert(place, {std::string(category), Kind::Presentations});
        shift = 1;
    } else if (deleted && listed && XPresentationFile::instance().getPresentationNames(category).empty()) {
        entries_.erase(place);
        shift = -1;
    }
    // Translates an old index into a new one. An insertion at 3 turns 3 into 4 and leaves 2; a
    // removal at 3 turns 4 into 3, while 3 stays and then means the entry that followed.
    const auto moved = [&](int entry) {
        return entry > index || (entry == index && shift > 0) ? entry + shift : entry;
    };
    // A hidden panel shows the stored entry again, which has to be the same entry still.
    if (!isShown()) {
        const int stored = readPanelState(appContext().ini()).chosenEntry;
        if (moved(stored) != stored)
            writePanelChosenEntry(appContext().ini(), moved(stored));
    }
    // kindList_ still has its old rows here, so its selection is an old index and has to be
    // translated before the rows are replaced.
    showEntries(moved(kindList_.selectedIndex()));
}

void OpenModelDlg::show(bool visible) {
    if (visible) {
        // The entry stored while the panel was hidden is the one it shows; its place is the frame's to give.
        settings_.load(appContext().ini());
        // Only a panel that comes out of hiding takes the stored entry; one already in view keeps
        // the user's choice.
        if (!isShown())
            chooseEntry(readPanelState(appContext().ini()).chosenEntry);
        // Filled anew even if the entry is the same, as its files or presentations may have
        // changed meanwhile.
        fillList();
    } else if (isShown()) {
        // Comes before the base call, while the panel still counts as shown.
        saveState();
    }
    VDialog::show(visible);
}

bool OpenModelDlg::resized(int width, int height) {
    // The base class goes first, so that the steps below measure the children at the new size.
    const bool handled = VDialog::resized(width, height);
    fitKindList();  // a taller or shorter list may gain or lose its scroll bar
    // A narrow panel shows only the buttons that fit whole; the context menu and the keys do the rest.
    for (VWindow* child : children())
        if (auto* button = dynamic_cast<VPushButton*>(child))
            button->show(button->getBounds().right <= width);
    // Stored at once, so that a run that is killed keeps it. A hidden panel is only being placed.
    if (isShown())
        writePanelBounds(appContext().ini(), getBounds());
    return handled;
}

// A press on the panel's own area drags it as a caption would, so it can be moved with the caption
// switched off.
bool OpenModelDlg::leftButtonDown(int, int) {
    beginCaptionDrag();
    return true;
}

bool OpenModelDlg::leftDoubleClick(int, int) {
    showCaption(!hasCaption());
    return true;
}

bool OpenModelDlg::rightButtonDown(int x, int y) {
    // Only a click that itemList_ passes on opens the menu; any other is reported as not handled.
    if (!itemList_.isPassingOn())
        return false;
    VPopupMenu menu;
    // Each action holds its own copy of the command, since it runs after the loop has gone on.
    // Entries that canRun refuses are listed but disabled.
    for (const auto& [which, label] : contextCommands)
        menu.addEntry({.label = label,
                       .help = removeAmpersands(text(label)),
                       .action = [this, chosen = which] { command(chosen); },
                       .commandId = static_cast<int>(which),
                       .enabled = canRun(which)});
    menu.track(clientToScreen({x, y}));
    return true;
}

bool OpenModelDlg::keyDown(KeyCode key, char character) {
    const KeyCode plain = plainKey(key);
    if (plain == Key::PadDivide || plain == Key::PadMultiply) {
        // Divide shows the caption and multiply hides it, whatever its present state, unlike the
        // double click, which toggles it.
        showCaption(plain == Key::PadDivide);
        return true;
    }
    return VDialog::keyDown(key, character);
}

bool OpenModelDlg::defaultAction() {
    // The same command as the activate_ button; true reports the action as handled.
    command(Command::Activate);
    return true;
}

}  // namespace morvalen

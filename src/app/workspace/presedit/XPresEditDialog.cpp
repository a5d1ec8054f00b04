#include "app/workspace/presedit/XPresEditDialog.h"

#include <algorithm>
#include <cstdlib>

#include "app/dialogs/documents/HelpContexts.h"
#include "app/dialogs/frame/DocumentFrame.h"
#include "app/host/Messages.h"
#include "app/models/functions/DefaultPresentation.h"
#include "app/models/library/XPresentationFile.h"
#include "app/workspace/modellang/XModLangEditor.h"
#include "app/workspace/presedit/LevelLinePictures.h"
#include "app/workspace/presedit/PresEditTexts.h"
#include "foundation/core/ParameterBlock.h"
#include "foundation/ui/desktop/Desktop.h"
#include "platform/CodePage.h"
#include "platform/Numbers.h"

namespace morvalen {
namespace {

using Id = XPresEditDialog::Id;

constexpr int pageHelp[] = {
    contextNumber(HelpContext::PresentationCall), contextNumber(HelpContext::PresentationChart),
    contextNumber(HelpContext::PresentationTable), contextNumber(HelpContext::PresentationSettings)};
/// What each page shows besides the two lists, which every page but the call page shows.
constexpr ControlId pageControls[] = {Id::CallControls, Id::ChartControls, Id::TableControls,
                                      Id::SettingsControls};
/// In quarters of a character. The chosen list indents by three characters a level; the available list
/// holds a label, then what it is of.
const std::vector<int> chosenTabStops{12};
const std::vector<int> availableTabStops{48};

dlg::Item twoLists() {
    using namespace dlg;
    return Row{
        Column{textBox(Id::AvailableLabel, "Tillgängliga:"_1252),
               listBox(Id::Available).chars(22).lines(14).grow()}
            .grow(),
        Column{gap(14), pushButton(Id::Add, "&Lägg till -->"_1252), pushButton(Id::Remove, "<-- &Ta bort"),
               pushButton(Id::RemoveAll, "<-- Ta bort &alla"), pushButton(Id::MoveUp, "Flytta &upp"),
               pushButton(Id::MoveDown, "Flytta &ner"), stretch()},
        Column{textBox(Id::ChosenLabel, "Valda:"), listBox(Id::Chosen).chars(22).lines(14).grow()}.grow()}
        .grow();
}

dlg::Item callPage() {
    using namespace dlg;
    const Item parameter =
        Group(Id::ParameterGroup, "Parameter",
              {Row{textBox(Id::ValueLabel, "Värde:"_1252), pushButton(Id::Change, "Ändra"_1252),
                   pushButton(Id::Reset, "0")},
               textBox(Id::VariableLabel, "Variabel:"), dropDownList(Id::Variable).chars(16), stretch()});
    const Item objects = Group(Id::ObjectGroup, "Objektvariabler",
                               {listBox(Id::Objects).chars(16).lines(4).grow(),
                                Row{pushButton(Id::NewObject, "Ny"), pushButton(Id::RemoveObject, "Ta bort"),
                                    pushButton(Id::ObjectValue, "Värde"_1252)}});
    const Item period =
        Group(Id::PeriodGroup, "Tidsintervall",
              {Grid{Row{textBox(Id::PeriodTypeLabel, "Typ:"), dropDownList(Id::PeriodType).chars(10)},
                    Row{textBox(Id::StartLabel, "Start:"), Row{editLine(Id::Start).chars(10).collapsible(),
                                                               editLine(Id::Minutes).chars(10).collapsible()}
                                                               .tight()},
                    // The end date keeps its room while intraday hides it, so the group keeps its height.
                    Row{textBox(Id::StopLabel, "Slut:"), editLine(Id::Stop).chars(10)},
                    Row{checkBox(Id::ForwardOn, "Framåt:"_1252).with(Style::TextLeft),
                        editLine(Id::Forward).chars(6)},
                    Row{checkBox(Id::Update, "Uppdatera:").with(Style::TextLeft), nothing()}}});
    return Column{textBox(Id::ParametersLabel, "Funktionsparametrar:"),
                  listBox(Id::Parameters).chars(84).lines(8).grow(), Row{parameter, objects.grow(), period}}
        .grow();
}

dlg::Item chartPage() {
    using namespace dlg;
    const Item graph = Group(
        Id::GraphGroup, "Graf",
        {Grid{Row{textBox(Id::ColourLabel, "Färg:"_1252), specButton(Id::Colour)},
              Row{textBox(Id::LineTypeLabel, "Linje:"), specButton(Id::LineType)},
              // The profit test's button takes the place of the graph type; the rows that it hides keep
              // their room, so that nothing else moves when a profit-test graph is chosen.
              Row{textBox(Id::GraphTypeLabel, "Typ:"),
                  Row{dropDownList(Id::GraphType).chars(12).collapsible(),
                      pushButton(Id::ProfitTest, "Vinsttest").hidden().collapsible()}},
              Row{textBox(Id::HighestLabel, "Max:"), dropDownList(Id::Highest).chars(12)},
              Row{textBox(Id::BuyLabel, "Köp:"_1252), dropDownList(Id::Buy).chars(12)},
              Row{textBox(Id::SellLabel, "Sälj:"_1252), dropDownList(Id::Sell).chars(12)},
              Row{textBox(Id::AxisLabel, "Y-skala:"),
                  Row{radioButton(Id::FirstAxis, "1"), radioButton(Id::SecondAxis, "2")}.ownRadioSet()}}});
    const Item pane = Group(
        Id::PaneGroup, "Ruta",
        {Grid{Row{textBox(Id::HeightLabel, "Höjd:"_1252), editLine(Id::Height).chars(8)},
              Row{textBox(Id::FirstScaleLabel, "Y 1:"),
                  Row{dropDownList(Id::FirstScale).chars(5), drawnButton(Id::FirstLevels, 24, 22)}},
              Row{textBox(Id::SecondScaleLabel, "Y 2:"),
                  Row{dropDownList(Id::SecondScale).chars(5), drawnButton(Id::SecondLevels, 24, 22)}}}});
    return Column{graph, pushButton(Id::LegendLine, "L&egendlinje..."), pane, stretch()};
}

dlg::Item tablePage() {
    using namespace dlg;
    return Column{textBox(Id::HeaderLabel, "Kolumnrubrik:"), editLine(Id::Header).chars(20),
                  Group(Id::TableOptions, "Aktivera på objektlista"_1252,
                        {checkBox(Id::DropUndefined, "Ta bort odefinierade rader."),
                         checkBox(Id::MakeObjectList, "Skapa objektlista automatiskt.")}),
                  stretch()};
}

dlg::Item settingsPage() {
    using namespace dlg;
    return Column{Grid{Row{textBox(Id::LineKindLabel, "Typ:"), textBox(Id::LineKind).chars(22)},
                       Row{textBox(Id::LabelLabel, "Rubrik:"), editLine(Id::LineLabel).chars(22)}},
                  Group(Id::CheckGroup, "",
                        {checkBox(Id::HasCheckBox, "Kryssruta:").with(Style::TextLeft),
                         checkBox(Id::CheckedByDefault, "Default:").with(Style::TextLeft),
                         pushButton(Id::Connect, "Koppla...")}),
                  pushButton(Id::NewGroup, "Ny &Expansion"),
                  pushButton(Id::NewSwitch, "Ny &Koppling"),
                  pushButton(Id::HelpFile, "Hjälpfil"_1252),
                  stretch()};
}

/// What one page shows, hidden until the page is unless the dialog is built showing it.
dlg::Item page(const dlg::Item& content, ControlId id, bool shown = false) {
    const dlg::Item named = content.withId(id).collapsible();
    return shown ? named : named.hidden();
}

DialogTemplate presEditTemplate() {
    using namespace dlg;
    return {text(Text::PeCaption),
            Column{Row{pushButton(Id::CallTab, "Anrop"), pushButton(Id::ChartTab, "Diagram"),
                       pushButton(Id::TableTab, "Tabell"), pushButton(Id::SettingsTab, "Inställningar"_1252),
                       stretch()},
                   Row{Row{Column{page(twoLists(), Id::TwoListsPage, true).grow(),
                                  page(callPage(), Id::CallControls).grow()}
                               .grow(),
                           page(chartPage(), Id::ChartControls, true), page(tablePage(), Id::TableControls),
                           page(settingsPage(), Id::SettingsControls)}
                           .grow(),
                       Column{pushButton(Id::Load, "OK").asDefault(), pushButton(Id::Save, "&Spara"),
                              pushButton(Id::Test, "Test"), pushButton(Id::Close, "Avbryt"), helpButton(),
                              stretch()}}
                       .grow()},
            DialogTemplate::Resizable};
}

/// The editors that the frame holds, which a modal one is not.
std::vector<WindowPointer<XPresEditDialog>>& editors() {
    static std::vector<WindowPointer<XPresEditDialog>> list;
    std::erase_if(list, [](const auto& editor) { return !editor; });
    return list;
}

VWindow* frameWindow() {
    return DocumentFrame::running();
}

/// The frame deletes the editors that are open at its end.
XPresEditDialog* ownedByFrame(std::unique_ptr<XPresEditDialog> editor) {
    DocumentFrame* frame = DocumentFrame::running();
    return frame ? &frame->adopt(std::move(editor)) : editor.release();
}

std::optional<std::string> stringOf(const ParameterBlock& block, const char* key) {
    std::string value;
    return block.getText(key, value) == 0 ? std::optional(value) : std::nullopt;
}

std::optional<int> intOf(const ParameterBlock& block, const char* key) {
    int value = 0;
    return block.getInt(key, value) == 0 ? std::optional(value) : std::nullopt;
}

std::shared_ptr<XPresentation> presentationOfBlock(const ParameterBlock& block) {
    const std::string name = stringOf(block, "Name").value_or("");
    if (const auto category = stringOf(block, "Cat"))
        return XPresentationFile::instance().loadPresentation(*category, name);
    if (const auto library = stringOf(block, "Lib"))
        return createDefaultPresentation(name, *library, Feedback::Silent);
    return nullptr;
}

}  // namespace

// Building

XPresEditDialog::XPresEditDialog(VWindow* owner, std::shared_ptr<XPresentation> presentation, bool modal)
    : VDialog(presEditTemplate(), owner), presentation_(std::move(presentation)), modal_(modal) {
    setHelpId(pageHelp[0]);
    // The presentation takes the counts as typed; showing the page again brings them into their ranges.
    minutes_.setRangeCheck(false);
    forward_.setRangeCheck(false);
    bindControls();
}

XPresEditDialog::XPresEditDialog(std::shared_ptr<XPresentation> presentation, int page)
    : XPresEditDialog(frameWindow(), std::move(presentation), false) {
    editors().emplace_back(this);
    start(page);
}

XPresEditDialog* XPresEditDialog::restore(const ParameterBlock& block) {
    std::shared_ptr<XPresentation> presentation = presentationOfBlock(block);
    return presentation ? ownedByFrame(std::unique_ptr<XPresEditDialog>(
                              new XPresEditDialog(block, std::move(presentation))))
                        : nullptr;
}

XPresEditDialog* XPresEditDialog::open(std::shared_ptr<XPresentation> presentation, int page) {
    return presentation ? ownedByFrame(std::make_unique<XPresEditDialog>(std::move(presentation), page))
                        : nullptr;
}

XPresEditDialog::XPresEditDialog(const ParameterBlock& block, std::shared_ptr<XPresentation> presentation)
    : XPresEditDialog(frameWindow(), std::move(presentation), false) {
    editors().emplace_back(this);
    const auto x = intOf(block, "x");
    const auto y = intOf(block, "y");
    if (x && y) {
        setPosition(*x, *y);
        placed_ = true;
    }
    start(intOf(block, "Mode").value_or(CallPage));
}

XPresEditDialog::XPresEditDialog(VWindow* owner, XPresentation& presentation, int page)
    : XPresEditDialog(owner, std::shared_ptr<XPresentation>(std::shared_ptr<void>(), &presentation), true) {
    start(page);
}

XPresEditDialog::~XPresEditDialog() = default;

void XPresEditDialog::bindControls() {
    callTab_.setCallback([this](VButton&) { showPage(CallPage); });
    chartTab_.setCallback([this](VButton&) { showPage(ChartPage); });
    tableTab_.setCallback([this](VButton&) { showPage(TablePage); });
    settingsTab_.setCallback([this](VButton&) { showPage(SettingsPage); });
    if (!modal_) {
        loadButton_.setText(text(Text::PeLoad));
        closeButton_.setText(text(Text::PeClose));
        loadButton_.setCallback([this](VButton&) { loadPresentation(); });
        closeButton_.setCallback([this](VButton&) { cancel(true); });
    }
    saveButton_.setCallback([this](VButton&) { savePresentation(); });
    testButton_.setCallback([this](VButton&) { testPresentation(); });

    available_.setTabStops(availableTabStops);
    chosen_.setTabStops(chosenTabStops);
    available_.setCallbacks(
        [this](int) {
            setActiveList(true);
            updateControls();
        },
        [this](int) { addChosen(); });
    chosen_.setCallbacks(
        [this](int) {
            setActiveList(false);
            updateControls();
        },
        [this](int) {
            if (page_ == ChartPage)
                legendLineClicked();
            else if (page_ == TablePage)
                removeChosen();
        });
    addButton_.setCallback([this](VButton&) { addChosen(); });
    removeButton_.setCallback([this](VButton&) { removeChosen(); });
    removeAllButton_.setCallback([this](VButton&) { removeAll(); });
    upButton_.setCallback([this](VButton&) { moveUp(); });
    downButton_.setCallback([this](VButton&) { moveDown(); });

    // The call page
    parameters_.setFont(VFont("Courier New", 8));
    parameters_.setCallbacks([this](int index) { parameterSelected(index); },
                             [this](int) { editVariableValue(true); });
    changeButton_.setCallback([this](VButton&) { editVariableValue(true); });
    resetButton_.setCallback([this](VButton&) { editVariableValue(false); });
    variable_.setCallbacks([this](int) { argumentVariableChanged(); });
    objects_.setCallbacks([this](int index) { objectVariableSelected(index); });
    newObjectButton_.setCallback([this](VButton&) { newObjectVariable(); });
    removeObjectButton_.setCallback([this](VButton&) { removeObjectVariable(); });
    objectValueButton_.setCallback([this](VButton&) { editObjectValue(); });
    const std::vector<std::string> periods{text(Text::PeDay), text(Text::PeWeek), text(Text::PeMonth),
                                           text(Text::PeIntraday)};
    periodType_.setItems(periods);
    periodType_.setCallbacks([this](int) { periodTypeChanged(); });

    // The chart page
    std::vector<std::string> graphTypes;
    for (int type = 0; type < 3; ++type)
        graphTypes.push_back(graphOrScaleTypeName(type));
    graphType_.setItems(graphTypes);
    highest_.setItems(graphTypes);
    const std::vector<std::string> scales{text(Text::PeLinear), text(Text::PeLogarithmic)};
    for (VComboBox* box : {&firstScale_, &secondScale_}) {
        box->setItems(scales);
        box->selectIndex(0);
        box->setCallbacks([this](int) { applyChartProperties(); });
    }
    for (VComboBox* box : {&graphType_, &highest_, &buy_, &sell_})
        box->setCallbacks([this, box](int) { applyChartProperties(box); });
    height_.setChangeCallback([this](VEditBox&) {
        if (!quietHeader_)
            applyChartProperties();
    });
    colour_.setCallback([this](VButton&) { chooseColour(); });
    lineType_.setCallback([this](VButton&) { chooseLineType(); });
    firstAxis_.setCallback([this](VButton&) { yScaleChosen(); });
    secondAxis_.setCallback([this](VButton&) { yScaleChosen(); });
    legendButton_.setCallback([this](VButton&) { legendLineClicked(); });
    profitTestButton_.setCallback([this](VButton&) { editProfitTest(); });
    for (VPicButton* button : {&firstLevels_, &secondLevels_})
        button->setPictures(levelLinePictures());
    firstLevels_.setCallback([this](VButton&) { levelLinesClicked(1); });
    secondLevels_.setCallback([this](VButton&) { levelLinesClicked(2); });

    // The table page
    dropUndefined_.setCallback([this](VButton&) { tableOptionsChanged(); });
    makeObjectList_.setCallback([this](VButton&) { tableOptionsChanged(); });

    // The settings page
    lineLabel_.setChangeCallback([this](VEditBox&) {
        if (!quietLabel_)
            settingEdited();
    });
    hasCheckBox_.setCallback([this](VButton&) { settingEdited(); });
    checkedByDefault_.setCallback([this](VButton&) { settingEdited(); });
    connectButton_.setCallback([this](VButton&) { connectSettingLine(); });
    newGroupButton_.setCallback([this](VButton&) { newExpansion(); });
    newSwitchButton_.setCallback([this](VButton&) { newConnection(); });
    helpFileButton_.setCallback([this](VButton&) { openHelpEditor(); });
}

void XPresEditDialog::start(int page) {
    candidates_ = std::make_unique<XColumnList>(*presentation_);
    updateTitle();
    fillParameterList(0);
    fillObjectVariables();
    for (int hidden : {CallPage, TablePage, ChartPage, SettingsPage})
        showPage(hidden, true);
    page_ = NoPage;
    showPage(page >= CallPage && page < NoPage ? page : CallPage);
    fitEveryPage();
    header_.setChangeCallback([this](VEditBox&) {
        if (!quietHeader_)
            columnHeaderEdited();
    });
    if (modal_)
        return;
    takeSnapshot();
    show();
}

void XPresEditDialog::show(bool visible) {
    const bool appearing = visible && isHidden();
    if (visible && !std::exchange(placed_, true))
        openAside();
    VDialog::show(visible);
    // The page was shown while the window was hidden, where no control can take the focus. And an editor
    // that a workspace restores at start-up is hidden again until the frame is on the screen: when the
    // window manager activates it meanwhile, Qt passes the focus on from the hidden tab to the next control.
    if (appearing && page_ != NoPage)
        focusNextTab();
}

void XPresEditDialog::fitEveryPage() {
    const auto showOnly = [this](int page) {
        showItem(Id::TwoListsPage, page != CallPage);
        for (int other = CallPage; other < NoPage; ++other)
            showItem(pageControls[other], other == page);
    };
    VSize largest = getSize();
    for (int page = CallPage; page < NoPage; ++page) {
        showOnly(page);
        const VSize fitting = fittingSize();
        largest = {std::max(largest.width, fitting.width), std::max(largest.height, fitting.height)};
    }
    showOnly(page_);
    // Only ever wider, also where the desktop is too small for it.
    setSizeLimits({largest, {0, largest.height}});
    setClientSize(largest.width, largest.height);
}

void XPresEditDialog::openAside() {
    centreOverParent();
    // A cascade's step, so that the caption of the editor underneath stays in sight.
    const int step = systemMetric(Metric::CaptionHeight) + systemMetric(Metric::SizingFrame);
    const VRectangle area = workArea();
    const auto covers = [this, step](const VLocation& place) {
        return std::ranges::any_of(editors(), [&](const auto& other) {
            if (other.get() == this || !other->isShown())
                return false;
            const VLocation corner = other->getBounds().topLeft();
            return std::abs(corner.x - place.x) < step && std::abs(corner.y - place.y) < step;
        });
    };
    for (std::size_t steps = editors().size(); steps > 0; --steps) {
        const VRectangle here = getBounds();
        if (!covers(here.topLeft()))
            return;
        // As far as the screen has room: the whole editor stays on it.
        const VLocation next{std::min(here.left + step, std::max(area.left, area.right - here.width())),
                             std::min(here.top + step, std::max(area.top, area.bottom - here.height()))};
        if (next == here.topLeft())
            return;
        setPosition(next.x, next.y);
    }
}

// Pages

void XPresEditDialog::showPage(int page, bool hideOnly) {
    if (!hideOnly && page == page_)
        return;
    const int leaving = hideOnly ? page : page_;
    if (leaving != NoPage) {
        showItem(pageControls[leaving], false);
        if (leaving == CallPage && !hideOnly)
            syncPeriod(true);
    }
    if (hideOnly)
        return;

    if (page_ != NoPage)
        tabs()[page_]->enable(true);
    tabs()[page]->enable(false);
    page_ = page;
    focusNextTab();
    setHelpId(pageHelp[page]);
    showItem(TwoListsPage, page != CallPage);
    showItem(pageControls[page], true);
    switch (page) {
    case CallPage:
        syncPeriod(false);
        fillParameterList(-1);
        objectVariableSelected(-1);
        parameterSelected(-1);
        break;
    case ChartPage:
        showItem(ProfitTest, false);
        fillChartPage();
        break;
    case TablePage: fillTablePage(); break;
    default: fillSettingsPage(); break;
    }
}

void XPresEditDialog::focusNextTab() {
    tabs()[(page_ + 1) % 4]->takeFocus();
}

void XPresEditDialog::reshowPage() {
    const int page = page_;
    showPage(page_ == TablePage ? ChartPage : TablePage);
    showPage(page);
}

void XPresEditDialog::updateTitle() {
    std::string title = text(Text::PeCaption);
    if (presentation_)
        title +=
            formatText(": %s [%s]", formatPresentationTitle(presentation_->name, presentation_->category),
                       presentation_->call.title());
    setTitle(title);
}

void XPresEditDialog::help() {
    showHelp(pageHelp[page_ == NoPage ? 0 : page_]);
}

// The two lists

void XPresEditDialog::updateControls() {
    if (page_ == CallPage || page_ == NoPage)
        return;
    addButton_.enable(available_.selectedIndex() >= 0);
    const int count = chosen_.count();
    const int selected = chosen_.selectedIndex();
    removeButton_.enable(selected >= 0);
    upButton_.enable(selected > 0);
    downButton_.enable(selected >= 0 && selected + 1 != count);
    removeAllButton_.enable(count != 0);
    if (page_ == ChartPage)
        updateChartControls();
    else if (page_ == TablePage)
        updateTableControls();
    else
        updateSettingsControls();
}

void XPresEditDialog::addChosen() {
    const int item = available_.selectedIndex();
    if (item < 0)
        return;
    if (page_ == ChartPage) {
        addChartItem(available_.itemText(item));
    } else {
        if (page_ == TablePage)
            addColumn();
        else
            addSetting();
        if (available_.count() == 0)
            setActiveList(false);
    }
    updateControls();
}

void XPresEditDialog::removeChosen() {
    const int row = chosen_.selectedIndex();
    if (row < 0)
        return;
    if (page_ == ChartPage)
        removeChartRow(row);
    else if (page_ == TablePage)
        removeColumn(row);
    else
        removeSetting(row);
    if (chosen_.count() == 0)
        setActiveList(true);
    updateControls();
}

void XPresEditDialog::removeAll() {
    if (askYesNo(Text::PeAreYouSure, Text::PeRemoveAll) != Answer::Yes)
        return;
    if (page_ == ChartPage) {
        const bool hadProfitTest = presentation_->panes.findProfitTestGraph() != nullptr;
        while (!presentation_->panes.isEmpty())
            presentation_->panes.deletePane(presentation_->panes.count() - 1);
        chartRows_.clear();
        if (hadProfitTest)
            available_.addText(profitTestLabel());
    } else if (page_ == TablePage) {
        while (!presentation_->columns.isEmpty())
            removeColumn(presentation_->columns.count() - 1);
    } else {
        while (!presentation_->propertyLines.isEmpty())
            presentation_->propertyLines.removeAt(presentation_->propertyLines.count() - 1);
        fillAvailableSettings();
        settingRows_.clear();
    }
    setActiveList(true);
    chosen_.clear();
    updateControls();
}

void XPresEditDialog::moveUp() {
    const int row = chosen_.selectedIndex();
    if (row <= 0)
        return;
    if (page_ == ChartPage)
        moveChartRow(row, -1);
    else if (page_ == TablePage)
        moveColumn(row, -1);
    else
        moveSetting(row, -1);
    updateControls();
}

void XPresEditDialog::moveDown() {
    const int row = chosen_.selectedIndex();
    if (row < 0 || row + 1 >= chosen_.count())
        return;
    if (page_ == ChartPage)
        moveChartRow(row, 1);
    else if (page_ == TablePage)
        moveColumn(row, 1);
    else
        moveSetting(row, 1);
    updateControls();
}

// State

bool XPresEditDialog::saveState(ParameterBlock& block) const {
    // A function editor's block opens the editor of its presentation again.
    if (modal_ || !presentation_ || XModLangEditor::functionEditorOf(*presentation_))
        return false;
    const VRectangle place = getBounds();
    block.setInt("x", place.left);
    block.setInt("y", place.top);
    if (!presentation_->category.empty()) {
        block.setText("Cat", presentation_->category);
        block.setText("Name", presentation_->name);
    } else {
        block.setText("Lib", presentation_->call.libraryName);
        block.setText("Name", presentation_->call.functionName);
    }
    block.setInt("Mode", page_ == NoPage ? CallPage : page_);
    return true;
}

bool XPresEditDialog::editsPresentation(std::string_view category, std::string_view name) const {
    return presentation_ && !category.empty() && presentation_->name == name &&
           presentation_->category == category;
}

// Finding editors

std::vector<XPresEditDialog*> openPresEditors() {
    std::vector<XPresEditDialog*> open;
    for (const auto& editor : editors())
        open.push_back(editor.get());
    return open;
}

XPresEditDialog* findOpenPresEditor(std::string_view category, std::string_view name,
                                    const XPresEditDialog* skip) {
    for (XPresEditDialog* editor : openPresEditors())
        if (editor != skip && editor->editsPresentation(category, name))
            return editor;
    return nullptr;
}

XPresEditDialog* findPresEditorOf(const XPresentation& presentation) {
    for (XPresEditDialog* editor : openPresEditors())
        if (editor->presentation() == &presentation)
            return editor;
    return nullptr;
}

bool runPresEditor(VWindow* owner, XPresentation& presentation) {
    XPresEditDialog editor(owner, presentation);
    return editor.runModal();
}

}  // namespace morvalen

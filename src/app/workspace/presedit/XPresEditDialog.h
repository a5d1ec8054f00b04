// The presentation editor: one presentation of a model-language function, edited on four pages: the call
// ("Anrop"), the chart ("Diagram"), the table ("Tabell") and the parameter form ("Inställningar"). A modeless
// editor is a window of its own that loads, saves and runs its presentation; a modal one edits its caller's
// presentation and answers OK or cancel. The pages are in CallPage.cpp, ChartPage.cpp, TablePage.cpp and
// SettingsPage.cpp; loading, saving and closing in EditorClosing.cpp.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/dialogs/controls/NumberLine.h"
#include "app/dialogs/controls/XTimeLine.h"
#include "app/dialogs/styles/XSpecButton.h"
#include "app/models/presentation/XPresentation.h"
#include "foundation/ui/controls/VButton.h"
#include "foundation/ui/controls/VListBox.h"
#include "foundation/ui/controls/VTextBox.h"
#include "foundation/ui/dialog/VDialog.h"

namespace morvalen {

class ParameterBlock;

class XPresEditDialog : public VDialog {
public:
    V_CLASS(XPresEditDialog, VDialog);

    // clang-format off
    enum Id : int {
        // Always shown
        CallTab = 110, ChartTab = 111, TableTab = 112, SettingsTab = 113,
        Load = 1, Save = 107, Test = 114, Close = 2, Help = 3,
        // The two lists of pages 1 to 3
        AvailableLabel = 115, Available = 100, ChosenLabel = 116, Chosen = 101,
        Add = 102, Remove = 103, RemoveAll = 104, MoveUp = 105, MoveDown = 106,
        // Page 0
        ParametersLabel = 501, Parameters = 500, ParameterGroup = 510, ValueLabel = 512, Change = 511,
        Reset = 513, VariableLabel = 518, Variable = 519, Update = 540,
        ObjectGroup = 520, Objects = 521, NewObject = 522, RemoveObject = 523, ObjectValue = 524,
        PeriodGroup = 530, PeriodTypeLabel = 537, PeriodType = 538, StartLabel = 531, Start = 532,
        Minutes = 539, StopLabel = 533, Stop = 534, ForwardOn = 535, Forward = 536,
        // Page 1
        GraphGroup = 250, ColourLabel = 240, Colour = 241, LineTypeLabel = 224, LineType = 225,
        GraphTypeLabel = 230, GraphType = 231, HighestLabel = 232, Highest = 233, BuyLabel = 220, Buy = 221,
        SellLabel = 222, Sell = 223, ProfitTest = 242, AxisLabel = 210, FirstAxis = 211, SecondAxis = 212,
        LegendLine = 200, PaneGroup = 270, HeightLabel = 271, Height = 272, FirstScaleLabel = 273,
        FirstScale = 274, SecondScaleLabel = 275, SecondScale = 276, FirstLevels = 277, SecondLevels = 278,
        // Page 2
        HeaderLabel = 300, Header = 301, TableOptions = 310, DropUndefined = 311, MakeObjectList = 312,
        // Page 3
        LineKindLabel = 440, LineKind = 441, LabelLabel = 400, LineLabel = 401, CheckGroup = 423,
        HasCheckBox = 420, CheckedByDefault = 421, Connect = 422, NewGroup = 430, NewSwitch = 431,
        HelpFile = 450,
        // What each page shows
        TwoListsPage = 600, CallControls = 601, ChartControls = 602, TableControls = 603, SettingsControls = 604,
    };
    // clang-format on

    enum Page : int { CallPage = 0, ChartPage = 1, TablePage = 2, SettingsPage = 3, NoPage = 4 };

    /// A modeless editor on its own presentation, which a function editor may share. It deletes itself when
    /// it closes.
    XPresEditDialog(std::shared_ptr<XPresentation> presentation, int page = CallPage);
    /// A modeless editor as a workspace stored it; null when its presentation cannot be had.
    [[nodiscard]] static XPresEditDialog* restore(const ParameterBlock& block);
    /// A modeless editor, which the frame owns until it closes; null without a presentation.
    static XPresEditDialog* open(std::shared_ptr<XPresentation> presentation, int page = CallPage);
    /// A modal editor, which `runModal` then runs.
    XPresEditDialog(VWindow* owner, XPresentation& presentation, int page = CallPage);
    ~XPresEditDialog() override;

    [[nodiscard]] XPresentation* presentation() const { return presentation_.get(); }
    [[nodiscard]] const std::shared_ptr<XPresentation>& sharedPresentation() const { return presentation_; }
    [[nodiscard]] bool isModal() const { return modal_; }
    [[nodiscard]] int currentPage() const { return page_; }

    /// False, with nothing written, for a modal editor and while a function editor shares the presentation.
    bool saveState(ParameterBlock& block) const;
    /// Exactly that stored name, in a category that is not empty.
    [[nodiscard]] bool editsPresentation(std::string_view category, std::string_view name) const;
    /// Whether closing would ask: the presentation differs from what was last loaded or saved.
    [[nodiscard]] bool hasChanges();

    /// The first showing fixes the size limits: it may only grow wider than it opens. An editor with no
    /// stored place opens aside from the editors that stand where it would open.
    void show(bool visible = true) override;
    void showPage(int page, bool hideOnly = false);
    void updateTitle();
    void updateControls();

    // Loading, saving, testing and closing

    /// Closes the editor; with `ask`, a changed presentation is offered for saving first. False when the user
    /// keeps it open.
    bool cancel(bool ask);
    void loadPresentation();
    /// True when the presentation was stored.
    bool savePresentation();
    void testPresentation();
    /// The presentation was deleted from the library; without a name, all of the category.
    void presentationDeleted(std::string_view category, std::optional<std::string_view> name);
    /// A function or a library got a new name or place.
    void callNamesChanged(std::string_view library, std::optional<std::string_view> function,
                          std::optional<std::string_view> newLibrary,
                          std::optional<std::string_view> newFunction);

    void endModal() override;
    void cancelModal() override { cancel(true); }
    bool closeRequested() override;
    void help() override;

    // The call page
    void fillParameterList(int index);
    void parameterSelected(int index);
    void argumentVariableChanged();
    void editVariableValue(bool ask);
    void fillObjectVariables();
    void objectVariableSelected(int index);
    void newObjectVariable();
    void removeObjectVariable();
    void editObjectValue();
    void syncPeriod(bool toPresentation);
    void periodTypeChanged();

    // The two lists of pages 1 to 3
    void addChosen();
    void removeChosen();
    void removeAll();
    void moveUp();
    void moveDown();

    // The chart page
    enum class RowKind { None, Pane, LegendHeader, Legend, GraphHeader, Graph };
    struct ChartRow {
        RowKind kind = RowKind::None;
        XPane* pane = nullptr;
        XLegendLine* legend = nullptr;
        XGraph* graph = nullptr;
    };
    [[nodiscard]] ChartRow chartObjectAt(int row) const;
    void fillChartPage();
    /// Selects `select`, when given, or else `row`; -1 keeps the selection, and -2 selects nothing.
    void fillChartTree(int row, const void* select = nullptr);
    /// The graph type and the highest one keep their order: the list that the user changed wins.
    void applyChartProperties(const VComboBox* changed = nullptr);
    void yScaleChosen();
    void chooseColour();
    void chooseLineType();
    void levelLinesClicked(int axis);
    void legendLineClicked();
    /// The profit test's variables: its object and its signals.
    void editProfitTest();

    // The table page
    void fillTablePage();
    void columnHeaderEdited();
    void tableOptionsChanged();

    // The settings page
    struct SettingRow {
        XPropertyLine* line = nullptr;
        XPropertyLineList* list = nullptr;
    };
    void fillSettingsPage();
    void settingEdited();
    void connectSettingLine();
    void newExpansion();
    void newConnection();
    void openHelpEditor();

private:
    XPresEditDialog(VWindow* owner, std::shared_ptr<XPresentation> presentation, bool modal);
    XPresEditDialog(const ParameterBlock& block, std::shared_ptr<XPresentation> presentation);

    void bindControls();
    void start(int page);
    /// Opens at the size at which every page fits, so that it is the same whichever page comes first.
    void fitEveryPage();
    /// Steps down and to the right past every other editor that stands where this one would open.
    void openAside();
    void takeSnapshot();
    void reshowPage();
    /// Puts the keyboard on the tab of the page after the current one, wrapping round.
    void focusNextTab();
    [[nodiscard]] std::array<VPushButton*, 4> tabs() {
        return {&callTab_, &chartTab_, &tableTab_, &settingsTab_};
    }
    void setActiveList(bool available) { availableActive_ = available; }
    [[nodiscard]] VListBox& activeList() { return availableActive_ ? available_ : chosen_; }

    [[nodiscard]] XVariable* selectedArgument() const;
    void writeValue(XVariable& argument, std::string_view value);
    [[nodiscard]] bool refuseSharedOutputList(const XVariable& argument, std::string_view path);

    // Chart page
    [[nodiscard]] int chartRowOf(const void* object) const;
    [[nodiscard]] std::vector<std::string> availableChartItems() const;
    void fillAvailableChart();
    void addChartItem(const std::string& item);
    void removeChartRow(int row);
    void moveChartRow(int row, int step);
    void updateChartControls();
    void enableAxisControls(const XPane& pane);

    // Table page
    [[nodiscard]] std::string columnText(const XColumn& column) const;
    void showColumnHeader();
    void addColumn();
    void removeColumn(int row);
    void moveColumn(int row, int step);
    void updateTableControls();

    // Settings page
    struct AvailableSetting {
        std::string text;
        PropertyKind kind = PropertyKind::Forward;
        XElement* object = nullptr;
    };
    [[nodiscard]] std::vector<AvailableSetting> availableSettings() const;
    [[nodiscard]] SettingRow findSettingLine(int row) const;
    [[nodiscard]] std::unique_ptr<XPropertyLine> createSettingLine(const AvailableSetting& setting) const;
    void fillChosenSettings(const XPropertyLine* select);
    void fillAvailableSettings();
    void insertSettingLine(std::unique_ptr<XPropertyLine> line);
    void addSetting();
    void removeSetting(int row);
    void moveSetting(int row, int step);
    void updateSettingsControls();
    [[nodiscard]] bool canOpenHelpEditor() const;

    std::shared_ptr<XPresentation> presentation_;
    bool modal_ = false;
    /// Given by a workspace, or taken at the first showing.
    bool placed_ = false;
    int page_ = NoPage;
    bool availableActive_ = true;
    std::unique_ptr<XColumnList> candidates_;
    /// `serialize(false)` of the presentation as last loaded or saved; none in a modal editor.
    std::optional<std::string> snapshot_;
    std::vector<ChartRow> chartRows_;
    std::vector<SettingRow> settingRows_;
    std::vector<AvailableSetting> availableSettings_;
    bool quietHeader_ = false;
    bool quietLabel_ = false;

    VPushButton callTab_{CallTab, this};
    VPushButton chartTab_{ChartTab, this};
    VPushButton tableTab_{TableTab, this};
    VPushButton settingsTab_{SettingsTab, this};
    VPushButton loadButton_{Load, this};
    VPushButton saveButton_{Save, this};
    VPushButton testButton_{Test, this};
    VPushButton closeButton_{Close, this};

    VListBox available_{Available, this};
    VListBox chosen_{Chosen, this};
    VPushButton addButton_{Add, this};
    VPushButton removeButton_{Remove, this};
    VPushButton removeAllButton_{RemoveAll, this};
    VPushButton upButton_{MoveUp, this};
    VPushButton downButton_{MoveDown, this};

    VListBox parameters_{Parameters, this};
    VPushButton changeButton_{Change, this};
    VPushButton resetButton_{Reset, this};
    VComboBox variable_{Variable, this};
    VCheckBox update_{Update, this};
    VListBox objects_{Objects, this};
    VPushButton newObjectButton_{NewObject, this};
    VPushButton removeObjectButton_{RemoveObject, this};
    VPushButton objectValueButton_{ObjectValue, this};
    VComboBox periodType_{PeriodType, this};
    XTimeLine start_{Start, this};
    IntLine minutes_{Minutes, this, "%i", {0, 254}};
    XTimeLine stop_{Stop, this};
    VCheckBox forwardOn_{ForwardOn, this};
    IntLine forward_{Forward, this, "%i", {0, 10000}};

    XSpecButton colour_{Colour, this, XSpecButton::Kind::Colour};
    XSpecButton lineType_{LineType, this, XSpecButton::Kind::LineType};
    VComboBox graphType_{GraphType, this};
    VComboBox highest_{Highest, this};
    VComboBox buy_{Buy, this};
    VComboBox sell_{Sell, this};
    VPushButton profitTestButton_{ProfitTest, this};
    VRadioButton firstAxis_{FirstAxis, this};
    VRadioButton secondAxis_{SecondAxis, this};
    VPushButton legendButton_{LegendLine, this};
    FloatLine height_{Height, this, "%.2f", {0, 10000}};
    VComboBox firstScale_{FirstScale, this};
    VComboBox secondScale_{SecondScale, this};
    VPicButton firstLevels_{FirstLevels, this};
    VPicButton secondLevels_{SecondLevels, this};

    VEditLine header_{Header, this};
    VCheckBox dropUndefined_{DropUndefined, this};
    VCheckBox makeObjectList_{MakeObjectList, this};

    VTextBox lineKind_{LineKind, this};
    VEditLine lineLabel_{LineLabel, this};
    VCheckBox hasCheckBox_{HasCheckBox, this};
    VCheckBox checkedByDefault_{CheckedByDefault, this};
    VPushButton connectButton_{Connect, this};
    VPushButton newGroupButton_{NewGroup, this};
    VPushButton newSwitchButton_{NewSwitch, this};
    VPushButton helpFileButton_{HelpFile, this};
};

/// The open modeless editors, oldest first.
[[nodiscard]] std::vector<XPresEditDialog*> openPresEditors();
/// The editor open on that stored presentation, other than `skip`.
[[nodiscard]] XPresEditDialog* findOpenPresEditor(std::string_view category, std::string_view name,
                                                  const XPresEditDialog* skip = nullptr);
/// The editor open on that presentation object.
[[nodiscard]] XPresEditDialog* findPresEditorOf(const XPresentation& presentation);
/// Runs a modal editor on the caller's presentation; true after OK.
bool runPresEditor(VWindow* owner, XPresentation& presentation);
/// At the frame's exit: each changed editor asks as its own close does. False when the user keeps the
/// program running.
[[nodiscard]] bool presEditorsMayQuit();
/// Closes every editor without asking, as closing all windows and loading a workspace do.
void closePresEditors();

}  // namespace morvalen

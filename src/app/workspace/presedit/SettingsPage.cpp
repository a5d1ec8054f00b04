// The "Inställningar" page of the presentation editor: the parameter form, a tree of lines that a user of the
// presentation changes when it runs. Expansions group lines under them.
#include "app/dialogs/documents/HelpContexts.h"
#include "app/dialogs/frame/DocumentFrame.h"
#include "app/matrices/dialogs/TableDialogs.h"
#include "app/models/PresentationTexts.h"
#include "app/workspace/modellang/XModLangEditor.h"
#include "app/workspace/presedit/PresEditTexts.h"
#include "app/workspace/presedit/XPresEditDialog.h"
#include "foundation/ui/desktop/Desktop.h"
#include "platform/CodePage.h"
#include "platform/Numbers.h"

namespace morvalen {
namespace {

// Checked against the one list that is to receive a line, so each expansion has a count of its
// own.
constexpr int storedLineLimit = 255;
constexpr int connectHelp = contextNumber(HelpContext::ConnectLines);

// The switch has no default label, so that a compiler can report a kind without a text. A value
// outside the enumeration gives an empty string.
std::string kindText(PropertyKind kind) {
    using enum PropertyKind;
    switch (kind) {
    case Forward: return text(Text::RowForward);
    case Group: return text(Text::RowGroup);
    case StartDate: return text(Text::RowStartDate);
    case StopDate: return text(Text::RowStopDate);
    case Switch: return text(Text::RowSwitch);
    case Colour: return text(Text::RowColour);
    case GraphType: return text(Text::RowGraphType);
    case ScaleType: return text(Text::RowScaleType);
    case Parameter: return text(Text::RowParameter);
    case IntervalLength: return text(Text::RowIntervalLength);
    case LineType: return text(Text::RowLineType);
    case LevelLine: return text(Text::RowLevelLine);
    case ProfitTest: return text(Text::ProfitTestTitle);
    case Channel: return text(Text::RowChannel);
    }
    return {};
}

// Walks the tree depth first, each line before its sub-lines, and appends to both vectors in step.
// Row n of the list box is therefore rows[n]. A line "B" inside an expansion "A" gives the texts
// "A" and "\tB"; an expansion without lines is shown as "A>".
void collectRows(XPropertyLineList& list, int depth, std::vector<XPresEditDialog::SettingRow>& rows,
                 std::vector<std::string>& texts) {
    for (XPropertyLine& line : list) {
        std::string shown(static_cast<std::size_t>(depth), '\t');
        shown += line.label;
        if (line.kind() == PropertyKind::Group && line.rows.isEmpty())
            shown += ">";
        // Raw pointers into the tree: they hold only until a line is removed, so the rows have to
        // be collected again after each change of the tree.
        rows.push_back({&line, &list});
        texts.push_back(std::move(shown));
        collectRows(line.rows, depth + 1, rows, texts);
    }
}

std::string graphName(const XGraph& graph) {
    return graph.profitTest ? profitTestLabel() : graph.variable ? graph.variable->name() : std::string();
}

}  // namespace

// Filling

std::vector<XPresEditDialog::AvailableSetting> XPresEditDialog::availableSettings() const {
    using enum PropertyKind;
    // Builds the offer anew from the presentation on each call. A setting that already has a line
    // in the form is left out, so adding or removing a line changes the result.
    const XPropertyLineList& lines = presentation_->propertyLines;
    std::vector<AvailableSetting> offered;
    const auto offer = [&](PropertyKind kind, XElement* object, std::string shown) {
        if (!lines.hasLine(kind, object))
            offered.push_back({std::move(shown), kind, object});
    };
    for (PropertyKind kind : {StartDate, StopDate, IntervalLength, Forward})
        if (!lines.hasLine(kind))
            offered.push_back({kindText(kind), kind, nullptr});
    // The profit test is offered only when a graph or a column shows it; otherwise the line would
    // have nothing to control.
    if (presentation_->profitTest() &&
        (presentation_->panes.findProfitTestGraph() || presentation_->columns.findProfitTestColumn()) &&
        !lines.hasLine(ProfitTest))
        offered.push_back({kindText(ProfitTest), ProfitTest, nullptr});
    // Results, vectors, the main object and linkable inputs are never offered as parameters, nor
    // is a variable for which findLineFor already finds a line.
    for (XVariable& variable : presentation_->variables)
        if (presentation_->call.getParamKind(variable) != FX_PAR_RESULT &&
            variable.memberIndex() != MemberIndex::MainObject && !variable.isVector() &&
            !variable.isLinkableInput() && !lines.findLineFor(variable))
            offer(Parameter, &variable, variable.name() + "\t<" + variable.typeText() + ">");
    // Panes are numbered from 1 in the shown text. The second axis of the first pane ends in "1,
    // 2>".
    int number = 0;
    for (XPane& pane : presentation_->panes) {
        ++number;
        for (int axis : {1, 2}) {
            // Skipping an unused axis skips its level lines too.
            XYAxis& scale = pane.axis(axis);
            if (!scale.used)
                continue;
            offer(ScaleType, &scale,
                  kindText(ScaleType) + ":\t<" + formatText("%s%d, %d", text(Text::PePane), number, axis) +
                      ">");
            // A level that comes from a variable is not offered here. A fixed level of 70 is shown
            // as "<70.00>".
            for (XLevelLine& level : scale.levelLines)
                if (!level.variable)
                    offer(LevelLine, &level,
                          kindText(LevelLine) + formatText(":\t<%.2f>", level.level.value));
        }
        for (XGraph& graph : pane.graphs) {
            // The profit test has a line kind of its own, handled above, and its graph gets no
            // colour or type lines.
            if (graph.profitTest)
                continue;
            const std::string suffix = ":\t<" + graphName(graph) + ">";
            for (PropertyKind kind : {Colour, GraphType, LineType})
                offer(kind, &graph, kindText(kind) + suffix);
            if (graph.highestGraphType == GraphType::Line)
                offer(Channel, &graph, kindText(Channel) + suffix);
        }
    }
    return offered;
}

// Rebuilds settingRows_ and the list box from the tree; needed after each change of its structure
// or labels. With `select` that line becomes the selected one wherever it now stands. Without it,
// or when it is not found, the row number that was selected is kept.
void XPresEditDialog::fillChosenSettings(const XPropertyLine* select) {
    // Both are read before setItems replaces the items they refer to.
    const int selected = chosen_.selectedIndex();
    const int top = chosen_.topIndex();
    settingRows_.clear();
    std::vector<std::string> texts;
    collectRows(presentation_->propertyLines, 0, settingRows_, texts);
    chosen_.setItems(texts);
    if (top >= 0 && top < chosen_.count())
        chosen_.setTopIndex(top);
    int row = selected;
    if (select)
        for (int at = 0; at < static_cast<int>(settingRows_.size()); ++at)
            if (settingRows_[at].line == select)
                row = at;
    // The list may have become shorter: row 7 of a list that now has 5 items becomes row 4. A row
    // of -1 selects nothing.
    if (row >= 0 && !texts.empty())
        chosen_.selectIndex(std::min(row, chosen_.count() - 1));
}

void XPresEditDialog::fillAvailableSettings() {
    const int selected = available_.selectedIndex();
    // Kept in the order of the list box, since addSetting uses the selected row as an index into
    // it.
    availableSettings_ = availableSettings();
    std::vector<std::string> texts;
    for (const AvailableSetting& setting : availableSettings_)
        texts.push_back(setting.text);
    available_.setItems(texts);
    if (selected >= 0 && !texts.empty())
        available_.selectIndex(std::min(selected, available_.count() - 1));
}

void XPresEditDialog::fillSettingsPage() {
    fillChosenSettings(nullptr);
    fillAvailableSettings();
    // Comes last, because the controls depend on the selection that the two fills leave.
    updateControls();
}

XPresEditDialog::SettingRow XPresEditDialog::findSettingLine(int row) const {
    // Any row outside the list, including the -1 of no selection, gives an empty SettingRow, so
    // callers test its pointers instead of the range.
    return row >= 0 && row < static_cast<int>(settingRows_.size()) ? settingRows_[row] : SettingRow{};
}

// Adding and removing

std::unique_ptr<XPropertyLine> XPresEditDialog::createSettingLine(const AvailableSetting& setting) const {
    // A parameter line gets no label from here; the other kinds start with the text of their kind.
    const bool isVariable = setting.kind == PropertyKind::Parameter;
    auto line = std::make_unique<XPropertyLine>(
        setting.kind, setting.object, isVariable ? std::nullopt : std::optional(kindText(setting.kind)));
    // One profit test line controls both the graph and the column when the presentation has both.
    if (setting.kind == PropertyKind::ProfitTest) {
        if (XGraph* graph = presentation_->panes.findProfitTestGraph())
            line->controlled.push_back(graph);
        if (XColumn* column = presentation_->columns.findProfitTestColumn())
            line->controlled.push_back(column);
    }
    return line;
}

// Puts the line in front of the selected one, in the same list, so with a row inside an expansion
// selected it lands in that expansion. With no selection it goes to the end of the top level.
void XPresEditDialog::insertSettingLine(std::unique_ptr<XPropertyLine> line) {
    const SettingRow at = findSettingLine(chosen_.selectedIndex());
    XPropertyLineList& list = at.list ? *at.list : presentation_->propertyLines;
    // At the limit the line is dropped with its unique_ptr and the form stays as it was.
    if (list.count() >= storedLineLimit) {
        beep();
        return;
    }
    // Taken before the move, after which `line` is null; the object itself stays where it is.
    const XPropertyLine* inserted = line.get();
    list.insertAt(at.line ? list.indexOf(at.line) : -1, std::move(line));
    fillChosenSettings(inserted);
    updateControls();
}

void XPresEditDialog::addSetting() {
    const int item = available_.selectedIndex();
    if (item < 0 || item >= static_cast<int>(availableSettings_.size()))
        return;
    // insertSettingLine answers nothing, so the number of rows tells whether the line went in. If
    // it did, the setting must leave the available list.
    const std::size_t before = settingRows_.size();
    insertSettingLine(createSettingLine(availableSettings_[item]));
    if (settingRows_.size() != before)
        fillAvailableSettings();
}

void XPresEditDialog::newExpansion() {
    // The label starts empty for the user to fill in. Expansions are not among the available
    // settings, so that list needs no refill.
    insertSettingLine(std::make_unique<XPropertyLine>(PropertyKind::Group, nullptr, ""));
}

void XPresEditDialog::newConnection() {
    insertSettingLine(std::make_unique<XPropertyLine>(PropertyKind::Switch, nullptr, ""));
}

// Takes the line at that row out of its list, and makes its setting available again unless
// something else still rules it out.
void XPresEditDialog::removeSetting(int row) {
    const SettingRow at = findSettingLine(row);
    if (!at.line)
        return;
    XPropertyLineList& list = *at.list;
    // With the expansion at 2 and sub-lines X and Y, X goes to 3 and Y to 4. Removing the
    // expansion then leaves them at 2 and 3.
    int place = list.indexOf(at.line);
    // The sub-lines of an expansion stay, in their order, where it was.
    while (!at.line->rows.isEmpty())
        list.insertAt(++place, at.line->rows.release(0));
    list.removeAt(list.indexOf(at.line));
    // Must follow the removal at once, as settingRows_ still points to the deleted line.
    fillChosenSettings(nullptr);
    fillAvailableSettings();
    // The refill kept the old selection, which need not be `row`. Removing the last of 4 rows
    // selects row 2.
    if (chosen_.count() > 0)
        chosen_.selectIndex(std::min(row, chosen_.count() - 1));
}

// Moves a line past the row shown next to it, which may belong to another list. A line can thus
// enter or leave an expansion by moving step by step. At either end of the shown rows there is no
// neighbour and nothing happens.
void XPresEditDialog::moveSetting(int row, int step) {
    const SettingRow moving = findSettingLine(row);
    const SettingRow neighbour = findSettingLine(row + step);
    if (!moving.line || !neighbour.line)
        return;
    XPropertyLine* line = moving.line;
    if (step < 0) {
        // Ownership passes through `taken`, so the line object survives the move and pointers to
        // it stay valid.
        std::unique_ptr<XPropertyLine> taken = moving.list->release(moving.list->indexOf(line));
        // An expansion without lines has no row inside it to move past, so the line is put into it
        // directly.
        if (neighbour.line->kind() == PropertyKind::Group && neighbour.line->rows.isEmpty())
            neighbour.line->rows.insertAt(-1, std::move(taken));
        else
            neighbour.list->insertAt(neighbour.list->indexOf(neighbour.line), std::move(taken));
    } else {
        XPropertyLine* after = neighbour.line;
        XPropertyLineList* afterList = neighbour.list;
        // The row below an expansion with lines is its own first sub-line, and inserting it there
        // would put it inside itself. It moves past its next sibling instead, together with all
        // its sub-lines; the last one in its list stays.
        if (line->kind() == PropertyKind::Group && afterList != moving.list) {
            const int place = moving.list->indexOf(line);
            if (place == moving.list->count() - 1)
                return;
            after = moving.list->at(place + 1);
            afterList = moving.list;
        }
        // Released before the index of `after` is read, because taking the line out shifts those
        // behind it. In a list A, B, moving A down leaves B at 0, and A goes in at 1.
        std::unique_ptr<XPropertyLine> taken = moving.list->release(moving.list->indexOf(line));
        afterList->insertAt(afterList->indexOf(after) + 1, std::move(taken));
    }
    fillChosenSettings(line);
}

// The selected line

void XPresEditDialog::settingEdited() {
    const SettingRow at = findSettingLine(chosen_.selectedIndex());
    if (!at.line)
        return;
    XPropertyLine& line = *at.line;
    // A new label changes the list's text, so the rows are filled again with the same line
    // selected. The check boxes are not read in that case.
    if (lineLabel_.getText() != line.label) {
        line.label = lineLabel_.getText();
        fillChosenSettings(&line);
        return;
    }
    line.hasCheckBox = hasCheckBox_.isChecked();
    // A line without a check box cannot switch anything, so its connections are dropped.
    if (!line.hasCheckBox)
        line.controlled.clear();
    // The present state follows the default, so an earlier state of the line is lost with each
    // edit here.
    line.checked = line.checkedByDefault = checkedByDefault_.isChecked();
    updateControls();
}

// Shows the selected line in the controls below the lists, or disables them when no line is
// selected.
void XPresEditDialog::updateSettingsControls() {
    using enum PropertyKind;
    const SettingRow at = findSettingLine(chosen_.selectedIndex());
    // Set while the code itself fills the label box, to tell that from typing.
    quietLabel_ = true;
    if (at.line) {
        const XPropertyLine& line = *at.line;
        const PropertyKind kind = line.kind();
        lineLabel_.setText(line.label);
        hasCheckBox_.setChecked(line.hasCheckBox);
        // For these kinds, and for a line with a boolean variable, the user cannot change whether
        // there is a check box.
        hasCheckBox_.enable(kind != Forward && kind != Switch && kind != Channel && !line.booleanVariable());
        checkedByDefault_.setChecked(line.checkedByDefault);
        checkedByDefault_.enable(line.hasCheckBox);
        // Connections hang on the check box, so without one there is nothing to connect.
        connectButton_.enable(line.hasCheckBox && kind != Channel);
        lineKind_.setText(line.displayLabel(*presentation_));
        lineKind_.show();
        lineLabel_.enable(true);
    } else {
        // The list's type is spelled out because the controls are of different classes, from which
        // the compiler could not deduce a common one.
        for (VWindow* control :
             std::initializer_list<VWindow*>{&lineLabel_, &hasCheckBox_, &checkedByDefault_, &connectButton_})
            control->enable(false);
        lineKind_.hide();
    }
    quietLabel_ = false;
    newGroupButton_.enable(true);
    newSwitchButton_.enable(true);
    helpFileButton_.enable(canOpenHelpEditor());
}

// Help is stored under the presentation's name, so one without a name has none to edit. A second
// editor on the same presentation is refused too.
bool XPresEditDialog::canOpenHelpEditor() const {
    return !modal_ && presentation_ && !presentation_->name.empty() &&
           !XModLangEditor::helpEditorOf(*presentation_);
}

void XPresEditDialog::openHelpEditor() {
    if (canOpenHelpEditor())
        new XModLangEditor(presentation_, getZoomedActiveView() != nullptr);
    updateControls();
}

// Lets the user choose which graphs, columns and boolean inputs the check box of the selected line
// controls. The dialog knows only texts, so `objects` keeps the object behind each text for the
// way back.
void XPresEditDialog::connectSettingLine() {
    const SettingRow at = findSettingLine(chosen_.selectedIndex());
    if (!at.line)
        return;
    XPropertyLine& line = *at.line;
    const XPropertyLineList& lines = presentation_->propertyLines;
    struct Candidate {
        XElement* object;
        std::string text;
    };
    // The prefix tells a graph, a column and a variable of the same name apart.
    const auto describe = [&](XElement* object) {
        if (auto* graph = dynamic_cast<XGraph*>(object))
            return text(Text::PeGraphPrefix) + graphName(*graph);
        if (auto* column = dynamic_cast<XColumn*>(object))
            return text(Text::PeColumnPrefix) + (column->profitTest ? profitTestLabel()
                                                 : column->variable ? column->variable->name()
                                                                    : "");
        auto* variable = dynamic_cast<XVariable*>(object);
        return text(Text::PeBooleanPrefix) + (variable ? variable->name() : std::string());
    };
    std::vector<Candidate> objects;
    std::vector<std::string> chosen;
    // The objects connected now come first in `objects`. When two texts are equal, the search
    // below thus finds the connected object before one that was merely offered.
    for (XElement* object : line.controlled) {
        objects.push_back({object, describe(object)});
        chosen.push_back(objects.back().text);
    }
    std::vector<std::string> available;
    const auto offer = [&](XElement& object) {
        // Leaves out what a line already has, including the objects listed above from this line.
        if (lines.findLineFor(object))
            return;
        objects.push_back({&object, describe(&object)});
        available.push_back(objects.back().text);
    };
    for (XColumn& column : presentation_->columns)
        offer(column);
    for (XPane& pane : presentation_->panes)
        for (XGraph& graph : pane.graphs)
            offer(graph);
    // Only boolean inputs of the function qualify, and not those with a parameter line of their
    // own.
    for (XVariable& variable : presentation_->variables)
        if (variable.type() == FX_VARTYPE_BOOLEAN &&
            presentation_->call.getParamKind(variable) == FX_PAR_INPUT &&
            !lines.hasLine(PropertyKind::Parameter, &variable))
            offer(variable);

    const auto result = runKeyValueDialog(this, text(Text::PeConnectTitle), connectHelp, available, chosen,
                                          KeyListMode::Columns);
    // Without a result the line keeps its connections; they are cleared only below.
    if (!result)
        return;
    line.controlled.clear();
    for (const std::string& shown : *result) {
        const auto found = std::ranges::find(objects, shown, &Candidate::text);
        if (found == objects.end())
            continue;
        line.controlled.push_back(found->object);
        // Each object can be taken once: if two entries read the same, the second occurrence finds
        // the next object with that text.
        objects.erase(found);
    }
    // availableSettings asks findLineFor about the parameters, so new connections may change the
    // offer.
    fillAvailableSettings();
}

}  // namespace morvalen

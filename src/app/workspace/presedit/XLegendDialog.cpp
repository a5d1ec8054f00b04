/*
 * Edits one legend line of a pane, a sequence of fixed texts and variables, in a modal dialog. The
 * dialog works on a copy, so that cancelling leaves the pane as it was. The buttons change the
 * copy; then the item list is filled again from it, and updateControls sets the buttons, the text
 * field and the preview to match. After OK, editLegendLine has the copy put in the old line's
 * place and hands the new line back through its reference parameter.
 */
#include "app/workspace/presedit/XLegendDialog.h"

#include "app/dialogs/documents/HelpContexts.h"
#include "app/workspace/presedit/PresEditTexts.h"
#include "foundation/ui/controls/VButton.h"
#include "foundation/ui/controls/VEditBox.h"
#include "foundation/ui/controls/VListBox.h"
#include "foundation/ui/controls/VTextBox.h"
#include "foundation/ui/dialog/VDialog.h"
#include "platform/CodePage.h"

namespace morvalen {
namespace {

constexpr int helpContextId = contextNumber(HelpContext::LegendLine);

// clang-format off
enum Id : int {
    // Each id ties a control in legendTemplate to the dialog member constructed with it, so the
    // two must agree.
    Variables = 101, Items = 102, Add = 103, Remove = 104, RemoveAll = 105, Up = 106, Down = 107, NewText = 108,
    GraphBox = 109, TextField = 110, Preview = 111,
};
// clang-format on

DialogTemplate legendTemplate() {
    using namespace dlg;
    // The variable list is sorted, so its rows do not follow the order of the variables, while the
    // chosen items must stay in the order of the legend line.
    return {
        "Redigera Legendlinje",
        Column{Row{Column{label("Variabler:"), listBox(Variables).sorted().chars(28).lines(8).grow(),
                          Row{label("Graf:"), dropDownList(GraphBox).chars(14).grow()}}
                       .grow(),
                   Column{gap(14), pushButton(Add, "&Lägg till -->"_1252), pushButton(Remove, "<-- &Ta bort"),
                          pushButton(RemoveAll, "<-- Ta bort &alla"), pushButton(Up, "Flytta &upp"),
                          pushButton(Down, "Flytta &ner"), pushButton(NewText, "&Ny sträng"_1252), stretch()},
                   Column{label("Valda:"), listBox(Items).chars(28).lines(8).grow(),
                          Row{label("Sträng"_1252), editLine(TextField).chars(14).grow()}}
                       .grow()}
                   .grow(),
               Row{label("Linje:"), textBox(Preview).chars(50).grow()}, okCancelHelpButtons()},
        DialogTemplate::Resizable};
}

std::string itemText(const XLegendLine::Item& item) {
    // An empty text would give a blank row in the list, so a substitute is shown for it; the item
    // itself stays empty.
    if (const auto* words = std::get_if<std::string>(&item))
        return words->empty() ? text(Text::PeEmptyItem) : *words;
    return std::get<XVariable*>(item)->name();
}

// Puts back an item of either type, as the line has a separate insert method for each.
void insertItem(XLegendLine& line, int position, const XLegendLine::Item& item) {
    if (const auto* words = std::get_if<std::string>(&item))
        line.insertText(position, *words);
    else
        line.insertVariable(position, *std::get<XVariable*>(item));
}

// Row n of items_ is always item n of copy_. Each method that changes the one brings the other up
// to date before it returns.
class XLegendDialog : public VDialog {
public:
    XLegendDialog(VWindow* owner, XPresentation& presentation, XPane& pane, const XLegendLine& line)
        : VDialog(legendTemplate(), owner), copy_(line), pane_(pane), presentation_(presentation) {
        setHelpId(helpContextId);
        // A line of the profit test draws on the test's settings instead of the function's
        // variables, and its graph cannot be changed.
        const bool ofProfitTest = line.graph && line.graph->profitTest;
        source_ = ofProfitTest && presentation.profitTest() ? &presentation.profitTest()->settings()
                                                            : &presentation.variables;
        fillVariables();
        fillItems(copy_.items().empty() ? -1 : 0);
        if (ofProfitTest) {
            graphs_.enable(false);
        } else {
            // Entry 0 stands for no graph. The others follow the pane's graphs without the profit
            // test: with graphs A, profit test and B, B is entry 2. apply counts the same way, so
            // both loops must skip the same graphs.
            std::vector<std::string> names{" "};
            for (const XGraph& graph : pane.graphs)
                if (!graph.profitTest)
                    names.push_back(graph.variable ? graph.variable->name() : std::string());
            graphs_.setItems(names);
            int chosen = 0;
            int entry = 0;
            for (const XGraph& graph : pane.graphs) {
                if (graph.profitTest)
                    continue;
                ++entry;
                if (&graph == line.graph)
                    chosen = entry;
            }
            graphs_.selectIndex(chosen);
        }
        // Set after the lists are filled, so the first selections do not run them. A double
        // callback pair is given: the first follows the selection, the second adds or removes the
        // item.
        variables_.setCallbacks([this](int) { updateControls(); }, [this](int) { add(); });
        items_.setCallbacks([this](int) { updateControls(); }, [this](int) { remove(); });
        addButton_.setCallback([this](VButton&) { add(); });
        removeButton_.setCallback([this](VButton&) { remove(); });
        removeAllButton_.setCallback([this](VButton&) {
            // Each turn takes out one item, until none is left.
            while (!copy_.items().empty())
                copy_.removeAt(-1);
            fillItems(-1);
        });
        upButton_.setCallback([this](VButton&) { move(-1); });
        downButton_.setCallback([this](VButton&) { move(1); });
        newTextButton_.setCallback([this](VButton&) { newText(); });
        textField_.setChangeCallback([this](VEditBox&) {
            // Text that updateControls puts into the field is not an edit.
            if (!quiet_)
                textEdited();
        });
        updateControls();
    }

    /// Puts the copy in place of `line`, which is deleted.
    void apply(XLegendLine*& line) {
        // A disabled box means a profit test line, which keeps the graph it was copied with.
        if (graphs_.isEnabled()) {
            const int chosen = graphs_.selectedIndex();
            XGraph* graph = nullptr;
            int entry = 0;
            for (XGraph& candidate : pane_.graphs) {
                if (candidate.profitTest)
                    continue;
                // Counts from 1, so the entry for no graph never matches and `graph` stays null.
                if (++entry == chosen)
                    graph = &candidate;
            }
            copy_.graph = graph;
        }
        // Read while the old line is still in the pane. With it at 3, the replacement goes in at
        // 3, pushes the old one to 4, and that one is removed, so the order of the legend lines is
        // kept.
        const int place = pane_.legendLines.indexOf(line);
        auto replacement = std::make_unique<XLegendLine>(copy_);
        XLegendLine* edited = replacement.get();
        pane_.legendLines.insertAt(place, std::move(replacement));
        pane_.legendLines.removeAt(place + 1);
        // The caller's pointer would otherwise refer to the deleted line.
        line = edited;
    }

private:
    void fillVariables() {
        std::vector<std::string> names;
        bool passedFirst = false;
        bool skippedInput = false;
        for (const XVariable& variable : *source_) {
            // Noted before any variable is skipped, so "first" means first in the list, not first
            // among those offered.
            const bool first = !passedFirst;
            passedFirst = true;
            const FXParKind kind = presentation_.call.getParamKind(variable);
            if (kind == FX_PAR_RESULT || variable.isVector() || variable.type() == FX_VARTYPE_TIMEVECTOR)
                continue;
            // After the first variable, the first input instrument is the one that the chart is of.
            if (!first && !skippedInput && variable.type() == FX_VARTYPE_INSTRUMENT && kind == FX_PAR_INPUT) {
                // Only one is skipped: if two input instruments follow the first variable, the
                // second of them is offered.
                skippedInput = true;
                continue;
            }
            names.push_back(variable.name());
        }
        variables_.setItems(names);
        if (!names.empty())
            variables_.selectIndex(0);
    }

    // Rebuilds the list from copy_ and selects `select`, or the last item if that is past the end.
    // With -1 nothing is selected.
    void fillItems(int select) {
        std::vector<std::string> texts;
        for (const XLegendLine::Item& item : copy_.items())
            texts.push_back(itemText(item));
        items_.setItems(texts);
        if (select >= 0 && !texts.empty())
            items_.selectIndex(std::min(select, items_.count() - 1));
        updateControls();
    }

    void updateControls() {
        const int item = items_.selectedIndex();
        const int count = items_.count();
        addButton_.enable(variables_.selectedIndex() >= 0);
        removeButton_.enable(item >= 0);
        upButton_.enable(item > 0);
        downButton_.enable(item >= 0 && item + 1 < count);
        removeAllButton_.enable(count > 0);
        // Null for a variable and when nothing is selected; the field is then empty and disabled.
        const auto* words = item >= 0 ? std::get_if<std::string>(&copy_.items()[item]) : nullptr;
        // Without the flag, setting the text would call textEdited, which replaces the selected
        // item.
        quiet_ = true;
        textField_.setText(words ? *words : std::string());
        quiet_ = false;
        textField_.enable(words != nullptr);
        preview_.setText(copy_.displayText(true));
    }

    // Behind the selected item: with item 2 selected the place is 3, and with none selected (-1)
    // it is 0, the front.
    [[nodiscard]] int insertPlace() const { return items_.selectedIndex() + 1; }

    void add() {
        // Looked up by name, because the rows of the sorted list are no indices into source_.
        XVariable* variable = source_->findByName(variables_.selectedText());
        if (!variable)
            return;
        const int place = insertPlace();
        // When the line does not take the variable, the list and its selection stay as they are.
        if (copy_.insertVariable(place, *variable))
            fillItems(place);
    }

    void newText() {
        const int place = insertPlace();
        // The empty text is selected by fillItems, which enables the field, so the user can type
        // at once.
        copy_.insertText(place, "");
        fillItems(place);
        textField_.takeFocus();
    }

    void textEdited() {
        const int item = items_.selectedIndex();
        if (item < 0)
            return;
        // The text is replaced by taking the item out and putting a new one in at the same place.
        copy_.removeAt(item);
        copy_.insertText(item, textField_.getText());
        // Only this row is renewed. fillItems would also run updateControls, which sets the field
        // the user is typing in.
        items_.setItemText(item, itemText(copy_.items()[item]));
        items_.selectIndex(item);
        preview_.setText(copy_.displayText(true));
    }

    void remove() {
        const int item = items_.selectedIndex();
        if (item < 0)
            return;
        copy_.removeAt(item);
        // The same row now holds the item that followed, or the last one if the end was removed.
        fillItems(item);
    }

    void move(int step) {
        const int item = items_.selectedIndex();
        const int to = item + step;
        if (item < 0 || to < 0 || to >= items_.count())
            return;
        // A copy, not a reference, since the item is gone from the line after removeAt.
        const XLegendLine::Item moved = copy_.items()[item];
        copy_.removeAt(item);
        // `to` fits the line without the item: in a, b, c, moving b down leaves a, c, and
        // inserting at 2 gives a, c, b.
        insertItem(copy_, to, moved);
        fillItems(to);
    }

    XLegendLine copy_;
    XPane& pane_;
    XPresentation& presentation_;
    // Points into the presentation or its profit test, which must outlive the dialog.
    const XVariableList* source_ = nullptr;
    // True while updateControls fills the text field.
    bool quiet_ = false;

    // The controls come after the VDialog base in construction, so the template has been handed
    // over before they look for their ids.
    VListBox variables_{Variables, this};
    VListBox items_{Items, this};
    VComboBox graphs_{GraphBox, this};
    VEditLine textField_{TextField, this};
    VTextBox preview_{Preview, this};
    VPushButton addButton_{Add, this};
    VPushButton removeButton_{Remove, this};
    VPushButton removeAllButton_{RemoveAll, this};
    VPushButton upButton_{Up, this};
    VPushButton downButton_{Down, this};
    VPushButton newTextButton_{NewText, this};
};

}  // namespace

bool editLegendLine(VWindow* owner, XPresentation& presentation, XPane& pane, XLegendLine*& line) {
    // The line must belong to this pane, since apply replaces it by its place there.
    if (!line || pane.legendLines.indexOf(line) < 0)
        return false;
    XLegendDialog dialog(owner, presentation, pane, *line);
    if (!dialog.runModal())
        return false;
    // Deletes the old line, so other pointers to it are invalid from here on; only `line` is
    // brought up to date.
    dialog.apply(line);
    return true;
}

}  // namespace morvalen

/*
 * Turns the rows of a parameter block into a modal dialog and puts the edited values back on OK or
 * Save. run() picks the rows to show, and that one list feeds first the template and then the
 * entry handlers, so a row's position in it ties controls and handler together. Before anything is
 * written, the entries are checked one by one and then the period as a whole. A row can open a
 * further form, which works on the same model.
 */
#include "app/dialogs/form/PBlockForm.h"

#include "app/dialogs/documents/HelpContexts.h"
#include "app/dialogs/form/FormTexts.h"
#include "app/dialogs/form/PFHandlers.h"
#include "app/host/Messages.h"
#include "app/indicators/operators/Specification.h"
#include "foundation/ui/window/VNotifier.h"
#include "platform/CodePage.h"
#include "platform/Numbers.h"

namespace morvalen {
namespace {

constexpr int longestUnbrokenLabel = 60;

bool hasNumber(const ParameterBlock& block, std::string_view name) {
    const ParameterBlock::Node* node = block.findNode(name);
    return node && node->asInt();
}

bool belongsToPresentation(const ParameterBlock& model) {
    return hasNumber(model, "NewModLang");
}

/// An intraday model has an interval where the others have dates.
std::vector<ParameterBlock*> shownRows(ParameterBlock& form, const ParameterBlock& model) {
    int intraday = 0;
    model.getIntByTag(specTag::intraday, intraday);
    const int hiddenTag = intraday != 0 ? specTag::dateRow : specTag::intervalRow;

    std::vector<ParameterBlock*> rows;
    // Nodes that are left out don't count, so an index means a place among the shown rows. The
    // pointers lead into `form` itself, which must therefore outlive the dialog.
    for (ParameterBlock::Node& node : form)
        if (node.asBlock() && node.tag != hiddenTag)
            rows.push_back(node.asBlock());
    return rows;
}

dlg::Item labelOf(const ParameterBlock& row) {
    const std::string name = row.textOr("Name");
    const dlg::Item label = dlg::label(name).literal();
    // A name of 60 characters stays on one line, one of 61 wraps.
    return std::ssize(name) > longestUnbrokenLabel ? label.wrapped().chars(longestUnbrokenLabel) : label;
}

DialogTemplate formTemplate(const std::vector<ParameterBlock*>& rows, const Label& title) {
    using namespace dlg;
    Grid grid;
    for (int index = 0; const ParameterBlock* row : rows) {
        // The ids follow from the index alone, three to a row: index 2 has check box 206, entry
        // 207 and browse button 208. They are reserved even where a row lacks some of these
        // controls.
        const Item check = hasCheckBox(*row) ? checkBox(PBlockForm::checkId(index), "") : nothing();
        grid.add(Row{labelOf(*row), check, entryItem(*row, index).grow()});
        ++index;
    }
    const Item buttons =
        buttonRow({okButton(), cancelButton(), pushButton(PBlockForm::Id::Defaults, Text::FormDefaults),
                   pushButton(PBlockForm::Id::Save, Text::FormSave), helpButton()});
    return {.title = title, .content = Column{grid, buttons}, .bold = true};
}

}  // namespace

int formHelpContext(const ParameterBlock& model) {
    constexpr int formTopic = contextNumber(HelpContext::ModelForm);
    constexpr int activeModelTopic = -2;
    constexpr int indicatorsTopic = contextNumber(HelpContext::Indicators);
    constexpr int lastIndicatorCode = 341;
    constexpr int indicatorWithOwnTopic = contextNumber(HelpContext::IndicatorOfItsOwn);

    // A model without a "HelpCode" counts as 1 and gets the topic of the form itself.
    const int code = model.intOr("HelpCode", 1);
    if (code == 1)
        return formTopic;
    if (code == -1)
        return activeModelTopic;
    // Codes above the indicators topic, up to and including 341, share that topic, except for the
    // one with its own. Other codes are used as the context unchanged.
    const bool indicator = code > indicatorsTopic && code <= lastIndicatorCode;
    return indicator && code != indicatorWithOwnTopic ? indicatorsTopic : code;
}

bool PBlockForm::run(ParameterBlock& form, VWindow* owner, ParameterBlock& model, FormOptions options) {
    if (!options.title)
        options.title = model.textOr("title", "Parameter Form");
    PBlockForm dialog(shownRows(form, model), owner, model, std::move(options));
    return dialog.runModal();
}

// The base class is initialised first and reads *options.title, before `options` is moved into
// options_. The title must be set by then, which run() and runNested() see to.
PBlockForm::PBlockForm(const std::vector<ParameterBlock*>& rows, VWindow* owner, ParameterBlock& model,
                       FormOptions options)
    : XDialog(formTemplate(rows, *options.title), owner), model_(model), options_(std::move(options)) {
    setHelpId(formHelpContext(model));
    save_.enable(canSave());
    // The handlers bind to controls by id, so they are made after the base class has the template,
    // and counted just as formTemplate() counted them.
    for (int index = 0; ParameterBlock * row : rows)
        entries_.push_back(makeEntryHandler(*row, index++, *this));
    ok_.setFocus();
}

// Defined here because destroying entries_ needs the complete ZEntryHandler, which the header only
// declares.
PBlockForm::~PBlockForm() = default;

void PBlockForm::runNested(ParameterBlock& form, std::string_view title) {
    // The copy carries savePresentation along, so the nested form can save under the same
    // conditions. What it writes goes straight into the shared model and stays there if the outer
    // form is cancelled.
    FormOptions nested = options_;
    nested.title = title;
    run(form, this, model_, std::move(nested));
}

bool PBlockForm::canSave() const {
    if (!belongsToPresentation(model_))
        return model_.intOr("NoUserModel") != 0;
    // savePressed() calls savePresentation without testing it, and an empty std::function would
    // throw, so the button must stay disabled without one.
    return options_.savePresentation && !model_.textOr("PresCat").empty() &&
           !model_.textOr("PresName").empty() && !hasNumber(model_, "NoSave");
}

bool PBlockForm::checkPeriod() const {
    Time first;
    // The start date is looked up in a pass of its own, since a stop row may come before the start
    // row.
    for (const auto& entry : entries_)
        if (const std::optional<Time> date = entry->dateFor(specTag::startDate))
            first = *date;
    for (const auto& entry : entries_) {
        const std::optional<Time> last = entry->dateFor(specTag::stopDate);
        // Without a valid start date, or for an entry with no valid stop date, there is nothing to
        // compare. A stop date equal to the start passes.
        if (!first.isValid() || !last || !last->isValid() || *last >= first)
            continue;
        showMessageText(entry->name() + ": " +
                        formatText("Ange ett datum från och med %s."_1252, first.formatDate()));
        entry->takeFocus();
        return false;
    }
    return true;
}

bool PBlockForm::writeEntries() {
    // check() may also take over text that is still only in the field. checkPeriod() reads the
    // taken values, so it must come afterwards.
    for (const auto& entry : entries_)
        if (!entry->check())
            return false;
    // A period that ends before it begins gives no bars, and no chart to show.
    if (!checkPeriod())
        return false;
    // Writing starts when nothing can be refused any more, so a refusal leaves both blocks as they
    // were.
    for (const auto& entry : entries_)
        entry->write(model_);
    return true;
}

void PBlockForm::okPressed() {
    // The base version is named explicitly: this class's endModal() calls okPressed() and would
    // recurse.
    if (writeEntries())
        XDialog::endModal();
}

void PBlockForm::defaultPressed() {
    // This changes the entries alone; the blocks get the defaults with the next OK or Save.
    for (const auto& entry : entries_)
        entry->restoreDefaults();
}

void PBlockForm::savePressed() {
    // The values go into the model before it is saved, and the form stays open. A later cancel
    // does not take them back.
    if (!writeEntries())
        return;
    const BusyScope busy;
    if (belongsToPresentation(model_))
        options_.savePresentation(model_);
    else if (!model_.saveModel())
        showMessageText(text(Text::FormCouldNotSave) + model_.name());
}

}  // namespace morvalen

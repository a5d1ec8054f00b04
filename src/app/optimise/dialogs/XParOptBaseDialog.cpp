/*
 * Keeps two list boxes, the chosen objects and the chosen models, in step with settings_, which a
 * derived dialog has to fill before it calls refreshLists(). Object rows show names, so
 * objectEntries_ holds the code or path behind each row at the same index; model rows are the job
 * names themselves. The handlers change settings and rows together, then renew the count in the
 * list's heading and the state of the buttons. Derived dialogs supply run() and can extend
 * updateControls().
 */
#include "app/optimise/dialogs/XParOptBaseDialog.h"

#include <algorithm>

#include "app/dialogs/XGetValueDialog.h"
#include "app/dialogs/choosers/GetVpr.h"
#include "app/host/Instruments.h"
#include "app/host/Messages.h"
#include "app/optimise/dialogs/OptDialogTexts.h"
#include "platform/CodePage.h"
#include "platform/TextCase.h"

namespace morvalen {
namespace {

// Limits only the text shown for an object; the entry behind the row stays whole. File names of
// object lists are not cut.
constexpr std::size_t shownNameLength = 30;

}  // namespace

// Replaces an earlier count instead of adding a second, because showCount() passes in the
// heading's current text. "Modeller: <3>" with 4 has its '<' at 10, is cut to the 9 characters
// "Modeller:" and becomes "Modeller: <4>".
std::string XParOptBaseDialog::withCount(std::string_view label, int count) {
    std::string text(label.substr(0, 49));
    // The blank before an earlier count goes with it.
    if (const std::size_t open = text.rfind('<'); open != std::string::npos && open >= 2)
        text.resize(open - 1);
    return text + formatText(" <%d>", count);
}

// The colon counts as a separator too, so "C:lista.txt" gives "lista.txt". Without a separator the
// whole path is returned, and a path that ends in one gives an empty string.
std::string XParOptBaseDialog::listFileName(std::string_view path) {
    const std::size_t slash = path.find_last_of("\\:/");
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

dlg::Item XParOptBaseDialog::chosenList(Side side) {
    // Extended selection: a click takes one entry alone, and Ctrl or Shift add to it. The objects list is not
    // sorted by the control, since the dialog inserts each entry in order beside the code that it stands for.
    const dlg::Item list =
        dlg::multiListBox(side == Side::Objects ? Id::Objects : Id::Models).with(Style::ExtendedSelection);
    return (side == Side::Objects ? list : list.sorted()).chars(28).lines(7).grow();
}

dlg::Item XParOptBaseDialog::listButtons(Side side) {
    const bool objects = side == Side::Objects;
    return dlg::Row{dlg::pushButton(objects ? Id::AddObjects : Id::AddModels, "&Lägg till"_1252),
                    dlg::pushButton(objects ? Id::RemoveObjects : Id::RemoveModels, "&Ta bort"),
                    dlg::pushButton(objects ? Id::ClearObjects : Id::ClearModels, "T&öm"_1252)};
}

// Connects the callbacks without touching settings_. As run() and updateControls() are virtual,
// the clicks reach a derived dialog's versions.
XParOptBaseDialog::XParOptBaseDialog(const DialogTemplate& layout, VWindow* owner) : VDialog(layout, owner) {
    addObjects_.setCallback([this](VButton&) { addEntries(Side::Objects); });
    removeObjects_.setCallback([this](VButton&) { removeSelected(Side::Objects); });
    clearObjects_.setCallback([this](VButton&) { clearList(Side::Objects); });
    addModels_.setCallback([this](VButton&) { addEntries(Side::Models); });
    removeModels_.setCallback([this](VButton&) { removeSelected(Side::Models); });
    clearModels_.setCallback([this](VButton&) { clearList(Side::Models); });
    runButton_.setCallback([this](VButton&) { run(); });
    objectKind_.setCallback([this](VButton&) { objectKindClicked(); });
    objects_.setCallbacks([this](int) { updateControls(); });
    models_.setCallbacks([this](int) { updateControls(); });
}

XParOptBaseDialog::~XParOptBaseDialog() = default;

// The controls come last, since their state depends on the rows and selections of both lists.
void XParOptBaseDialog::refreshLists() {
    fillObjectList();
    fillModelList();
    updateControls();
}

std::string XParOptBaseDialog::shownName(const std::string& entry) const {
    if (settings_->useSet)
        return listFileName(entry);
    return getObjectNameOrCode(entry, settings_->context()).substr(0, shownNameLength);
}

// Puts the text and its entry at the same index, which is what lets the other methods go from a
// row to its code or path. Among the rows A, C, C a new B gets index 1 and a new C index 3.
int XParOptBaseDialog::insertObject(std::string shown, std::string entry) {
    // After its equals, as a sorted list adds it.
    int index = 0;
    while (index < objects_.count() && !CollatesBefore{}(shown, objects_.itemText(index)))
        ++index;
    objects_.insertText(shown, index);
    objectEntries_.insert(objectEntries_.begin() + index, std::move(entry));
    return index;
}

void XParOptBaseDialog::fillObjectList() {
    objects_.clear();
    objectEntries_.clear();
    for (const std::string& entry : settings_->entries())
        insertObject(shownName(entry), entry);
    // The number comes from the settings, not from the rows as it does for the models.
    showCount(Side::Objects, settings_->objectCount());
}

void XParOptBaseDialog::fillModelList() {
    models_.setItems(settings_->listJobs(true));
    showCount(Side::Models, models_.count());
}

// The objects' heading is the check box itself, so its text carries the count. The cast gives both
// branches the common type VControl.
void XParOptBaseDialog::showCount(Side side, int count) {
    VControl& label = side == Side::Objects ? static_cast<VControl&>(objectKind_) : modelsLabel_;
    label.setText(withCount(label.getText(), count));
}

void XParOptBaseDialog::addEntries(Side side) {
    if (side == Side::Objects) {
        std::string entry;
        if (settings_->useSet) {
            const std::optional<std::string> path =
                XGetValueDialog::askObjectListFile(this, text(Text::EnterObjectList));
            if (!path)
                return;
            // A refused entry returns before insertObject(), so the rows never show something that
            // the settings did not take.
            if (!settings_->addObject(*path))
                return showMessage(Text::ListAlreadyChosen);
            entry = *path;
        } else {
            const std::optional<std::string> code = GetVpr::chooseObject(this);
            // OK without a selection answers no object.
            if (!code || code->empty())
                return;
            if (!settings_->addObject(*code))
                return showMessage(Text::ObjectAlreadyChosen);
            entry = *code;
        }
        insertObject(shownName(entry), entry);
        updateControls();
        showCount(Side::Objects, settings_->objectCount());
        return;
    }

    // Only names that are not yet listed are offered, and with none left no dialog opens. The
    // marked indexes below refer to this vector.
    const std::vector<std::string> unchosen = unlistedModels();
    if (unchosen.empty())
        return;
    const std::optional<std::vector<int>> marked =
        XGetValueDialog::askFromList(this, text(Text::EnterModel), unchosen);
    if (!marked)
        return;
    bool chosen = false;
    for (const int index : *marked) {
        const std::string& name = unchosen[static_cast<std::size_t>(index)];
        if (!settings_->chooseJob(name))
            continue;
        // The old selection is dropped at the first accepted name only. The new names thus end up
        // selected alone, and if every name is refused the old selection stays.
        if (!chosen)
            models_.selectAll(false);
        chosen = true;
        // The list is sorted, so the name need not land at the end; the index that addText()
        // returns tells where to select it.
        models_.setSelected(models_.addText(name), true);
    }
    if (chosen) {
        updateControls();
        showCount(Side::Models, models_.count());
    }
}

void XParOptBaseDialog::removeSelected(Side side) {
    XMultiListBox& list = side == Side::Objects ? objects_ : models_;
    const std::vector<int> selected = list.selectedIndexes();
    // From the last, so that the indexes below stay.
    for (auto index = selected.rbegin(); index != selected.rend(); ++index) {
        if (side == Side::Objects) {
            const auto at = objectEntries_.begin() + *index;
            // The settings get the entry before it is erased, since erasing invalidates the
            // iterator.
            settings_->removeObject(*at);
            objectEntries_.erase(at);
        } else {
            settings_->unchooseJob(list.itemText(*index));
        }
        list.deleteItem(*index);
    }
    // Selects a neighbour, so that repeated removal needs no new click. Removing row 1 of 5
    // selects the row that moved up to 1; removing rows 1 and 3 leaves three, and min(3, 2)
    // selects the last. This counts on ascending indexes, as does the loop above.
    if (!selected.empty() && list.count() > 0)
        list.setSelected(std::min(selected.back(), list.count() - 1), true);
    showCount(side, side == Side::Objects ? settings_->objectCount() : models_.count());
    updateControls();
}

void XParOptBaseDialog::clearList(Side side) {
    if (side == Side::Objects) {
        objects_.clear();
        objectEntries_.clear();
        settings_->clearObjects();
    } else {
        models_.clear();
        settings_->clearChosen();
    }
    showCount(side, 0);
    updateControls();
}

// Strikes out the names shown in the list box, so the answer follows the control's rows and not
// the settings' own marks.
std::vector<std::string> XParOptBaseDialog::unlistedModels() const {
    std::vector<std::string> names = settings_->listJobs(false);
    for (int index = 0; index < models_.count(); ++index)
        std::erase(names, models_.itemText(index));
    return names;
}

std::vector<std::string> XParOptBaseDialog::selectedEntries() const {
    std::vector<std::string> entries;
    for (const int index : objects_.selectedIndexes())
        entries.push_back(objectEntries_[static_cast<std::size_t>(index)]);
    return entries;
}

void XParOptBaseDialog::objectKindClicked() {
    const bool toObjects = objectKind_.isChecked();
    // Turning to single objects hands over the selected list files; turning to lists hands over
    // nothing. The selection has to be read before fillObjectList() empties the rows.
    settings_->setUseSet(!toObjects, toObjects ? selectedEntries() : std::vector<std::string>());
    fillObjectList();
    updateControls();
}

void XParOptBaseDialog::updateControls() {
    addObjects_.enable(objects_.count() < mostEntries);
    removeObjects_.enable(objects_.selectedCount() > 0);
    clearObjects_.enable(objects_.count() > 0);
    // Builds the list of unlisted names anew at each call, and so also at each change of
    // selection.
    addModels_.enable(!unlistedModels().empty());
    removeModels_.enable(models_.selectedCount() > 0);
    clearModels_.enable(models_.count() > 0);
    // The default rule asks for a selected model, not merely a listed one. A derived dialog with
    // another rule sets the button again after calling this version.
    runButton_.enable(objects_.count() > 0 && models_.selectedCount() > 0);
}

}  // namespace morvalen

/*
 * Lets the user edit an OMDConf that is held by reference: the constructor copies it into the
 * controls, and takeControls copies the controls back for both OK and the save button.
 * updateUserSet keeps the permitted choices and these two buttons in step with the form, the
 * target and the list name. What was saved stays in the configuration even if the dialog is then
 * closed by its cancel button.
 */
#include "app/workspace/panel/AnalConfDlg.h"

#include "app/dialogs/XGetValueDialog.h"
#include "app/dialogs/documents/HelpContexts.h"
#include "app/host/AppContext.h"
#include "app/host/Messages.h"
#include "app/host/lists/Portfolio.h"
#include "app/workspace/panel/PanelTexts.h"
#include "foundation/core/VPathString.h"
#include "platform/CodePage.h"
#include "platform/Numbers.h"
#include "platform/Path.h"

namespace morvalen {
namespace {

using Id = AnalConfDlg::Id;

constexpr int helpTopic = contextNumber(HelpContext::PanelSettings);
constexpr Colour warningColour = rgb(128, 0, 0);
constexpr Colour missingFileColour = rgb(255, 0, 0);

DialogTemplate settingsTemplate(int windowCount) {
    using namespace dlg;
    const Item warning = textBox(Id::Warning, formatText(text(Text::ManyWindowsWarning), windowCount))
                             .wrapped()
                             .chars(48)
                             .lines(3);
    const Group options{
        "Aktivera modell",
        {Group{Id::FormGroup,
               "Visa modell",
               {radioButton(Id::Chart, "Diagram"), radioButton(Id::Table, "Tabell"),
                radioButton(Id::CollectionTable, "Samlingstabell")}},
         checkBox(Id::Lock, "Lås diagram/tabell"_1252), checkBox(Id::Maximize, "Maximera fönster"_1252),
         Group{Id::TargetGroup,
               "Kör på"_1252,
               {radioButton(Id::CurrentItem, "aktuellt objekt"),
                radioButton(Id::CurrentList, "aktuell objektlista"),
                radioButton(Id::UserSet, "vald objektlista"),
                Row{editLine(Id::UserSetName).chars(18).grow(), pushButton(Id::Browse, "···"_1252)}}},
         checkBox(Id::FormFirst, "Visa modellinställningar"_1252),
         checkBox(Id::ClosePanel, "Stäng Raderavevad"_1252)}};
    const Column buttons{okButton(), pushButton(cancelId, "&Stäng"_1252), helpButton(),
                         pushButton(Id::Save, "S&para"), stretch()};
    // The warning stays in the template at a count of 0, hidden and collapsible, so that warning_
    // still has an item with its id.
    return {"Inställningar för Raderavevad"_1252,
            Column{windowCount > 0 ? warning : warning.hidden().collapsible(), Row{options, buttons}}};
}

}  // namespace

std::string userSetPath(std::string_view userSet) {
    std::string file(userSet);
    // Only a bare name gets the extension: "Mine" does, while "Mine.abc" and "Mine." stay as
    // typed. An empty name stays empty.
    if (!file.empty() && path::extension(file).empty() && !file.ends_with('.'))
        file += setFileExtension;
    return path::join(appContext().folders().sets, file);
}

AnalConfDlg::AnalConfDlg(VWindow* owner, OMDConf& configuration, int windowCount)
    : XDialog(settingsTemplate(windowCount), owner), configuration_(configuration) {
    setHelpId(helpTopic);
    VFont larger;
    // Multiplied before dividing, since 10 / 8 alone would be 1 in whole numbers; 8 points become
    // 10.
    larger.setPointSize(larger.getPointSize() * 10 / 8);
    warning_.setFont(larger);
    warning_.setTextColor(warningColour);

    // Form and Target are numbered in the order of their radio buttons, and takeControls casts the
    // other way. Reordering one side alone would show and store the wrong choice.
    form_.setSelectedIndex(static_cast<int>(configuration.form));
    target_.setSelectedIndex(static_cast<int>(configuration.target));
    lock_.setChecked(configuration.lock);
    maximize_.setChecked(configuration.maximize);
    formFirst_.setChecked(configuration.formFirst);
    closePanel_.setChecked(configuration.closePanel);
    userSet_.setText(configuration.userSet);

    // Installed once the controls hold the configuration, so that no callback works on half-filled
    // ones; the call below then sets the opening state.
    form_.setCallback([this] { updateUserSet(); });
    target_.setCallback([this] { updateUserSet(); });
    userSet_.setChangeCallback([this] { updateUserSet(); });
    updateUserSet();
}

void AnalConfDlg::updateUserSet() {
    const bool exists = files::isFile(userSetPath(userSet_.getText()));
    userSet_.setTextColor(exists ? systemColour(SystemColour::WindowText) : missingFileColour);

    // A collection table needs a list. Should a settings file ask for both, either can be left.
    const auto target = static_cast<OMDConf::Target>(target_.selectedIndex());
    const bool collection =
        static_cast<OMDConf::Form>(form_.selectedIndex()) == OMDConf::Form::CollectionTable;
    enableItem(Id::CurrentItem, !collection);
    enableItem(Id::CollectionTable, target != OMDConf::Target::CurrentItem);

    // A missing file blocks OK and saving only while the target is UserSet. With CurrentItem and
    // an empty name, the settings are complete.
    const bool complete = exists || target != OMDConf::Target::UserSet;
    enableItem(okId, complete);
    save_.enable(complete);
}

void AnalConfDlg::browse() {
    // The name is made relative to the same folder that userSetPath joins it to. Without an answer
    // the text stays.
    if (const auto file = XGetValueDialog::askObjectListFile(this, {}, userSet_.getText()))
        userSet_.setText(relativePath(*file, appContext().folders().sets).view());
}

void AnalConfDlg::takeControls() {
    // The whole structure is replaced, so a field left out here would fall back to its default at
    // each OK or save.
    configuration_ = {.form = static_cast<OMDConf::Form>(form_.selectedIndex()),
                      .target = static_cast<OMDConf::Target>(target_.selectedIndex()),
                      .userSet = userSet_.getText(),
                      .closePanel = closePanel_.isChecked(),
                      .maximize = maximize_.isChecked(),
                      .lock = lock_.isChecked(),
                      .formFirst = formFirst_.isChecked()};
}

void AnalConfDlg::save() {
    takeControls();
    if (!configuration_.save(appContext().ini()))
        showErrorText("Inställningarna kunde inte sparas."_1252);
}

void AnalConfDlg::endModal() {
    // Has to precede the base call, so that the configuration is filled by the time the modal run
    // ends.
    takeControls();
    XDialog::endModal();
}

}  // namespace morvalen

/*
 * Lets the user choose which kind of objects the information browser lists and which services'
 * items it shows. The constructor sets the buttons from the service table, and endModal reads them
 * back and saves them through the same table. Position ties it together: the place of a button in
 * its vector gives the kind or the service it stands for.
 */
#include "app/dialogs/documents/InfoProperties.h"

#include "app/dialogs/documents/InfoPropertiesTexts.h"
#include "app/host/AppContext.h"

namespace morvalen {
namespace {

using Id = InfoProperties::Id;

// Numbers the check boxes upwards from FirstService, which must therefore stay the last
// enumerator. The template and the constructor both use it, so a box and its control meet at the
// same id.
int serviceId(std::size_t index) {
    return static_cast<int>(Id::FirstService) + static_cast<int>(index);
}

DialogTemplate propertiesTemplate(const InfoServiceTable& services, const std::vector<int>& offered) {
    using namespace dlg;
    Item shown = Group(Text::ServicesGroup, {checkBox(Id::Descriptions, Text::DescriptionsChoice),
                                             checkBox(Id::Notes, Text::NotesChoice)});
    for (std::size_t i = 0; i < offered.size(); ++i)
        shown.add(checkBox(serviceId(i), services.getName(offered[i])).literal());
    return {Text::InfoSettingsTitle,
            Column{Row{Group(Text::ListKindGroup, {radioButton(Id::CurrentObject, Text::CurrentObjectChoice),
                                                   radioButton(Id::ObjectList, Text::ObjectListChoice),
                                                   radioButton(Id::AllObjects, Text::AllObjectsChoice)}),
                       shown},
                   okCancelButtons()}};
}

}  // namespace

bool InfoProperties::run(VWindow* owner) {
    const InfoServiceTable services(appContext());
    InfoProperties dialog(owner, services);
    return dialog.runModal();
}

// The base class needs the template before offered_ exists, so the services are asked for twice;
// both calls must give the same order. The table is kept by reference and has to outlive the
// dialog, as it does in run.
InfoProperties::InfoProperties(VWindow* owner, const InfoServiceTable& services)
    : XDialog(propertiesTemplate(services, services.browsableServices()), owner),
      services_(services),
      offered_(services.browsableServices()) {
    for (const Id id : {Id::CurrentObject, Id::ObjectList, Id::AllObjects})
        kinds_.push_back(std::make_unique<VRadioButton>(id, this));
    const int kind = services.listKind();
    // Kinds count from 1 and the vector from 0: kind 2 checks the object list. A value outside 1
    // to 3 falls back to all objects.
    kinds_[static_cast<std::size_t>(kind >= 1 && kind <= 3 ? kind - 1 : 2)]->setChecked(true);

    shown_.push_back(std::make_unique<VCheckBox>(Id::Descriptions, this));
    shown_.back()->setChecked(services.isShown(infoService::companyDescriptions));
    shown_.push_back(std::make_unique<VCheckBox>(Id::Notes, this));
    shown_.back()->setChecked(services.isShown(infoService::notes));
    for (std::size_t i = 0; i < offered_.size(); ++i) {
        shown_.push_back(std::make_unique<VCheckBox>(serviceId(i), this));
        shown_.back()->setChecked(services.isShown(offered_[i]));
    }
}

void InfoProperties::endModal() {
    int kind = 3;
    for (std::size_t i = 0; i < kinds_.size(); ++i) {
        if (kinds_[i]->isChecked())
            kind = static_cast<int>(i) + 1;
    }
    // The first two boxes are the fixed ones, so offered service 0 is read from shown_[2].
    std::map<int, bool> shown{{infoService::companyDescriptions, shown_[0]->isChecked()},
                              {infoService::notes, shown_[1]->isChecked()}};
    for (std::size_t i = 0; i < offered_.size(); ++i)
        shown[offered_[i]] = shown_[i + 2]->isChecked();
    services_.saveBrowserSetting(kind, shown);
    XDialog::endModal();
}

}  // namespace morvalen

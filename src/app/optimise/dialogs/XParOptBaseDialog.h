// What the optimisation dialog and the signal dialog share: the chosen objects or object lists, and the
// models, each list with its add, remove and clear buttons. The settings object holds the truth; the lists
// show it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/dialogs/controls/XMultiListBox.h"
#include "app/optimise/settings/XParOptBase.h"
#include "foundation/ui/controls/VButton.h"
#include "foundation/ui/controls/VTextBox.h"
#include "foundation/ui/dialog/VDialog.h"

namespace morvalen {

class XParOptBaseDialog : public VDialog {
public:
    enum class Id {
        ObjectKind = 400,
        Objects = 401,
        AddObjects = 402,
        RemoveObjects = 403,
        ClearObjects = 404,
        Models = 405,
        ModelsLabel = 406,
        AddModels = 407,
        RemoveModels = 408,
        ClearModels = 409,
    };
    enum class Side { Objects, Models };

    /// The list 401 of at most this many entries.
    static constexpr int mostEntries = 1000;

    /// The label with its count: " <n>" replaces an earlier count.
    [[nodiscard]] static std::string withCount(std::string_view label, int count);
    /// A list's file name, as list 401 shows it.
    [[nodiscard]] static std::string listFileName(std::string_view path);

    /// The side's list, as both templates have it, and the row of its three buttons.
    [[nodiscard]] static dlg::Item chosenList(Side side);
    [[nodiscard]] static dlg::Item listButtons(Side side);

    [[nodiscard]] XParOptBase* settings() const { return settings_.get(); }

protected:
    /// The derived dialog makes the settings, then fills the lists and runs.
    XParOptBaseDialog(const DialogTemplate& layout, VWindow* owner);
    ~XParOptBaseDialog() override;

    virtual void refreshLists();
    virtual void run() = 0;
    virtual void updateControls();

    void addEntries(Side side);
    void removeSelected(Side side);
    void clearList(Side side);
    void fillObjectList();
    void fillModelList();
    void showCount(Side side, int count);
    void objectKindClicked();
    /// The settings entries (codes or list paths) of the selected entries of list 401.
    [[nodiscard]] std::vector<std::string> selectedEntries() const;

    std::unique_ptr<XParOptBase> settings_;
    VCheckBox objectKind_{Id::ObjectKind, this};
    XMultiListBox objects_{Id::Objects, this};
    XMultiListBox models_{Id::Models, this};
    VPushButton addObjects_{Id::AddObjects, this};
    VPushButton removeObjects_{Id::RemoveObjects, this};
    VPushButton clearObjects_{Id::ClearObjects, this};
    VPushButton addModels_{Id::AddModels, this};
    VPushButton removeModels_{Id::RemoveModels, this};
    VPushButton clearModels_{Id::ClearModels, this};
    VPushButton runButton_{okId, this};
    VTextBox modelsLabel_{Id::ModelsLabel, this};

private:
    /// Where a shown text goes in list 401, which is kept in order here, so that each entry keeps its code
    /// or path: names need not be unique.
    int insertObject(std::string shown, std::string entry);
    /// The models that the add button offers: those that list 405 does not show. In the optimisation dialog
    /// a listed model that is not selected is not chosen either, and must not be listed twice.
    [[nodiscard]] std::vector<std::string> unlistedModels() const;
    [[nodiscard]] std::string shownName(const std::string& entry) const;

    std::vector<std::string> objectEntries_;  ///< by the index of list 401
};

}  // namespace morvalen

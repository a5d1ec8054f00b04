// The dialog of an object's best models: for each period kind the model that the store holds as the best,
// its parameter type and its yearly return. The user deletes one period's entry or all, or turns to another
// object.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/dialogs/documents/HelpContexts.h"
#include "app/models/store/OptStore.h"
#include "foundation/ui/controls/VButton.h"
#include "foundation/ui/dialog/VDialog.h"

namespace morvalen {

/// 1 when closed with "&Stäng", 0 when cancelled. The types are tried in their order.
int runBestOptParDialog(VWindow* owner, std::string_view code, const ParameterTypeOrder& types);

class XBestOptParDialog : public VDialog {
public:
    static constexpr int rowCount = 4;
    static constexpr int helpContext = contextNumber(HelpContext::BestParameters);
    /// The controls of row r have the ids 100 (r + 1) + column.
    enum Column { Period = 0, Type = 1, Return = 2, Model = 3, Delete = 4 };
    enum class Id { ChangeObject = 500, DeleteAll = 501 };
    [[nodiscard]] static ControlId idOf(int row, Column column) { return 100 * (row + 1) + column; }

    XBestOptParDialog(VWindow* owner, std::string_view code, const ParameterTypeOrder& types, int& result);

    void refresh(std::string_view code);
    void deleteRow(int row);
    void deleteAll();
    void changeObject();

    [[nodiscard]] const std::string& objectCode() const { return code_; }

private:
    std::string code_;
    std::vector<std::string> optNames_;
    std::vector<std::string> titles_;
    ParameterTypeOrder types_;
    /// The type that each row shows: the one found, or the last one tried.
    std::array<int, rowCount> rowTypes_{};
    std::vector<std::unique_ptr<VPushButton>> deleteButtons_;
    VPushButton changeObject_{Id::ChangeObject, this};
    VPushButton deleteAll_{Id::DeleteAll, this};
};

}  // namespace morvalen

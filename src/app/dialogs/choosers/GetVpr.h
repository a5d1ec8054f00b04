// The security chooser: one instrument, picked by its name.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>

#include "app/dialogs/XDialog.h"
#include "app/dialogs/choosers/MyListBox.h"
#include "foundation/ui/controls/VButton.h"

namespace morvalen {

struct ObjectChoice {
    /// Empty for "Välj objekt".
    Label title{};
    /// The code of the instrument that is selected at first.
    std::string initial{};
    bool initialIsName = false;
    /// Shows an instrument in the information windows. Without it the "Information" option is greyed.
    std::function<void(std::string_view code)> showInformation{};
};

class GetVpr : public XDialog {
public:
    V_CLASS(GetVpr, XDialog);

    enum class Id { Names = 101, Search = 102, Information = 108 };

    /// From the whole database. Nothing when the user cancels, and an empty code when none is selected.
    [[nodiscard]] static std::optional<std::string> chooseObject(VWindow* owner, ObjectChoice choice = {});

protected:
    GetVpr(VWindow* owner, ObjectChoice choice, std::vector<NamedItem> items);
    [[nodiscard]] std::optional<std::string> run();

private:
    void showInformation();
    /// Its Help button leads to the maker's web page; F1 still opens the help on the chooser.
    void openSupportPage();

    ObjectChoice choice_;
    MyListBox list_{Id::Names, Id::Search, this};
    VCheckBox information_{Id::Information, this};
    VPushButton support_{helpId, this, [this] { openSupportPage(); }};
};

/// The same among the items of an object list, in the list's order.
class SetSelect : public GetVpr {
public:
    V_CLASS(SetSelect, GetVpr);

    /// Nothing unless the user picks one.
    [[nodiscard]] static std::optional<std::string> choose(VWindow* owner, std::span<const std::string> codes,
                                                           ObjectChoice choice = {});

private:
    SetSelect(VWindow* owner, ObjectChoice choice, std::vector<NamedItem> items)
        : GetVpr(owner, std::move(choice), std::move(items)) {}
};

}  // namespace morvalen

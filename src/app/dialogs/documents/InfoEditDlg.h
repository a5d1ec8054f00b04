// The dialog in which a note, or another information item, is read and edited.
#pragma once

#include <string>

#include "app/dialogs/XDialog.h"
#include "app/dialogs/controls/XTimeLine.h"
#include "database/session/Records.h"

namespace morvalen {

struct InfoEditOptions {
    Label serviceName{};
    /// Without titles of their own, a service's items go by its name.
    bool ownTitles = true;
    bool editable = true;
};

class InfoEditDlg : public XDialog {
public:
    V_CLASS(InfoEditDlg, XDialog);

    enum class Id { Date = 100, Title, Author, Body };

    /// Only OK changes the record and the text, and storing them is the caller's business.
    [[nodiscard]] static bool edit(VWindow* owner, InfoDataRec& record, std::string_view itemName,
                                   std::string& text, const InfoEditOptions& options);

    void endModal() override;

private:
    InfoEditDlg(VWindow* owner, const InfoDataRec& record, std::string_view itemName, std::string_view text,
                const InfoEditOptions& options);

    XTimeLine date_{Id::Date, this};
    VEditLine title_{Id::Title, this};
    VEditLine author_{Id::Author, this};
    VEditBox body_{Id::Body, this};
};

}  // namespace morvalen

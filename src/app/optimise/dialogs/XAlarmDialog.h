// The dialog "Mailinställnigar": the sender, the outgoing mail server and its login for alarm mail, kept in
// section "MailSettings" of the program's settings file. The program sends no mail, and nothing reads them.
#pragma once

#include <string>
#include <string_view>

#include "foundation/ui/controls/VEditBox.h"
#include "foundation/ui/dialog/VDialog.h"

namespace morvalen {

/// The UTF-8 bytes of the text, at most 1024, as two lower-case hexadecimal digits each.
[[nodiscard]] std::u16string utf8HexString(std::u16string_view text);

/// 1 when closed with OK, which writes the settings.
int runAlarmDialog(VWindow* owner);

class XAlarmDialog : public VDialog {
public:
    enum class Id { Name = 100, Mail = 101, Server = 102, Port = 103, Login = 104, Password = 105 };
    /// What the password field shows for a stored password; OK with it keeps that password.
    static constexpr std::string_view keptPassword = "*******";

    XAlarmDialog(VWindow* owner, int& result);

    /// The OK action: writes the settings, whatever the file answers, and ends the dialog.
    void save();

private:
    VEditLine name_{Id::Name, this};
    VEditLine mail_{Id::Mail, this};
    VEditLine server_{Id::Server, this};
    VEditLine port_{Id::Port, this};
    VEditLine login_{Id::Login, this};
    VEditLine password_{Id::Password, this};
};

}  // namespace morvalen

#include "app/optimise/dialogs/XAlarmDialog.h"

#include "app/host/AppContext.h"
#include "foundation/core/PathName.h"
#include "foundation/ui/controls/VButton.h"
#include "platform/CodePage.h"
#include "platform/IniDocument.h"

namespace morvalen {
namespace {

using Id = XAlarmDialog::Id;

constexpr std::string_view section = "MailSettings";
constexpr std::size_t longestPassword = 260;
constexpr std::size_t mostBytes = 1024;

DialogTemplate alarmTemplate() {
    using namespace dlg;
    const auto field = [](Id id) { return editLine(id).chars(30); };
    return {"Mailinställnigar"_1252, Column{Form{{"Namn:", field(Id::Name)},
                                                 {"E-postadress:", field(Id::Mail)},
                                                 {"Utgående e-postserver:"_1252, field(Id::Server)},
                                                 {"Serverport:", field(Id::Port)},
                                                 {"Användarnamn:"_1252, field(Id::Login)},
                                                 {"Lösenord"_1252, field(Id::Password).password()}},
                                            okCancelButtons()}};
}

/// The settings file, which a write leaves readable by its owner alone: it holds a login.
IniFile programIni() {
    return IniFile(appContext().ini().path(), {.ownerOnly = true});
}

}  // namespace

std::u16string utf8HexString(std::u16string_view text) {
    std::string utf8 = toUtf8(text);
    if (utf8.size() > mostBytes) {
        // Not within a character.
        std::size_t end = mostBytes;
        while (end > 0 && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80)
            --end;
        utf8.resize(end);
    }
    return binaryToHexString(utf8);
}

int runAlarmDialog(VWindow* owner) {
    int result = 0;
    XAlarmDialog dialog(owner, result);
    return result;
}

XAlarmDialog::XAlarmDialog(VWindow* owner, int& result) : VDialog(alarmTemplate(), owner) {
    const IniFile ini = programIni();
    for (const auto& [field, key] : {std::pair{&name_, "Name"},
                                     {&mail_, "Mail"},
                                     {&server_, "Server"},
                                     {&port_, "Port"},
                                     {&login_, "Login"}})
        field->setText(ini.getString(section, key));
    if (!ini.getString(section, "Password").empty())
        password_.setText(keptPassword);
    VPushButton ok(okId, this, [this](VButton&) { save(); });
    result = runModal() ? 1 : 0;
}

// The password is read as typed, since narrow text would turn the characters it lacks into '?'.
void XAlarmDialog::save() {
    const std::u16string password = password_.getWideText();
    static_cast<void>(programIni().update([&](IniDocument& document) {
        for (const auto& [field, key] : {std::pair{&name_, "Name"},
                                         {&mail_, "Mail"},
                                         {&server_, "Server"},
                                         {&port_, "Port"},
                                         {&login_, "Login"}})
            document.set(section, key, field->getText());
        if (password != toWide(keptPassword)) {
            const std::u16string_view kept = std::u16string_view(password).substr(0, longestPassword);
            document.set(section, "Password", toNarrow(utf8HexString(kept)));
        }
        return true;
    }));
    endModal();
}

}  // namespace morvalen

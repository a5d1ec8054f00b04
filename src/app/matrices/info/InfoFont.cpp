/*
 * Reads and writes one font as four entries of the last status section, so the information windows
 * share it. A choice is made on a copy and reaches the settings and the caller's font only once
 * accepted.
 */
#include "app/matrices/info/InfoFont.h"

#include "app/host/AppContext.h"
#include "app/host/settings/ProgramIni.h"
#include "foundation/ui/desktop/Choosers.h"
#include "foundation/ui/window/VWindow.h"

namespace morvalen {

VFont settingsInfoFont() {
    const IniFile& ini = appContext().ini();
    return {ini.getString(lastStatusSection, "InfoFont", "Courier New"),
            ini.getInt(lastStatusSection, "InfoPoint", 8), ini.getInt(lastStatusSection, "InfoBold") != 0,
            ini.getInt(lastStatusSection, "InfoItalic") != 0};
}

bool chooseInfoFont(VFont& font, VWindow* owner) {
    // The owner may be destroyed while the chooser is open. `font` may be a member of it, so
    // nothing is written after that; without an owner the check is skipped.
    const WindowPointer alive(owner);
    VFont chosen = font;
    if (!chooseFont(chosen, owner) || (owner && !alive))
        return false;
    const IniFile& ini = appContext().ini();
    ini.setString(lastStatusSection, "InfoFont", chosen.faceName());
    ini.setInt(lastStatusSection, "InfoPoint", chosen.getPointSize());
    ini.setInt(lastStatusSection, "InfoBold", chosen.isBold());
    ini.setInt(lastStatusSection, "InfoItalic", chosen.isItalic());
    font = chosen;
    return true;
}

}  // namespace morvalen

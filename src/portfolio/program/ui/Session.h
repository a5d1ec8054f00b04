// What every dialog of the portfolio program reads: the market database and the settings file.
#pragma once

#include <string>
#include <string_view>

#include "base/Texts.h"
#include "platform/IniFile.h"
#include "portfolio/program/core/DbPrices.h"
#include "tools/common/session/TKessaDB.h"
#include "tools/common/widgets/FormParts.h"

namespace morvalen::morport {

struct Session {
    tools::TKessaDB& db;
    TDbPrices& prices;
    const IniFile& ini;

    /// The instrument's name, or its code when it has none.
    [[nodiscard]] std::string NameOrCode(std::string_view code) const {
        std::string name;
        return db.GetObjName(code, name) && !name.empty() ? name : std::string(code);
    }
    /// Empty when the database knows no instrument of that name.
    [[nodiscard]] std::string CodeOf(std::string_view name) const {
        std::string code;
        return db.GetObjCode(name, code) ? code : std::string();
    }
};

}  // namespace morvalen::morport

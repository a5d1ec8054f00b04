// The list of all instruments of the market database, which a user searches by typing a name's start.
#pragma once

#include <string>

#include "tools/common/widgets/FormParts.h"
#include "tools/common/widgets/TSmartListBox.h"

namespace morvalen::morport {

class InstrumentList : public tools::TSmartListBox {
public:
    InstrumentList();

    void SetDatabase(tools::TKessaDB& db) { db_ = &db; }
    /// Fills the list; it opens at the name when one is given and found, else where it stood, or at the
    /// first name the first time.
    void Open(const std::string& name);
    /// Fills the list as the object picker opens it: at the name when one is given; without one where the
    /// last pick left it, or at the first name while no name was ever given.
    void OpenAtDefault(const std::string& name);
    /// The chosen row's name and code; empty without a row.
    [[nodiscard]] std::string ChosenName() const;
    [[nodiscard]] std::string ChosenCode();

private:
    tools::TKessaDB* db_ = nullptr;
    tools::FilterPaging paging_;
    bool opened_ = false;
};

}  // namespace morvalen::morport

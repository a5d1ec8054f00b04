/*
 * Lets the user pick an underlying and then mark codes from a list of it and its options. The list
 * is built by optionChoices, shown by name, and the marked positions are turned back into codes.
 */
#include "app/matrices/dialogs/XOptionChooseDialog.h"

#include <algorithm>
#include <memory>

#include "app/dialogs/XGetValueDialog.h"
#include "app/dialogs/choosers/GetVpr.h"
#include "app/host/AppContext.h"
#include "app/host/Instruments.h"
#include "app/matrices/dialogs/ChooserTexts.h"
#include "database/api/InstrumentCalls.h"

namespace morvalen {

// With underlying U, options U1 and U2, and U1 already in the table, the result is U, U2.
std::vector<std::string> optionChoices(const std::string& underlying,
                                       const std::vector<std::string>& inTable) {
    std::vector<std::string> codes{underlying};
    QXTable* found = nullptr;
    if (KessaDBGetAllOptionsFromObject(appContext().session(), underlying.c_str(), &found) != 0 && found) {
        // The result table is owned here and freed when the block ends; the codes are copied out
        // before that.
        const std::unique_ptr<QXTable> options(found);
        for (const DB::DBRow& row : *options)
            if (!row.empty() && row[0].type() == DB::DB_CELL_TYPE::Text)
                codes.push_back(row[0].text());
    }
    // The underlying goes through the same filter, so it too is left out when the table holds it.
    std::erase_if(codes, [&](const std::string& code) {
        return code.empty() || std::ranges::find(inTable, code) != inTable.end();
    });
    return codes;
}

std::optional<std::vector<std::string>> runOptionChooseDialog(VWindow* owner,
                                                              const std::vector<std::string>& inTable,
                                                              const std::string& initialItem) {
    const std::optional<std::string> underlying = GetVpr::chooseObject(owner, {.initial = initialItem});
    if (!underlying || underlying->empty())
        return std::nullopt;
    const std::vector<std::string> codes = optionChoices(*underlying, inTable);
    std::vector<std::string> names;
    // Names and codes run in parallel: a marked index is used on codes below, so neither list may
    // be sorted or filtered alone.
    for (const std::string& code : codes)
        names.push_back(getObjectNameOrCode(code));
    const auto marked = XGetValueDialog::askFromList(owner, Text::ChooseOptionsTitle, names);
    if (!marked)
        return std::nullopt;
    std::vector<std::string> chosen;
    for (const int index : *marked)
        chosen.push_back(codes[static_cast<std::size_t>(index)]);
    return chosen;
}

}  // namespace morvalen

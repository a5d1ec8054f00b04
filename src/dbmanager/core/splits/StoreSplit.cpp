/*
 * Writes one split to the price database, as a move when it had an earlier place and as an
 * addition otherwise, and tells the user when that fails.
 */
#include "dbmanager/core/splits/StoreSplit.h"

#include "database/texts/ManagerTexts.h"
#include "dbmanager/core/Global.h"
#include "dbmanager/core/WriteFailure.h"
#include "tools/common/session/DbText.h"
#include "tools/common/session/TRawData.h"

namespace morvalen::kasdb {

bool storeSplit(tools::TRawData& raw, std::string_view code, const SplitEntry& split,
                const std::optional<SplitPlace>& from) {
    tools::TKessaDB& db = raw.DB();
    // Cleared before the write, so that the reason added to the message belongs to this attempt.
    forgetWriteFailure(db);
    const bool stored = from ? db.MoveSplit(code, from->year, from->month, from->day, from->type, split)
                             : db.AddSplit(code, split);
    if (!stored)
        ShowMsg(tools::GetDbText(Text::SplitNotSaved) + takeWriteFailure(db, code),
                tools::GetDbText(Text::SplitData), WarningOk);
    return stored;
}

}  // namespace morvalen::kasdb

/*
 * Turns the error number and path that the session keeps for a failed write into text for a
 * message. The number is taken from the session and mapped to a reason, and forgetting uses that
 * same taking.
 */
#include "dbmanager/core/WriteFailure.h"

#include <cerrno>

#include "database/texts/ManagerTexts.h"
#include "platform/Numbers.h"
#include "tools/common/session/DbText.h"
#include "tools/common/session/TKessaDB.h"

namespace morvalen::kasdb {

using tools::GetDbText;

std::string writeFailureReason(int error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return GetDbText(Text::ReasonDiskFull);
    case EACCES:
    case EPERM: return GetDbText(Text::ReasonNoAccess);
    case EROFS: return GetDbText(Text::ReasonReadOnly);
    // A lock asked for without waiting gives this error when someone else holds it.
    case EWOULDBLOCK: return GetDbText(Text::ReasonInUse);
    default: return formatText(GetDbText(Text::ReasonSystem), error);
    }
}

std::string takeWriteFailure(tools::TKessaDB& db, std::string_view code) {
    std::string path;
    const int error = db.TakeWriteError(code, path);
    // Zero means that there is no failure to tell of, and path is then not used.
    if (error == 0)
        return {};
    return "\n" + formatText(GetDbText(Text::FileLine), path) + "\n" +
           formatText(GetDbText(Text::ReasonLine), writeFailureReason(error));
}

void forgetWriteFailure(tools::TKessaDB& db) {
    std::string path;
    static_cast<void>(db.TakeWriteError({}, path));
}

}  // namespace morvalen::kasdb

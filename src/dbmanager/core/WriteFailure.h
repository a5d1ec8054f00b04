// Why a price file could not be written, as the manager's messages tell the user: the file, and the
// system's reason in the language of the program's texts.
#pragma once

#include <string>
#include <string_view>

namespace morvalen::tools {
class TKessaDB;
}

namespace morvalen::kasdb {

/// The reason of a system error number: a full disk, no access, a read-only file or disk, a file that
/// another program holds, or the number itself.
[[nodiscard]] std::string writeFailureReason(int error);

/// "Fil: PATH" and "Orsak: REASON" on lines of their own, each after a line break, for the last write of a
/// price file that failed; empty when the library has no reason to give. Asking forgets it.
[[nodiscard]] std::string takeWriteFailure(tools::TKessaDB& db, std::string_view code);

/// Forgets a failure of an earlier write, so that the next `takeWriteFailure` tells of the writes after it.
void forgetWriteFailure(tools::TKessaDB& db);

}  // namespace morvalen::kasdb

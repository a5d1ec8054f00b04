// Any bytes may be imported as an update of stored models, and those of a sound one are then in the database.
// The other kinds of update package have targets beside their readers.
#include <cstdlib>

#include "app/shell/packages/BlobUpdate.h"
#include "database/session/QXDatabase.h"
#include "database/sql/Transaction.h"
#include "support/app/TestApp.h"

using namespace morvalen;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static test::App app;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::vector<BlobEntry> entries;
    const BlobResult read = readBlobUpdate(bytes, entries);

    QXDatabase& database = app.context.database();
    const db::Transaction neverCommitted(database.database());
    if (importBlobUpdate(app.world.write("blob.upd", bytes), database) != read)
        std::abort();
    for (const BlobEntry& entry : entries) {
        if (!database.searchModel(entry.kind, entry.name))
            std::abort();
    }
    return 0;
}

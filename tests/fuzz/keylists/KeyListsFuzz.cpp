// Any bytes, read as a key-list block in binary or text form, serve every reader of key lists, and as a
// table's own block restore a key-figure table. What is written back must read again.
#include <cstdlib>
#include <string>

#include "app/matrices/FakeReports.h"
#include "app/matrices/keyfigures/CurrentKeyTable.h"
#include "app/matrices/keyfigures/KeyListTable.h"
#include "foundation/core/ParameterBlock.h"
#include "foundation/core/Undefined.h"

using namespace morvalen;

namespace {

class FuzzTable : public FKeyListBaseMTM {
public:
    FuzzTable() : FKeyListBaseMTM(nullptr, 0, std::make_unique<NoReports>(), 22) {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    ParameterBlock lists;
    if (!lists.readBinary(bytes))
        lists = ParameterBlock::fromText(bytes);

    for (int list = -1; list <= keyListCount; ++list) {
        const std::optional<std::vector<int>> ids = loadKeyIds(lists, list, false);
        for (const int id : ids.value_or(std::vector<int>{}))
            if (id < 0 || id >= keyValueCount)
                std::abort();
        (void)loadKeyIds(lists, list, true);
        (void)readKeyListSettings(lists, list, 2026);
        // A list written from its names holds the same ids.
        ParameterBlock copy = lists;
        writeKeyList(copy, collectListNames(lists, list, false), list);
        if (ids && loadKeyIds(copy, list, false) != ids)
            std::abort();
    }
    ParameterBlock current = lists;
    (void)writeCurrentListSettings(current, {2026, 5, 5, 4, 3, true}, 2026);

    FuzzTable table;
    (void)table.loadKeyList(lists, currentObjectList, true, 2026);
    (void)table.loadKeySettings(lists);
    ParameterBlock saved;
    table.saveSettings(saved);
    FuzzTable again;
    if (!again.loadKeySettings(saved) || again.keyIds() != table.keyIds())
        std::abort();

    // The current item's table, from the bytes as its own block, and then switched to each list.
    FKeyListCurrentMTM item(nullptr, 0, std::make_unique<NoReports>(), 22, current, 2026, {});
    if (item.build(currentObjectList, "A", &lists)) {
        for (int list = -1; list <= keyListCount; ++list)
            if (list != currentObjectList)
                (void)item.switchKeyList(nullptr, list);
        if (item.matrix()->ordinaryRowCount() != static_cast<int>(item.keyIds().size()))
            std::abort();
    }
    return 0;
}

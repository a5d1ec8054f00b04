/*
 * Builds one line of text from an instrument's name and its last price record, leaving off the
 * parts whose prices are undefined.
 */
#include "app/workspace/ItemStatus.h"

#include "app/host/Instruments.h"
#include "app/workspace/WorkspaceTexts.h"
#include "database/prices/PriceCalls.h"
#include "platform/Numbers.h"

namespace morvalen {

std::string itemStatusText(std::string_view code) {
    if (code.empty())
        return {};
    const std::string name = getObjectNameOrCode(code);
    QXRec change{};
    QXRec last{};
    if (!KessaDBGetLastDiff(appContext().session(), std::string(code).c_str(), &change, &last) ||
        isUndefined(last.close))
        return formatText("%s    %s", name, text(Text::NoPriceData));

    std::string status = formatText("%s %s: %7.2f", name, last.date.formatDate(), last.close);
    if (isUndefined(change.close))
        return status;
    status += formatText(" %+7.2f", change.close);
    // The previous close is derived: 102 with a change of 2 gives 100, hence +2.00 %. A previous
    // close of 0 leaves the percentage out.
    if (const float previous = last.close - change.close; previous != 0)
        status += formatText("  %+7.2f %%", 100 * change.close / previous);
    return status;
}

}  // namespace morvalen

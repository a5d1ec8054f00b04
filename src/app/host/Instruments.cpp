/*
 * Wraps the database calls that fill buffers, and turns their failure into an empty string or an
 * empty optional. The context passed in supplies the session, and for the interest rate the
 * settings too.
 */
#include "app/host/Instruments.h"

#include "database/Qxdll.h"
#include "foundation/core/Undefined.h"

namespace morvalen {
namespace {

// Room for 30 characters and the closing null.
constexpr int nameSize = 31;

}  // namespace

std::string getObjectNameString(std::string_view code, const AppContext& context) {
    char name[nameSize] = "";
    return KessaDBGetObjName(context.session(), std::string(code).c_str(), name, nameSize) ? name : "";
}

std::string getObjectNameOrCode(std::string_view code, const AppContext& context) {
    const std::string name = getObjectNameString(code, context);
    return name.empty() ? std::string(code) : name;
}

std::string getObjectCodeString(std::string_view name, const AppContext& context) {
    char code[QXCodeSize] = "";
    return KessaDBGetObjCode(context.session(), std::string(name).c_str(), code, QXCodeSize) ? code : "";
}

std::optional<QXRec> lastPriceRecord(std::string_view code, const AppContext& context) {
    QXRec record{};
    // An empty code is answered here, without a call to the database.
    if (code.empty() || !KessaDBGetLastRec(context.session(), std::string(code).c_str(), &record))
        return std::nullopt;
    return record;
}

float getInterestRate(const AppContext& context) {
    const EconomicSettings& settings = context.economicSettings();
    const std::optional<QXRec> last = lastPriceRecord(settings.interestObject, context);
    // With an add-on of 0.5 and a last close of 3.25 the rate is 3.75; without a record, or with
    // an undefined close, it is 0.5.
    return last && isDefined(last->close) ? last->close + settings.interestAdd : settings.interestAdd;
}

}  // namespace morvalen

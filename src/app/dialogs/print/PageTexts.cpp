/*
 * Composes the time stamp and the credit line for printed pages, with the company taken from the
 * settings.
 */
#include "app/dialogs/print/PageTexts.h"

#include "app/dialogs/print/PrintTexts.h"
#include "app/host/AppContext.h"
#include "foundation/core/Time.h"
#include "platform/Numbers.h"

namespace morvalen {

std::string printingTime() {
    return Time::now().formatPattern("%4Y-%2M-%2D %2H.%2I.%2S");
}

std::string printedByLine(const IniFile& ini) {
    constexpr std::size_t longestCompany = 255;
    std::string company = ini.getString("Quexal", "Company");
    // Limits what a long setting can add to the line; a shorter name keeps its own length, since
    // `min` picks that.
    company.resize(std::min(company.size(), longestCompany));
    return text(Text::WrittenBy) + formatText("%s%s%s    %s", applicationTitle,
                                              company.empty() ? std::string() : text(Text::WrittenFor),
                                              company, printingTime());
}

}  // namespace morvalen

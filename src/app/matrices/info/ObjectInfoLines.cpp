/*
 * Reads an instrument's figures and turns them into the lines of the popup. readObjectInfo makes
 * the price calls and leaves a record undefined where one fails or is not wanted; objectInfoLines
 * then leaves out what is undefined. Both take null options as everything switched on, and both
 * should get the same options, since a figure that was not read gives no line. The local Lines
 * class holds the rules for signs, colours and prices too small to show.
 */
#include "app/matrices/info/ObjectInfoLines.h"

#include <cmath>

#include "app/host/AppContext.h"
#include "app/host/Instruments.h"
#include "app/matrices/info/InfoTexts.h"
#include "app/matrices/keyfigures/FundReportContext.h"
#include "database/api/InstrumentCalls.h"
#include "database/prices/PriceCalls.h"
#include "database/texts/TextCalls.h"
#include "platform/Numbers.h"

namespace morvalen {
namespace {

// A price must lie above this: 0.01 itself is left out. The period change uses the same limit,
// which keeps its divisor away from zero.
constexpr float smallestShown = 0.01f;
constexpr int priceEarningsId = 22;

// Only the close is marked undefined, so test that field and not the others to see whether a
// record was read.
QXRec undefinedRecord() {
    QXRec record{};
    record.close = undefinedFloat;
    return record;
}

// Refuses infinities and NaN as well, so the result of a division by zero counts as undefined.
bool defined(float value) {
    return !isUndefined(value) && std::isfinite(value);
}

std::string attributeText(int value, int group) {
    // Zeroed first, so that the result is an empty string if the call writes nothing.
    char buffer[64] = {};
    JGetAttrStr(value, group, buffer, sizeof buffer);
    return buffer;
}

// Collects the lines in the order in which they are shown. take() moves them out, so it has to be
// the last call.
class Lines {
public:
    explicit Lines(bool colours) : colours_(colours) {}

    void add(std::string label, std::string value, ChangeField field = ChangeField::None) {
        lines_.push_back({std::move(label), std::move(value), field, false});
    }
    void addText(std::string text, bool title = false) { lines_.push_back({{}, std::move(text), {}, title}); }
    void addEmpty() { lines_.push_back({}); }

    // With colours, 2.5 per cent gives "+2.50 %" on a rising field and -2.5 gives "-2.50 %" on a
    // falling one; zero gets neither sign nor field. Without colours a blank goes in front and no
    // field is set. The sign is tested before rounding, so 0.001 reads "+0.00" and counts as
    // rising.
    void addChange(const TextId& label, float value, bool percent) {
        if (!defined(value))
            return;
        std::string text = formatText("%.2f", value) + (percent ? " %" : "");
        ChangeField field = ChangeField::None;
        if (!colours_)
            text.insert(0, " ");
        else if (value > 0)
            text.insert(0, "+"), field = ChangeField::Rising;
        else if (value < 0)
            field = ChangeField::Falling;
        add(morvalen::text(label), std::move(text), field);
    }

    void addPrice(const TextId& label, bool shown, float value) {
        if (shown && defined(value) && value > smallestShown)
            add(morvalen::text(label), formatText("%.2f", value));
    }

    std::vector<ObjectInfoLine> take() { return std::move(lines_); }

private:
    bool colours_;
    std::vector<ObjectInfoLine> lines_;
};

}  // namespace

float popupPriceEarnings(FundReportSource& reports, std::string_view code, const QXRec& last) {
    // Both are needed: the date's year chooses the report and the close is the price it is valued
    // at.
    if (!defined(last.close) || !last.date.isValid())
        return undefinedFloat;
    FundReportContext context(reports, defaultAccountType(appContext().ini()));
    ReportChoice choice{
        .year = last.date.getYear(), .reportType = annualReport, .typeMask = interimReport | forecastReport};
    // The report has to be loaded into the context before a key value can be computed from it.
    if (!context.loadFundReport(code, choice, last.close, last.close))
        return undefinedFloat;
    return context.computeKeyValue(priceEarningsId);
}

ObjectInfoFigures readObjectInfo(std::string_view code, const ObjectInfoOptions* options,
                                 FundReportSource& reports) {
    const int session = appContext().session();
    const std::string item(code);
    ObjectInfoFigures figures;
    figures.name = getObjectNameOrCode(code);
    // Set first, so that a record whose call is skipped below reads as undefined.
    figures.period = figures.last = figures.difference = undefinedRecord();

    const bool fromToday = !options || options->untilToday;
    const Time reference = fromToday ? Time::today() : options->endDate;
    // With a reference date of 14 May 2024 the period starts on 31 December 2023. The year is that
    // of the reference date, so an end date in an earlier year moves the start with it.
    const Time periodStart = !options || options->fromStartOfYear
                                 ? Time::date(reference.getYear() - 1, 12, 31)
                                 : options->startDate;
    if (!options || options->showPeriod) {
        // The record carries the wanted date into the call and the prices out of it. It is reset
        // on failure, so that nothing of the request remains.
        figures.period.date = periodStart;
        if (!KessaDBGetRec(session, item.c_str(), &figures.period, nullptr))
            figures.period = undefinedRecord();
    }
    if (!KessaDBGetLastDiff(session, item.c_str(), &figures.difference, &figures.last)) {
        figures.last = figures.difference = undefinedRecord();
    }
    // Up to today, the latest record serves as the current one; only a chosen end date needs a
    // call of its own.
    figures.current = figures.last;
    if (!fromToday) {
        figures.current = undefinedRecord();
        figures.current.date = reference;
        if (!KessaDBGetRec(session, item.c_str(), &figures.current, nullptr))
            figures.current = undefinedRecord();
    }
    if (!options || options->attribute)
        figures.attributesRead = KessaDBGetObjData(session, item.c_str(), &figures.type, &figures.country,
                                                   &figures.sector, &figures.market) != 0;
    // Valued at the latest record even when an end date is chosen, so the ratio does not follow
    // the reference date.
    if (!options || options->pe)
        figures.priceEarnings = popupPriceEarnings(reports, code, figures.last);
    return figures;
}

std::vector<ObjectInfoLine> objectInfoLines(const ObjectInfoFigures& figures,
                                            const ObjectInfoOptions* options) {
    const auto shown = [options](bool ObjectInfoOptions::*field) { return !options || options->*field; };
    Lines lines(shown(&ObjectInfoOptions::colour));
    lines.addText(figures.name, true);
    lines.addEmpty();

    const float periodClose = figures.period.close;
    const float currentClose = figures.current.close;
    // A period close of 80 and a current close of 100 give (100 / 80 - 1) * 100, shown as a change
    // of 25 per cent.
    if (shown(&ObjectInfoOptions::showPeriod) && defined(periodClose) && defined(currentClose) &&
        periodClose > smallestShown && currentClose > smallestShown)
        lines.addChange(Text::PeriodChange, (currentClose / periodClose - 1) * 100, true);
    const float last = figures.last.close;
    const float change = figures.difference.close;
    // last - change is the close before: 102 with a change of 2 gives 102 / 100, thus 2 per cent.
    // If both are equal the divisor is zero, and addChange drops the result.
    if (shown(&ObjectInfoOptions::latestPercent) && defined(last) && defined(change))
        lines.addChange(Text::LatestChange, (last / (last - change) - 1) * 100, true);
    if (shown(&ObjectInfoOptions::latestValue) && defined(change))
        lines.addChange(Text::LatestChange, change, false);
    lines.addEmpty();

    const bool anyPrice = shown(&ObjectInfoOptions::last) || shown(&ObjectInfoOptions::first) ||
                          shown(&ObjectInfoOptions::high) || shown(&ObjectInfoOptions::low) ||
                          shown(&ObjectInfoOptions::volume);
    if (anyPrice && defined(last) && figures.last.date.isValid()) {
        lines.add(text(Text::Price), "(" + figures.last.date.formatDate() + ")");
        lines.addPrice(Text::LastPrice, shown(&ObjectInfoOptions::last), figures.last.close);
        lines.addPrice(Text::FirstPrice, shown(&ObjectInfoOptions::first), figures.last.open);
        lines.addPrice(Text::HighPrice, shown(&ObjectInfoOptions::high), figures.last.high);
        lines.addPrice(Text::LowPrice, shown(&ObjectInfoOptions::low), figures.last.low);
        lines.addPrice(Text::Volume, shown(&ObjectInfoOptions::volume), figures.last.volume);
        lines.addEmpty();
    }

    const float ratio = figures.priceEarnings;
    if (shown(&ObjectInfoOptions::pe) && !isUndefined(ratio)) {
        // Markers are recognised by their exact bits, not by size: an ordinary ratio of 150 is
        // printed as a number. An infinite ratio or another marker adds no line here, though the
        // empty line still follows.
        if (std::bit_cast<std::uint32_t>(ratio) == keymark::belowBits)
            lines.add(text(Text::PriceEarnings), "< 0,01");
        else if (std::bit_cast<std::uint32_t>(ratio) == keymark::aboveBits)
            lines.add(text(Text::PriceEarnings), "> 99");
        else if (defined(ratio) && !keymark::isMarker(ratio))
            lines.add(text(Text::PriceEarnings), formatText("%.2f", ratio));
        lines.addEmpty();
    }

    if (shown(&ObjectInfoOptions::attribute) && figures.attributesRead) {
        const std::pair<const TextId*, std::string> attributes[] = {
            {&Text::ItemType, attributeText(figures.type, QXGroupItemType)},
            {&Text::Sector, attributeText(figures.sector, QXGroupSector)},
            {&Text::Country, attributeText(figures.country, QXGroupCountry)},
            {&Text::Market, attributeText(figures.market, QXGroupMarket)},
        };
        for (const auto& [label, value] : attributes) {
            // The label's text is a format that takes the value, so an attribute without text is
            // skipped rather than shown as a bare label.
            if (!value.empty())
                lines.addText(formatText(text(*label), value));
        }
    }
    return lines.take();
}

}  // namespace morvalen

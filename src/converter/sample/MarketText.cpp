/*
 * Turns a simulated market into one long text of CRLF-ended records. A single MarketWriter appends
 * section after section to its own buffer: instruments, daily prices, sets, accounts and reports,
 * notes and news, and finally options. Prices come straight from the market, while report figures,
 * option strikes and option values are derived from its closes, so they agree with the charts. The
 * simulation knows of no split, so the writer creates one by rescaling the older bars of one
 * company. Dates are mostly counted back from the last trading day, which needs a market with more
 * than 750 days of trading.
 */
#include "converter/sample/MarketText.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "converter/sample/Companies.h"
#include "platform/Numbers.h"

namespace morvalen::sample {
namespace {

constexpr std::string_view indexCode = "100136";
enum ItemType { Share = 1, Index = 2, Option = 8 };
enum MarketPlace { LargeCompanies = 1, MediumCompanies = 2, Derivatives = 5 };
constexpr int sweden = 1;
constexpr int otherSector = 27;

/// The first company split its share four for one about three years before the last day.
constexpr std::size_t splitCompany = 0;
// Bars up to the split are written with prices times four and volumes divided by four. Reports and
// options use the simulated prices as they are, which is the scale after the split.
constexpr int sharesPerOldShare = 4;
constexpr std::size_t daysAfterSplit = 750;

// Positions in `companies`. Strikes lie 10 below and above the rounded price, so a share chosen
// here needs a price well above 20 to keep them all above zero.
constexpr std::size_t companiesWithOptions[] = {0, 8};
// The loop in writeReports includes both ends, so a company gets nine reports: eight annual ones
// and a forecast.
constexpr int reportYears = 8;
constexpr int swedishAccounts = 22;
constexpr int industrialAccounts = 1;
constexpr int annualReport = -1;
constexpr int forecast = -20;

/// The values of a report that are a share of its turnover.
struct Account {
    int number;
    std::string_view shortName;
    std::string_view name;
    // A factor on the year's turnover: 0.55 with a turnover of 70000 gives 38500.
    double share;
    // Multiplied by the year's profit factor too, so that all the result figures rise and fall
    // together.
    bool followsProfit = false;
};

constexpr Account accounts[] = {
    {11, "VINST", "Redovisat resultat", 0.080, true},
    {16, "ANST", "Anställda"_1252, 0.35},
    {25, "LSKULD", "Långfristiga skulder"_1252, 0.25},
    {31, "BALANS", "Balansomslutning", 1.10},
    {41, "EK", "Eget kapital", 0.55},
    {55, "KSKULD", "Kortfristiga skulder", 0.30},
    {56, "NETTO", "Resultat efter skatt", 0.080, true},
    {57, "RORRES", "Rörelseresultat"_1252, 0.115, true},
    {59, "OMSTILL", "Omsättningstillgångar"_1252, 0.45},
    {60, "ANLTILL", "Anläggningstillgångar"_1252, 0.65},
    {81, "OMS", "Omsättning"_1252, 1},
    {84, "RESFAVSK", "Resultat före avskrivningar"_1252, 0.160, true},
    {88, "RANTA", "Räntekostnader"_1252, 0.010},
    {92, "FINKOST", "Övriga finansiella kostnader"_1252, 0.002},
    {93, "RESEFIN", "Resultat efter finansnetto", 0.103, true},
    {95, "KASSAFL", "Kassaflöde"_1252, 0.110, true},
    {106, "LAGER", "Varulager", 0.14},
    {136, "KUNDF", "Kundfordringar", 0.17},
    {149, "EJRANTA", "Icke räntebärande skulder"_1252, 0.24},
    {159, "RESEAVSK", "Resultat efter avskrivningar", 0.115, true},
};
// This and the dividend stay out of `accounts` because they are no share of the turnover.
// writeReports puts their values in the first line of the report.
constexpr Account shareCount{39, "AKTIER", "Antal aktier", 0};
constexpr Account dividend{42, "UTD", "Utdelning per aktie", 0};

/// Near enough to what a market maker would ask.
double optionValue(bool isCall, double price, double strike, double years, double volatility) {
    // The cumulative normal distribution, expressed through erfc.
    const auto normal = [](double x) { return std::erfc(-x / std::numbers::sqrt2) / 2; };
    // Has to be above zero, since the next line divides by it; the expiry must therefore lie after
    // the day of valuation.
    const double spread = volatility * std::sqrt(years);
    const double distance = std::log(price / strike) / spread;
    // The Black-Scholes formula without interest. With price and strike 180, volatility 0.25 and a
    // quarter of a year, spread is 0.125, distance 0 and the call about 8.97.
    const double call = price * normal(distance + spread / 2) - strike * normal(distance - spread / 2);
    // Without interest a put is worth the call minus the price plus the strike. The floor keeps
    // options far from the money from being quoted at zero.
    return std::max(isCall ? call : call - price + strike, 0.05);
}

Time thirdFriday(Time inMonth) {
    constexpr int friday = 4;
    // The third Friday falls on the 15th to the 21st, so the search starts at the 15th. If that is
    // a Wednesday (2), the next line adds 2 days; if a Saturday (5), it adds 6 and reaches the
    // 21st.
    inMonth.setDay(15);
    return inMonth.add(TimeUnit::Days, (friday - inMonth.weekday() + 7) % 7);
}

// Collects the text for one market. It keeps a reference, so the market has to outlive it, and it
// is good for one call of write, which moves the buffer out.
class MarketWriter {
public:
    explicit MarketWriter(const Market& market) : market_(market) {}

    std::string write() {
        writeInstruments();
        writePrices();
        writeSets();
        writeAccountNames();
        // Reports draw from random_ in the order of the companies, so a changed order gives other
        // figures. No other section draws from it.
        for (std::size_t company = 0; company < std::size(companies); ++company)
            writeReports(company);
        writeNotes();
        writeNews();
        for (const std::size_t company : companiesWithOptions)
            writeOptions(company);
        return std::move(text_);
    }

private:
    template <class... Arguments>
    void line(std::string_view format, const Arguments&... arguments) {
        text_ += formatText(format, arguments...) + "\r\n";
    }

    [[nodiscard]] Time lastDay() const { return market_.days.back(); }
    // Counts days of trading, not calendar days; 0 is the last day. The count must be below the
    // number of days.
    [[nodiscard]] Time daysAgo(std::size_t count) const { return market_.days.rbegin()[count]; }
    [[nodiscard]] double closeOn(std::size_t company, Time date) const {
        // Finds the first trading day after the date, so the one before it is the last on or
        // before the date. A holiday thus gives the previous close, and a date in the future the
        // latest one. A date before the first trading day has no answer and must not be asked for.
        const auto day = std::ranges::upper_bound(market_.days, date) - market_.days.begin();
        return market_.shares[company][day - 1].close;
    }

    void writeInstruments() {
        // These settings hold for the instruments that follow until another line replaces them,
        // which is why the country is written once and writeOptions sets its own market place,
        // type and sector.
        line("%%C%d\r\n%%M%d\r\n%%I%d\r\n%%S%d", sweden, LargeCompanies, Index, otherSector);
        line("+%s,%s", indexCode, toCodePage850("Sagobörsens index"_1252));
        line("%%I%d", Share);
        for (const Company& company : companies) {
            line("%%M%d\r\n%%S%d", company.turnover >= 100 ? LargeCompanies : MediumCompanies,
                 company.sector);
            line("+%s,%s", company.code, toCodePage850(company.name));
        }
    }

    // Prices are multiplied by the scale and the volume divided by it, so the value traded stays
    // the same: with 4, a close of 50 and 2000000 shares become 200.00 and 500000. The fields go
    // out as high, low, close, volume and open, unlike their order in Bar.
    void writeBar(std::string_view code, const Bar& bar, double scale = 1) {
        const auto price = [&](double value) { return formatFixed(value * scale, 2); };
        line("%s,%s,%s,%s,%d,*,%s", code, price(bar.high), price(bar.low), price(bar.close),
             std::lround(bar.volume / scale), price(bar.open));
    }

    /// Marks the day for every instrument, so that charts leave it out rather than show a gap.
    void writeClosedDay(Time day) {
        line("#%d", day.toYyyymmdd());
        line("&C,%s", indexCode);
        for (const Company& company : companies)
            line("&C,%s", company.code);
    }

    void writePrices() {
        const Time splitDay = daysAgo(daysAfterSplit);
        // Both lists are in date order, so one pass merges them. This iterator only moves forward,
        // and closed days are written just before the next trading day. A closed day after the
        // last trading day would be left out, but addCalendar keeps none.
        auto closed = market_.closedDays.begin();
        for (std::size_t day = 0; day < market_.days.size(); ++day) {
            for (; closed != market_.closedDays.end() && *closed < market_.days[day]; ++closed)
                writeClosedDay(*closed);
            line("#%d", market_.days[day].toYyyymmdd());
            writeBar(indexCode, market_.index[day]);
            for (std::size_t company = 0; company < std::size(companies); ++company) {
                // The split day itself still has the old scale; the first new price comes on the
                // trading day after it.
                const bool oldShare = company == splitCompany && market_.days[day] <= splitDay;
                writeBar(companies[company].code, market_.shares[company][day],
                         oldShare ? sharesPerOldShare : 1);
            }
        }
        // Gives the price factor 0.25 and the four new shares for an old one, dated to the last
        // day on the old scale.
        line("&S%s,%d,%g,0,%d,1", companies[splitCompany].code, splitDay.toYyyymmdd(),
             1.0 / sharesPerOldShare, sharesPerOldShare);
    }

    void writeSets() {
        // The set of everything starts with the index, so it holds one code more than there are
        // companies.
        std::map<std::string_view, std::vector<std::string_view>> sets{{"Alla", {indexCode}}};
        for (const Company& company : companies) {
            sets["Alla"].push_back(company.code);
            sets[company.set].push_back(company.code);
        }
        for (const auto& [name, codes] : sets) {
            // The count comes before the codes and has to match the number of lines that follow.
            line("%%Z1%s,%d", name, codes.size());
            for (const std::string_view code : codes)
                line("%s", code);
        }
    }

    void writeAccountNames() {
        const auto name = [&](const Account& account) {
            line("%%KL,%d,%d,%d,%s,%s,%d", swedishAccounts, industrialAccounts, account.number,
                 account.shortName, account.name, account.number);
        };
        std::ranges::for_each(accounts, name);
        name(shareCount);
        name(dividend);
    }

    /// Amounts are in millions, and follow the price so that the key figures stay believable.
    void writeReports(std::size_t index) {
        const Company& company = companies[index];
        // Whole millions of shares, worth about 250 days of turnover: 420 million a day at a price
        // of 180 gives 583 million shares.
        const double shares = std::round(company.turnover * 250 / company.price) * 1e6;
        // Drawn once for a company, so that its turnover follows its share price from year to
        // year.
        const double priceToSales = random_.uniform(0.9, 1.8);
        line("%%B1%s,%d,,%d", company.code, industrialAccounts, swedishAccounts);
        // A year becomes the forecast year about two months into it. On 10 February 2024 this is
        // still 2023, on 1 March it is 2024. The report before the forecast, dated 15 February, is
        // thus already published on the last day.
        const int lastYear = lastDay().subtract(TimeUnit::Months, 2).getYear();
        for (int year = lastYear - reportYears; year <= lastYear; ++year) {
            const double price =
                (closeOn(index, Time::date(year, 1, 1)) + closeOn(index, Time::date(year, 12, 31))) / 2;
            // In millions: a price of 180, 583 million shares and a ratio of 1.5 give 69960.
            const double turnover = price * shares / 1e6 / priceToSales;
            // One factor for the whole year, shared by the results and the dividend.
            const double profit = random_.uniform(0.75, 1.25);
            const Time published = year == lastYear ? lastDay() : Time::date(year + 1, 2, 15);
            line("%%F%s,%d,%d,%d,%d1231,1,%d,%d,%.0f,%d,%.2f\\", company.code, industrialAccounts, year,
                 year == lastYear ? forecast : annualReport, year, published.toYyyymmdd(), shareCount.number,
                 shares, dividend.number, 0.03 * price * profit);
            std::string values;
            // Number and value in pairs, each followed by a comma, on the line after the report's
            // backslash.
            for (const Account& account : accounts)
                values +=
                    formatText("%d,%.0f,", account.number,
                               std::ceil(turnover * account.share * (account.followsProfit ? profit : 1)));
            line("%s", values);
        }
    }

    // An item takes two lines: a heading that ends with a backslash, then the text. Titles,
    // authors and texts are passed in Windows-1252 and converted here, so callers must not convert
    // them first.
    void writeItem(std::size_t company, Time day, std::string_view title, int service,
                   std::string_view author, std::string_view text) {
        line("%%KI1%s,%d,%s,%d,%s,09:00\\", companies[company].code, day.toYyyymmdd(), toCodePage850(title),
             service, toCodePage850(author));
        line("%s", toCodePage850(text));
    }

    void writeNote(std::size_t company, Time day, std::string_view title, std::string_view text) {
        constexpr int noteTag = 30;
        writeItem(company, day, title, noteTag, "Morvalen", text);
    }

    /// The press releases of the sample's service 2, and every company's owners.
    void writeNews() {
        constexpr int pressReleases = 2;
        constexpr int ownership = 16;
        const Time ownershipDate = Time::date(1981, 1, 1);
        const std::string_view author = "Pressavdelningen";
        for (std::size_t company = 0; company < std::size(companies); company += 3) {
            // Adding the position spreads the releases over different days: company 0 gets 60 days
            // back, company 3 gets 63.
            writeItem(company, daysAgo(60 + company), "Kvartalsrapport", pressReleases, author,
                      "Försäljningen ökade under kvartalet. Läs mer på www.exempel.se"_1252);
            writeItem(company, daysAgo(20 + company), "Ny VD utsedd", pressReleases, author,
                      "Styrelsen har utsett en ny verkställande direktör."_1252);
            writeItem(company, daysAgo(5 + company / 3), "Inbjudan till stämma"_1252, pressReleases, author,
                      "Aktieägarna kallas till årsstämma i Bergatrollens sal."_1252);
        }
        for (std::size_t company = 0; company < std::size(companies); ++company) {
            // The family gets 20 to 38 percent and the fund 5 to 9, so there is something left for
            // the other owners.
            writeItem(company, ownershipDate, "OWNERSHIP", ownership, "Morvalen",
                      formatText("Grundarfamiljen %d %%, Trollfonden %d %%, övriga ägare resten."_1252,
                                 20 + static_cast<int>(company % 7) * 3, 5 + static_cast<int>(company % 5)));
        }
    }

    void writeNotes() {
        writeNote(splitCompany, daysAgo(daysAfterSplit), "Split 4:1",
                  "Varje aktie delas i fyra. Äldre kurser räknas om när de visas."_1252);
        writeNote(splitCompany, daysAgo(40), "Ny order", "Bergakungen beställer tusen nya städ."_1252);
        // The texts of this note and the next suit the companies at 8 and 12, the bank and the
        // property company.
        writeNote(8, daysAgo(90), "Rapport", "Skatten växte även detta kvartal, och draken sover gott."_1252);
        writeNote(12, daysAgo(15), "Byggstart", "Första spadtaget togs på tvåtusen meters höjd."_1252);
        for (const Company& company : companies) {
            line("%%Y%s,,,%s\\", company.code, toCodePage850(company.name));
            line("%s", toCodePage850("Ett påhittat bolag. Alla kurser och siffror är slumpade."_1252));
        }
    }

    void writeOptions(std::size_t index) {
        constexpr int strikeStep = 10;
        // The last close rounded to the nearest ten: 183.40 gives 180, and so the strikes 170, 180
        // and 190.
        const int middle = strikeStep * static_cast<int>(std::lround(closeOn(index, lastDay()) / strikeStep));
        line("%%M%d\r\n%%I%d\r\n%%S%d", Derivatives, Option, companies[index].sector);
        for (const int months : {2, 5}) {
            const Time expiry = thirdFriday(lastDay().add(TimeUnit::Months, months));
            for (const int strike : {middle - strikeStep, middle, middle + strikeStep}) {
                writeOption(index, true, expiry, strike);
                writeOption(index, false, expiry, strike);
            }
        }
    }

    /// The code ends with the year's last digit, a letter for the month (from M for a put), and the strike.
    void writeOption(std::size_t index, bool isCall, Time expiry, int strike) {
        const Company& company = companies[index];
        // A strike of 180 expiring in May 2025 gives 5E180 for the call and 5Q180 for the put.
        const std::string series =
            formatText("%d%c%d", expiry.getYear() % 10, (isCall ? 'A' : 'M') + expiry.getMonth() - 1, strike);
        const std::string code = std::string(company.code) + series;
        const double value = optionValue(isCall, closeOn(index, lastDay()), strike,
                                         lastDay().daysBetween(expiry) / 365.0, 1.25 * company.volatility);
        // Named after the share, so that a search by name finds the share first.
        line("%%O%s %s,%s,%s,%d,%d,%d", company.name, series, code, company.code, expiry.toYyyymmdd(), strike,
             isCall ? 1 : 2);
        // Two prices 3 percent below and above the value, then the value itself: 8.97 gives 8.70,
        // 9.24 and 8.97.
        line("%%KQ%s,%.2f,%.2f,%.2f", code, 0.97 * value, 1.03 * value, value);
    }

    const Market& market_;
    // Apart from the simulation's generator and with a fixed seed, so that changes to the reports
    // leave prices alone.
    Random random_{1};
    std::string text_;
};

}  // namespace

std::string marketText(const Market& market) {
    return MarketWriter(market).write();
}

}  // namespace morvalen::sample

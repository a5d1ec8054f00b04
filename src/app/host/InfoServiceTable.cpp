/*
 * Joins two sources into one table: the lines of ILIST.QXI give the services' names and
 * properties, and the "Browser" entry of the settings file tells which are shown. Loading reads
 * the names first, because the shown flags are matched by position to the services that have a
 * name. `composeBrowserSetting` writes its fields in that same order, so the reader and the writer
 * must change together. The single-property queries go through `describe`, which answers for the
 * notes, the company descriptions and numbers out of range without the file's lines.
 */
#include "app/host/InfoServiceTable.h"

#include <vector>

#include "app/host/AppContext.h"
#include "app/host/HostTexts.h"
#include "database/Qxdll.h"
#include "platform/File.h"
#include "platform/Numbers.h"
#include "platform/Path.h"
#include "platform/Strings.h"

namespace morvalen {
namespace {

// Positions in a service line. `News\x\5\12\1\0\1\NW` gives service 5 the number 12, makes it
// browsable but not editable, with its own titles and the short name NW.
enum Field : std::size_t { Name, Unused, ServiceNumber, Number, Browsable, Editable, OwnTitles, ShortName };

constexpr std::string_view allShown = "3,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1";
constexpr std::size_t firstListedService = 2;
constexpr int allObjects = 3;
constexpr std::size_t longestLine = 255;
constexpr std::size_t longestCode = 11;

/// A run of separators counts as one.
std::vector<std::string_view> fieldsOf(std::string_view line, char separator) {
    std::vector<std::string_view> fields = split(line, separator);
    // Later fields move forward, so an empty field cannot be used to skip a position.
    std::erase(fields, "");
    return fields;
}

}  // namespace

InfoServiceTable::InfoServiceTable(const AppContext& context)
    : context_(context), path_(path::join(context.folders().qxdata, "ILIST.QXI")) {
    load();
}

void InfoServiceTable::load() {
    // A file that cannot be read counts as empty: the services keep what they had, and the shown
    // flags are still read. The text stays in a local because the lines are views into it.
    const std::string contents = files::read(path_).value_or("");
    for (const std::string_view line : splitLines(contents))
        readServiceLine(line.substr(0, longestLine));
    readShownFlags();
}

void InfoServiceTable::readServiceLine(std::string_view line) {
    const std::vector<std::string_view> fields = fieldsOf(line, '\\');
    // The size is tested first, since `fields[Name]` needs an element. A line must reach at least
    // to its service number.
    if (fields.size() <= ServiceNumber || fields[Name].starts_with(';'))
        return;
    const int number = leadingInt(fields[ServiceNumber]);
    if (number < 0 || number >= serviceCount)
        return;

    Service& service = services_[static_cast<std::size_t>(number)];
    // A field the line lacks gives back the present value, so a second line for the same service
    // replaces only what it contains.
    const auto numberOr = [&](Field field, int kept) {
        return field < fields.size() ? leadingInt(fields[field]) : kept;
    };
    service.name = fields[Name];
    service.number = numberOr(Number, service.number);
    service.browsable = numberOr(Browsable, service.browsable) != 0;
    service.editable = numberOr(Editable, service.editable) != 0;
    service.ownTitles = numberOr(OwnTitles, service.ownTitles) != 0;
    if (ShortName < fields.size())
        service.shortName = fields[ShortName];
}

std::string InfoServiceTable::browserSetting() const {
    return context_.ini().getString(lastStatusSection, "Browser", allShown);
}

void InfoServiceTable::readShownFlags() {
    // With "3,1,0,1" and services 5 and 9 named, the descriptions are shown, the notes hidden and
    // 5 shown; 9 keeps its flag, as no field is left for it.
    std::vector<bool*> flags{&descriptionsShown_, &notesShown_};
    for (std::size_t number = firstListedService; number < services_.size(); ++number) {
        if (!services_[number].name.empty())
            flags.push_back(&services_[number].shown);
    }
    // The first field is the browser's own.
    const std::string setting = browserSetting();
    // The fields are views into `setting`, which therefore has to be a named local. Any field
    // other than "0" means shown.
    const std::vector<std::string_view> fields = fieldsOf(setting, ',');
    for (std::size_t i = 0; i < flags.size() && i + 1 < fields.size(); ++i)
        *flags[i] = fields[i + 1] != "0";
}

int InfoServiceTable::listKind() const {
    const std::string setting = browserSetting();
    const std::vector<std::string_view> fields = fieldsOf(setting, ',');
    return fields.empty() ? allObjects : leadingInt(fields.front());
}

std::vector<int> InfoServiceTable::browsableServices() const {
    std::vector<int> numbers;
    for (std::size_t number = firstListedService; number < services_.size(); ++number) {
        const int service = static_cast<int>(number);
        // The file may name these two as well; without this test they could then be listed here
        // besides being offered first.
        const bool builtIn = service == infoService::notes || service == infoService::companyDescriptions;
        if (!builtIn && !services_[number].name.empty() && isBrowsable(service))
            numbers.push_back(service);
    }
    return numbers;
}

std::string InfoServiceTable::composeBrowserSetting(int listKind, const std::map<int, bool>& shown) const {
    const auto flag = [&shown](int service, bool kept) {
        const auto chosen = shown.find(service);
        return (chosen == shown.end() ? kept : chosen->second) ? ",1" : ",0";
    };
    // With list kind 2, descriptions shown, a choice of false for the notes, and service 5 the
    // only one named and shown, the result is "2,1,0,1".
    std::string setting = std::to_string(listKind);
    setting += flag(infoService::companyDescriptions, descriptionsShown_);
    setting += flag(infoService::notes, notesShown_);
    for (std::size_t number = firstListedService; number < services_.size(); ++number) {
        if (!services_[number].name.empty())
            setting += flag(static_cast<int>(number), services_[number].shown);
    }
    return setting;
}

void InfoServiceTable::saveBrowserSetting(int listKind, const std::map<int, bool>& shown) const {
    // The flags held in this table do not change; they follow the new setting at the next `load`.
    context_.ini().setString(lastStatusSection, "Browser", composeBrowserSetting(listKind, shown));
}

// Returns a copy, so the adjustments for single services leave the table as the file filled it.
InfoServiceTable::Service InfoServiceTable::describe(int service) const {
    if (service < 0 || service >= serviceCount)
        return {.name = "New Service", .shortName = "X"};
    if (service == infoService::notes) {
        return {.name = text(Text::NotesService),
                .shortName = text(Text::NotesServiceShort),
                .number = 1,
                .browsable = true,
                .editable = true,
                .ownTitles = true,
                .shown = notesShown_};
    }
    if (service == infoService::companyDescriptions) {
        return {.name = text(Text::DescriptionsService),
                .shortName = text(Text::DescriptionsServiceShort),
                .browsable = true,
                .shown = descriptionsShown_};
    }
    Service listed = services_[static_cast<std::size_t>(service)];
    // For this service the file's number and own-titles field have no effect.
    if (service == infoService::ownership) {
        listed.number = 0;
        listed.ownTitles = false;
    }
    return listed;
}

std::string InfoServiceTable::lookupLink(std::string_view code, int linkKind) const {
    const IniFile file(path_);
    std::int16_t type = 0;
    std::int16_t country = 0;
    std::int16_t sector = 0;
    std::int16_t market = 0;
    // "Use" is tested first, so the database is not asked when links are switched off. An object
    // it cannot find has no link.
    if (file.getInt("Link", "Use") == 0 ||
        !KessaDBGetObjData(context_.session(), std::string(code).c_str(), &type, &country, &sector, &market))
        return {};
    // What the file calls an object's company number is kept in the place of its country.
    const std::string key = linkKind == infoService::companyLink  ? formatText("C%i", country)
                            : linkKind == infoService::sectorLink ? formatText("S%i", sector)
                                                                  : "STD";
    // A sector link for an object of sector 7 reads the key "S7"; a kind that is neither company
    // nor sector reads "STD".
    return file.getString("Link", key).substr(0, longestCode);
}

}  // namespace morvalen

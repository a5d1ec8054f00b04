// The information services that news and notes belong to (docs/formats/information-services.md).
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/core/Time.h"

namespace morvalen {

class AppContext;

/// The service numbers that have a fixed meaning.
namespace infoService {
inline constexpr int ownership = 16;
inline constexpr int sectorLink = 29;
inline constexpr int notes = 30;
inline constexpr int companyLink = 31;
inline constexpr int companyDescriptions = 32;
}  // namespace infoService

/// An information item, as far as a list or a chart shows it.
struct QuickInfo {
    Time date;
    int service = 0;
    std::string title;
};

class InfoServiceTable {
public:
    static constexpr int serviceCount = 40;

    /// Loads the table.
    explicit InfoServiceTable(const AppContext& context);

    /// Reads the service file and the user's choice again. What they leave out keeps its value.
    void load();
    [[nodiscard]] const std::string& path() const { return path_; }
    /// The list in the settings file that tells which services are shown.
    [[nodiscard]] std::string browserSetting() const;
    /// What the browser lists: 1 the current object, 2 the members of the object list, 3 all objects.
    [[nodiscard]] int listKind() const;
    /// The services from 2 up that the file names and lets the browser show, in the order of their numbers;
    /// the notes and the company descriptions, which are always offered first, are not among them.
    [[nodiscard]] std::vector<int> browsableServices() const;
    /// The setting by the rule that `load` reads it: the list kind, the company descriptions, the notes and
    /// a field for every service from 2 up that has a name. A service without a choice keeps its flag.
    [[nodiscard]] std::string composeBrowserSetting(int listKind, const std::map<int, bool>& shown) const;
    /// Writes it into the settings file.
    void saveBrowserSetting(int listKind, const std::map<int, bool>& shown) const;

    // These take any number.

    [[nodiscard]] std::string getName(int service) const { return describe(service).name; }
    [[nodiscard]] std::string getShortName(int service) const { return describe(service).shortName; }
    [[nodiscard]] int getNumber(int service) const { return describe(service).number; }
    [[nodiscard]] bool isBrowsable(int service) const { return describe(service).browsable; }
    [[nodiscard]] bool isEditable(int service) const { return describe(service).editable; }
    [[nodiscard]] bool hasOwnTitles(int service) const { return describe(service).ownTitles; }
    [[nodiscard]] bool isShown(int service) const { return describe(service).shown; }

    /// The code of the object whose items are shown together with those of `code`; empty when there is none.
    [[nodiscard]] std::string lookupLink(std::string_view code, int linkKind) const;

private:
    struct Service {
        std::string name;
        std::string shortName;
        int number = 0;
        bool browsable = false;
        bool editable = false;
        bool ownTitles = false;
        bool shown = false;
    };

    [[nodiscard]] Service describe(int service) const;
    void readServiceLine(std::string_view line);
    void readShownFlags();

    const AppContext& context_;
    std::string path_;
    std::array<Service, serviceCount> services_;
    bool notesShown_ = false;
    bool descriptionsShown_ = false;
};

}  // namespace morvalen

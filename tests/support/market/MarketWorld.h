// A test world with a session on its market database, which ZT text fills.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "database/Qxdll.h"
#include "support/World.h"

namespace morvalen {
class QXDatabase;
}

namespace morvalen::test {

/// The sample market: thirty companies and an index, with fifteen years of prices up to the world's own day.
namespace sample {
inline constexpr Time lastDay = Time::date(2024, 6, 14);
inline constexpr const char* indexCode = "100136";
/// Has a split, notes, options and, like all the companies, reports and a description.
inline constexpr const char* shareCode = "TROLL";
inline constexpr const char* shareName = "TROLLSMEDJAN";
inline constexpr const char* otherShareCode = "DRAKE";
/// The set of the index and all companies.
inline constexpr const char* setFile = "ALLA.qxs";

[[nodiscard]] std::string path();
}  // namespace sample

/// The instrument ALFA: three days with closes of 200, 206 and 104, a split that makes them 100, 103 and 104,
/// and the set DEMO.
extern const std::string_view alfaUpdate;

struct Series {
    std::vector<Time> dates;
    std::vector<float> high, low, open, close, volume, quantity2;
    std::vector<Time> events;
};

/// Writes a zip archive of named texts into that file, and answers its path; as `MarketWorld::writeZip`.
std::string writeZipFile(const std::string& file,
                         const std::vector<std::pair<std::string, std::string>>& entries,
                         bool utf8Names = false);

/// An LHA archive of named texts, stored without compression under headers of level 0, or of level 2 with
/// the folders apart from the names; the names are stored as they are given. A name ending in "/" is a
/// folder.
[[nodiscard]] std::string lhaArchive(const std::vector<std::pair<std::string, std::string>>& entries,
                                     int level = 0);

class MarketWorld : public World {
public:
    explicit MarketWorld(Defaults defaults = Defaults::Basic);
    ~MarketWorld() override;

    [[nodiscard]] int session() const { return session_; }
    [[nodiscard]] QXDatabase& database() const;

    /// These answer what `ZTConvEnd` does: 0 when all went well.
    int import(std::string_view ztText, bool noPrices = false);
    int importFile(const std::string& path, bool noPrices = false);
    int importSampleMarket() { return importFile(sample::path()); }
    /// Adds an instrument with these closes, on consecutive weekdays up to the sample market's last day.
    int importCloses(std::string_view code, const std::vector<float>& closes);

    /// The whole history.
    [[nodiscard]] Series load(const char* code, QXDayKind period = QXKindDay, bool raw = false) const;
    [[nodiscard]] std::string priceFile(std::string_view code) const;

    /// Writes a zip archive of named texts, and answers its path. The names are stored as they are given,
    /// marked as UTF-8 when `utf8Names` is set.
    std::string writeZip(std::string_view name,
                         const std::vector<std::pair<std::string, std::string>>& entries,
                         bool utf8Names = false) const;

private:
    int session_ = 0;
};

}  // namespace morvalen::test

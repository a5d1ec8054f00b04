// Imports one ZT update file into a session's database, in portions.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace morvalen {

class QXDatabase;
class TUnzip;

namespace db {
class ZTConv;
}

/// Call `start`, then `run` until it answers false, then `end`. The database and the archive must outlive it.
class IZTConv {
public:
    IZTConv(QXDatabase* database, bool noPrices, TUnzip& archive, std::size_t entryIndex);
    IZTConv(QXDatabase* database, bool noPrices, const std::string& path);
    IZTConv(const IZTConv&) = delete;
    IZTConv& operator=(const IZTConv&) = delete;
    virtual ~IZTConv();

    /// False when the source cannot be opened.
    [[nodiscard]] bool start();
    /// Applies about 8 KB of lines; true while more remain.
    bool run();
    /// Writes what is still in memory. False when the source could not be read to its end, or something
    /// could not be stored.
    [[nodiscard]] bool end();
    [[nodiscard]] float FractionDone() const;

private:
    std::unique_ptr<db::ZTConv> engine_;
};

}  // namespace morvalen

/*
 * Drives the import: start opens the source, run takes lines from it, classifies them and hands
 * them to records_, and end has the rest written and sums up what went wrong. Records that span
 * several lines fetch the further ones through this object's readLine. Once running_ is false, run
 * reads nothing more until the next start. IZTConv wraps the engine for callers that hold a
 * database pointer.
 */
#include "database/import/ZTConv.h"

#include "base/DirectoryPath.h"
#include "database/import/IZTConv.h"
#include "platform/File.h"

#include <mutex>
#include <set>

namespace morvalen::db {

namespace {

constexpr int linesPerStep = 6;
constexpr std::uint64_t bytesPerPortion = 8192;
/// Some editors begin a file with it. A date line behind it would be missed, and its prices stored as
/// today's.
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

/// Once in a process for each folder: a walk over all price files is not worth making for each file of an
/// update.
void removeLeftoverSaves(const std::string& priceFolder) {
    static std::mutex mutex;
    static std::set<std::string> swept;
    // The lock is held during the walk, so a second conversion for the folder waits until it is
    // finished.
    const std::lock_guard lock(mutex);
    if (swept.insert(priceFolder).second)
        files::removeLeftoverSaves(priceFolder);
}

}  // namespace

ZTConv::ZTConv(QXDatabase& session, bool noPrices, std::unique_ptr<ZTSource> source)
    : source_(std::move(source)), noPrices_(noPrices), records_(session, *this, lineCount_) {
    // Every conversion starts the updater's log afresh.
    const File log(directoryPath(DirectoryKind::Log) + "quofeed.log", File::Mode::Create);
    removeLeftoverSaves(session.getPDBAPath());
}

ZTConv::ZTConv(QXDatabase& session, bool noPrices, const std::string& path)
    : ZTConv(session, noPrices, std::make_unique<ZTConvDataHandle>(std::make_unique<FileHandle>(path))) {}

ZTConv::ZTConv(QXDatabase& session, bool noPrices, TUnzip& archive, std::size_t entryIndex)
    : ZTConv(session, noPrices,
             std::make_unique<ZTConvDataHandle>(std::make_unique<ZipHandle>(archive, entryIndex))) {}

// A conversion dropped without end still writes what is in memory; its result is lost.
ZTConv::~ZTConv() {
    end();
}

bool ZTConv::start() {
    active_ = true;
    lineCount_ = 0;
    running_ = source_->start();
    return running_;
}

bool ZTConv::run() {
    try {
        running_ = running_ && runPortion();
    } catch (const std::exception&) {
        running_ = false;
        // Remembered for end, since run answers false for an error just as for the end of the
        // source.
        interrupted_ = true;
    }
    // Commits after an error too, so that no transaction stays open between two portions.
    records_.commit();
    return running_;
}

bool ZTConv::runPortion() {
    const std::uint64_t begin = source_->position();
    do {
        for (int line = 0; line < linesPerStep; ++line) {
            if (!processLine())
                return false;
        }
    } while (source_->position() - begin < bytesPerPortion);
    return true;
}

ZTConv::Result ZTConv::end() {
    running_ = false;
    // finish stands first so that it runs even after an interruption. A write failure outranks a
    // read failure.
    if (!records_.finish() || interrupted_)
        return Result::WriteFailed;
    return source_->failed() ? Result::ReadFailed : Result::Done;
}

bool ZTConv::readLine(std::string& line, std::size_t maxLength) {
    if (!source_->readLine(line, maxLength))
        return false;
    // Texts go on to C callers and into file names, where a zero byte ends them.
    if (const std::size_t zero = line.find('\0'); zero != std::string::npos)
        line.resize(zero);
    return true;
}

bool ZTConv::processLine() {
    if (!readLine(line_, maxZTLineLength))
        return false;
    ++lineCount_;
    std::string_view text = line_;
    if (lineCount_ == 1 && text.starts_with(byteOrderMark))
        text.remove_prefix(byteOrderMark.size());
    // For a text of blanks only the search gives npos, and npos + 1 is 0, which leaves an empty
    // line.
    text = text.substr(0, text.find_last_not_of(' ') + 1);
    if (text.ends_with('\r'))
        text.remove_suffix(1);

    const ZTLine line = classify(text, noPrices_);
    // start sets active_, so the first switch line begins a skipped stretch and the next one ends
    // it.
    if (line.kind == RecordKind::Switch)
        active_ = !active_;
    else if (active_)
        records_.apply(line);
    return true;
}

}  // namespace morvalen::db

namespace morvalen {

IZTConv::IZTConv(QXDatabase* database, bool noPrices, TUnzip& archive, std::size_t entryIndex) {
    if (database != nullptr && database->isOpen())
        engine_ = std::make_unique<db::ZTConv>(*database, noPrices, archive, entryIndex);
}

IZTConv::IZTConv(QXDatabase* database, bool noPrices, const std::string& path) {
    if (database != nullptr && database->isOpen())
        engine_ = std::make_unique<db::ZTConv>(*database, noPrices, path);
}

// Defined here because destroying engine_ needs the complete ZTConv, which the header only
// declares.
IZTConv::~IZTConv() = default;

bool IZTConv::start() {
    return engine_ && engine_->start();
}

bool IZTConv::run() {
    return engine_ && engine_->run();
}

bool IZTConv::end() {
    return engine_ && engine_->end() == db::ZTConv::Result::Done;
}

float IZTConv::FractionDone() const {
    return engine_ ? engine_->fractionDone() : 0;
}

}  // namespace morvalen

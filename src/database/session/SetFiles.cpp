/*
 * Turns set names into short file names, writes single sets, and spreads the whole instrument list
 * over several files. A set whose name leaves no usable character gets the first free numbered
 * file instead. The full export runs in steps: the first call of createAllSets selects the
 * instruments and builds a writer, which allSets_ keeps between calls while each call writes one
 * instrument. Finishing or failing discards the writer, so the next call begins a new run, and
 * that deletes the files of the previous one.
 */
#include "database/session/SetFiles.h"

#include "database/session/QXDatabase.h"
#include "database/texts/LibraryTexts.h"
#include "platform/File.h"
#include "platform/Numbers.h"
#include "platform/Path.h"
#include "platform/TextCase.h"

#include <algorithm>

namespace morvalen {
namespace {

constexpr std::size_t maxFileName = 8;
/// Shortening leaves the first three characters alone.
constexpr std::size_t keptCharacters = 3;
constexpr int numberedSets = 999;
constexpr int instrumentsPerSet = 1000;

bool isOneOf(char character, std::string_view characters) {
    return characters.find(character) != std::string_view::npos;
}

void dropVowels(std::string& name) {
    // Only lower-case vowels count. The walk goes on to the end even once the name fits:
    // "Bankdeals" loses its e, has eight characters, and then loses the a as well, giving
    // "Bankdls".
    for (std::size_t at = keptCharacters; at < name.size();) {
        const bool vowel = isOneOf(name[at], "aeiouy");
        if (vowel)
            name.erase(at, 1);
        if (!vowel || name.size() > maxFileName)
            ++at;
    }
}

std::optional<std::string> freeNumberedSet(const std::string& folder) {
    // Tries upd000.qxs to upd998.qxs and takes the first that does not exist.
    for (int number = 0; number < numberedSets; ++number) {
        if (std::string file = path::join(folder, formatText("upd%03d.qxs", number)); !files::exists(file))
            return file;
    }
    db::showLibraryMessage(db::libraryText(Text::TooManySets), MessageIcon::Information);
    return std::nullopt;
}

/// Two letters from a to z that sort about where the name does.
std::string prefixOf(std::string_view name) {
    std::string prefix = toLower(name.substr(0, 2));
    // Chosen before resize pads a short name with zero characters, which isPlain refuses. "B&W"
    // gives "ba", because "b&" sorts before "z", and "Z1" gives "zz", because "z1" sorts after it.
    const char filler = collate(prefix, "z") <= 0 ? 'a' : 'z';
    const auto isPlain = [](char character) { return character >= 'a' && character <= 'z'; };
    prefix.resize(2);
    if (!isPlain(prefix[0]))
        return {filler, filler};
    return {prefix[0], isPlain(prefix[1]) ? prefix[1] : filler};
}

}  // namespace

std::string db::setFileName(std::string_view setName) {
    std::string name(setName);
    // Keeps printable ASCII without spaces and the listed punctuation. Bytes above 127 go whether
    // char is signed or not, being either below '!' or above '~'.
    std::erase_if(name, [](char c) { return c < '!' || c > '~' || isOneOf(c, ",./:;\\|"); });
    if (name.size() > maxFileName)
        dropVowels(name);
    // Cuts in turn after the third character and before the last, so both ends of the name
    // survive. "Mining Stocks" is "MinngStcks" without its space and vowels, then "MingStcks",
    // then "MingStcs".
    while (name.size() > maxFileName) {
        name.erase(keptCharacters, 1);
        if (name.size() > maxFileName)
            name.erase(name.size() - 2, 1);
    }
    return name;
}

db::AllSetsWriter::AllSetsWriter(std::string folder, std::unique_ptr<DB::DBTable> instruments)
    : folder_(std::move(folder)), instruments_(std::move(instruments)) {
    for (const std::string& name : files::list(folder_, "all-*.qxs"))
        files::remove(path::join(folder_, name));
}

bool db::AllSetsWriter::startFile(std::string_view firstName) {
    const std::string prefix = prefixOf(firstName);
    // Counts the files of each prefix, as more than a thousand instruments may share one:
    // all-ab.qxs is followed by all-ab2.qxs.
    const int number = ++filesByPrefix_[prefix];
    path_ = path::join(folder_, "all-" + prefix + (number > 1 ? std::to_string(number) : "") + ".qxs");
    return file_.open(path_, JTextFile::Mode::Write);
}

int db::AllSetsWriter::step(std::string& progress) {
    const int total = instruments_->rowCount();
    if (written_ == total)
        return finished;
    const DB::DBRow& instrument = instruments_->row(written_);
    // Also true at zero, which opens the first file. An empty table has returned above, before any
    // row is read.
    if (written_ % instrumentsPerSet == 0 && !startFile(instrument[0].text()))
        return failed;

    const std::string code = instrument[1].text().substr(0, maxCodeLength);
    progress = "Creating set (" + path_ + ") item: \"" + code + '"';
    ++written_;
    // Relies on written_ being raised already. With 2500 instruments the files are closed after
    // 1000, 2000 and 2500.
    const bool lastOfFile = written_ % instrumentsPerSet == 0 || written_ == total;
    if (!file_.writeLine('+' + code) || (lastOfFile && !file_.close()))
        return failed;
    // The product is taken in 64 bits, since it could overflow an int. The last instrument gives
    // 100, and 101 follows on the next call.
    return static_cast<int>(std::int64_t{100} * written_ / total);
}

std::optional<std::string> QXDatabase::addSet(std::string_view name,
                                              std::span<const std::string> entries) const {
    const std::string fileName = db::setFileName(name);
    // Only a nameless set looks for an unused file. Names that shorten alike lead to the same
    // path.
    const auto target =
        fileName.empty() ? freeNumberedSet(setFolder_) : path::join(setFolder_, fileName + ".qxs");
    JTextFile file;
    if (!target || !file.open(*target, JTextFile::Mode::Write))
        return std::nullopt;
    for (const std::string& entry : entries)
        file.writeLine(entry);
    return file.close() ? target : std::nullopt;
}

int QXDatabase::createAllSets(std::string& progress) {
    using namespace db::secur2;
    if (!allSets_) {
        // The column order is fixed by step, which reads the name from column 0 and the code from
        // column 1.
        auto instruments = instruments_.select({ItemName, Itemcode}, {}, inCodeMode() ? Itemcode : ItemName);
        if (!instruments)
            return db::AllSetsWriter::failed;
        allSets_ = std::make_unique<db::AllSetsWriter>(setFolder_, std::move(instruments));
    }
    const int result = allSets_->step(progress);
    if (result == db::AllSetsWriter::finished || result == db::AllSetsWriter::failed)
        allSets_.reset();
    return result;
}

}  // namespace morvalen

/*
 * Copies the feed library into the Bin folder and then grows the script that it reads. Ticks
 * become lines of text and go through appendToScript, behind those already there, so a test can
 * add more while the feed runs. The folders are looked up at each call, so the world must exist
 * first.
 */
#include "support/app/ScriptedFeed.h"

#include <cmath>
#include <stdexcept>

#include "base/DirectoryPath.h"
#include "platform/File.h"
#include "platform/Numbers.h"
#include "platform/Path.h"

namespace morvalen::test {
namespace {

void appendToScript(std::string_view lines) {
    File script(path::join(directoryPath(DirectoryKind::Data), "feed.txt"), File::Mode::Append);
    if (!script.write(lines))
        throw std::runtime_error("cannot write the feed's script");
}

std::string lineOf(std::string_view code, const Tick& tick) {
    std::string line = formatText("%s;%s", code, tick.time.toDateTime().format());
    // An undefined value leaves its place empty, so later columns keep theirs: price 101.5, volume
    // 200 and no buy or sell price end the line in ";101.5;200;;".
    for (const float value : {tick.price, tick.volume, tick.buy, tick.sell})
        line += ';' + (isDefined(value) ? formatShortest(value) : "");
    return line + '\n';
}

}  // namespace

void installScriptedFeed() {
    const std::string library = path::fromNative(MORVALEN_SCRIPTED_FEED);
    if (!files::copy(library, path::join(directoryPath(DirectoryKind::Bin), path::fileName(library))))
        throw std::runtime_error("cannot install the scripted feed");
    // Appending nothing still opens the script, so the file is there before the first tick.
    appendToScript("");
}

void addTick(std::string_view code, const Tick& tick) {
    appendToScript(lineOf(code, tick));
}

void addTicks(std::string_view code, Time first, int count) {
    std::string lines;
    for (int index = 0; index < count; ++index) {
        // Prices move in steps of 0.05 between 96 and 104.3. Index 1 gives round(3.48 + 1) / 20 =
        // 0.2, so a price of 100.2, with a volume of 150.
        const auto price = static_cast<float>(100 + std::round(80 * std::sin(index / 23.0) + index % 7) / 20);
        lines += lineOf(code, {first.toDateTime().add(TimeUnit::Minutes, index), price,
                               static_cast<float>(100 + index % 5 * 50), price - 0.05F, price + 0.05F});
    }
    appendToScript(lines);
}

}  // namespace morvalen::test

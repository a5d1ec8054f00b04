// makesample FILE [LAST-DAY]: writes the sample market, up to that day or today, as a ZT update file.
#include <iostream>

#include "converter/sample/MarketText.h"
#include "platform/File.h"
#include "platform/Path.h"

int main(int argc, char** argv) {
    using namespace morvalen;
    constexpr int years = 15;

    const Time lastDay = argc == 3 ? Time::parse(argv[2]).dateOnly() : Time::today();
    if (argc < 2 || argc > 3 || !lastDay.isValid()) {
        std::cerr << "usage: makesample FILE [YYYYMMDD]\n";
        return 2;
    }
    const std::string file = path::absolute(path::fromNative(argv[1]));
    if (!files::createFolders(path::folderOf(file)) ||
        !files::save(file, sample::marketText(sample::simulateMarket(lastDay, years)))) {
        std::cerr << "makesample: cannot write " << argv[1] << '\n';
        return 1;
    }
    return 0;
}

// The main application's context in a world of its own, with a recording frame:
//
//     test::App app;                       an empty database
//     test::App app({.sampleMarket = true, .feed = true});
#pragma once

#include <span>

#include "app/host/AppContext.h"
#include "database/prices/PriceTypes.h"
#include "support/app/RecordingFrame.h"
#include "support/app/ScriptedFeed.h"
#include "support/market/MarketWorld.h"

namespace morvalen::test {

struct AppSetup {
    Defaults defaults = Defaults::Basic;
    bool sampleMarket = false;
    bool feed = false;  ///< see ScriptedFeed.h
};

/// The world, with what must be in it before the application starts.
class AppWorld : public MarketWorld {
public:
    explicit AppWorld(const AppSetup& setup = {});
};

class App {
public:
    explicit App(const AppSetup& setup = {});

    void addInstrument(std::string_view code, std::string_view name);
    void addRecords(std::string_view code, std::span<const QXRec> records);
    /// One weekday for each close, the last of them `lastDay`. High and low lie 1 off, and the open is as
    /// near the close before as it can be. An unknown instrument is added, with its code for a name.
    void addCloses(std::string_view code, const std::vector<float>& closes, Time lastDay = Time::today());
    /// Writes a list into the sets folder, and answers its path.
    std::string addList(std::string_view fileName, const std::vector<std::string>& codes);

    AppWorld world;
    RecordingFrame frame;
    AppContext context;
};

}  // namespace morvalen::test

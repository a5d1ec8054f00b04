// The information browser fills in about the time that reading its records takes, at a cost per record that
// does not grow with the object list, and a step through an object's news costs the same however many it has.
#include "app/matrices/info/InfoBrowserModel.h"
#include "app/matrices/info/InfoRecords.h"
#include "database/api/InfoCalls.h"
#include "database/session/InfoDataTable.h"
#include "database/session/QXDatabase.h"
#include "database/sql/Transaction.h"
#include "platform/Numbers.h"
#include "support/Ratio.h"
#include "support/app/TestApp.h"

namespace morvalen {
namespace {

// Times filling the information browser and stepping between news items, over one database that
// all the bodies share. Filling is compared with a bare read of all records and between object
// lists of two lengths; stepping is compared between an object with many items and one with few.
// The browser takes its choice of objects from the stored LastStatus setting, so each fill body
// sets it before its loop.
constexpr int records = 20'000;
constexpr int objects = 2'000;

std::string codeOf(int object) {
    return formatText("OBJ%04d", object);
}

/// 20,000 items of 2,000 objects, a tenth of them notes, and one object with 1,000 items and one with 10.
class InfoWorld {
public:
    InfoWorld() {
        app.context.ini().setString("LastStatus", "Browser", "3,1,1,1,1,1,1");
        QXDatabase& database = app.context.database();
        // One transaction holds all the records, so that the database does not commit each of them
        // by itself.
        db::Transaction transaction(database.database());
        // The object number repeats every 2,000 records, so each object gets 10. As 2,000 is a
        // multiple of 10, the notes all fall on the objects whose number ends in 0.
        for (int i = 0; i < records; ++i) {
            const int service = i % 10 == 0 ? infoService::notes : 7;
            // Days stop at 28, so that the date is valid in every month.
            const Time date = Time::date(2000 + i % 20, 1 + i % 12, 1 + i % 28);
            database.saveInfoData({codeOf(i % objects), date, formatText("Nyhet %d", i), service, "", ""},
                                  std::string_view("text"));
        }
        // One item a day in number order, so the date alone settles an item's neighbours.
        for (const auto& [code, count] : {std::pair{"MANGA", 1000}, {"FAA", 10}})
            for (int i = 0; i < count; ++i)
                database.saveInfoData({code, Time::date(2001, 1, 1).add(TimeUnit::Days, i),
                                       formatText("Nyhet %d", i), 7, "", ""},
                                      std::string_view("text"));
        static_cast<void>(transaction.commit());
    }

    void useList(int members) {
        std::vector<std::string> codes;
        // Spreads the members evenly: 10 members take every 200th object, from OBJ0000 to OBJ1800.
        // More than 2,000 members would make the step 0 and repeat the first code.
        for (int i = 0; i < members; ++i)
            codes.push_back(codeOf(i * (objects / members)));
        app.frame.objectList().setItems(codes);
        app.context.ini().setString("LastStatus", "Browser", "2,1,1,1,1,1,1");
    }

    test::App app;
};

// Made at the first call, which comes before a timed loop, and kept for all later bodies.
InfoWorld& world() {
    static InfoWorld shared;
    return shared;
}

bench::Body fillBrowser(int listMembers) {
    return [=](benchmark::State& state) {
        // The world keeps the setting of the body that ran before, so the case without a list must
        // write its own back.
        if (listMembers > 0)
            world().useList(listMembers);
        else
            world().app.context.ini().setString("LastStatus", "Browser", "3,1,1,1,1,1,1");
        for (auto _ : state) {
            InfoBrowserMTM model(false);
            model.createMatrix(0, 3);
            benchmark::DoNotOptimize(model.rowCount());
        }
    };
}

void readAll(benchmark::State& state) {
    const int session = world().app.context.infoSession();
    for (auto _ : state) {
        // The table is opened, read to its end and released in each pass, as a fill must also read
        // from the start.
        const std::unique_ptr<InfoDataTable> table(infoGetAll(session));
        InfoDataRec record{};
        int count = 0;
        while (table->FillNext(record))
            ++count;
        benchmark::DoNotOptimize(count);
    }
}

/// Back and forth through the middle of the object's news.
bench::Body stepNews(const char* code, int count) {
    return [=](benchmark::State& state) {
        const int session = world().app.context.infoSession();
        // Must equal a stored item in date, service and title. For 1,000 items it is Nyhet 500,
        // dated 500 days after the first; for 10 it is Nyhet 5, so there is a neighbour on both
        // sides.
        const QuickInfo middle{Time::date(2001, 1, 1).add(TimeUnit::Days, count / 2), 7,
                               formatText("Nyhet %d", count / 2)};
        for (auto _ : state) {
            const auto next = neighbourInfoItem(session, code, middle, true);
            const auto previous = neighbourInfoItem(session, code, middle, false);
            benchmark::DoNotOptimize(next.has_value() && previous.has_value());
        }
    };
}

const bench::Ratio ratios[] = {
    {"fill a browser over 20,000 records, to reading them", 3.0, fillBrowser(0), readAll},
    {"fill over a list of 1,000 members, to one of 10", 1.5, fillBrowser(1000), fillBrowser(10)},
    {"a step among 1,000 news items, to one among 10", 1.5, stepNews("MANGA", 1000), stepNews("FAA", 10)},
};

}  // namespace
}  // namespace morvalen

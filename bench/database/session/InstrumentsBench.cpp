// The register of instruments must scale: ten times as many may cost at most fifteen times as much.
#include "database/Qxdll.h"
#include "database/api/SessionTable.h"
#include "database/sql/Transaction.h"
#include "platform/Numbers.h"
#include "support/Ratio.h"
#include "support/World.h"

namespace morvalen {
namespace {

class Market {
public:
    // The session is closed before `world_`, which is destroyed after this body has run.
    ~Market() { KessaDBLogoff(session_); }

    void add(int count) const {
        QXDatabase& database = *db::sessionOf(session_);
        // One transaction spans all the additions, so the figure includes a single commit rather
        // than one for each instrument.
        db::Transaction batch(database.database());
        for (int number = 0; number < count; ++number)
            database.addInstrument(codeOf(number), "COMPANY " + codeOf(number), {1, 2, 3, 4});
        benchmark::DoNotOptimize(batch.commit());
    }

    // The count is not needed, since the walk ends when the filter has no next item. The parameter
    // is there to give walk and lookUp the same signature, as reading() takes either through one
    // member pointer.
    void walk(int) const {
        char name[31];
        KessaDBReinit(session_, nullptr, nullptr, 0, nullptr);  // so that reading the order counts too
        KessaDBFilterStart(session_);
        for (int more = KessaDBFilterFirst(session_); more; more = KessaDBFilterNext(session_))
            KessaDBFilterGet(session_, name, sizeof name);
    }

    void lookUp(int count) const {
        char name[31];
        char code[QXCodeSize];
        for (int number = 0; number < count; ++number) {
            // The calls form a chain: the code gives the name, the name gives a code back, and
            // that code is searched for. Each lookup thus feeds the next.
            KessaDBGetObjName(session_, codeOf(number).c_str(), name, sizeof name);
            KessaDBGetObjCode(session_, name, code, sizeof code);
            KessaDBSearchItem(session_, code);
        }
    }

private:
    /// Distinct, and in no order.
    static std::string codeOf(int number) { return formatText("I%05d", number * 7919 % 100'003); }

    // Declared before `session_`, because members are initialised in this order and the logon must
    // find the world in place.
    test::World world_;
    int session_ = KessaDBLogon(nullptr, nullptr, 0, nullptr);
};

bench::Body adding(int count) {
    return [count](benchmark::State& state) {
        std::optional<Market> market;
        for (auto _ : state) {
            state.PauseTiming();
            // Replacing the market closes the previous one and logs on to a new, unfilled one
            // while the clock stands, so each iteration adds to a fresh register.
            market.emplace();
            state.ResumeTiming();
            market->add(count);
        }
    };
}

bench::Body reading(void (Market::*read)(int) const, int count) {
    return [=](benchmark::State& state) {
        const Market market;
        // Filled once, outside the timing. The reads are const and run on the same market in every
        // iteration.
        market.add(count);
        for (auto _ : state)
            (market.*read)(count);
    };
}

// Strictly linear growth would give 10, so 15 leaves some room, while quadratic growth would give
// 100.
const bench::Ratio add{"add 20,000 instruments, against 2,000", 15, adding(20'000), adding(2'000)};
const bench::Ratio walk{"walk 20,000 instruments, against 2,000", 15, reading(&Market::walk, 20'000),
                        reading(&Market::walk, 2'000)};
const bench::Ratio lookUp{"look up 20,000 instruments, against 2,000", 15, reading(&Market::lookUp, 20'000),
                          reading(&Market::lookUp, 2'000)};

}  // namespace
}  // namespace morvalen

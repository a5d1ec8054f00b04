// The list operations of scripts must grow with the length of the lists, not with its square.
#include "app/host/lists/ListOperations.h"
#include "database/session/QXDatabase.h"
#include "database/sql/Transaction.h"
#include "platform/Numbers.h"
#include "support/Ratio.h"
#include "support/app/TestApp.h"

namespace morvalen {
namespace {

/// Distinct codes in no order.
std::vector<std::string> makeCodes(int first, int count) {
    std::vector<std::string> codes;
    for (int number = first; number < first + count; ++number)
        codes.push_back(formatText("C%05d", number * 7919 % 100'000));
    return codes;
}

/// The operand shares half of the target's codes, and the database knows that half.
bench::Body operation(const char* arguments, int count) {
    return [=](benchmark::State& state) {
        test::App app;
        db::Transaction transaction(app.context.database().database());
        for (const std::string& code : makeCodes(count / 2, count / 2))
            app.addInstrument(code, "Name of " + code);
        if (!transaction.commit())
            return state.SkipWithError("cannot fill the database");
        app.addList("operand.qxs", makeCodes(count / 2, count));
        const std::string bytes = app.world.read(app.addList("target.qxs", makeCodes(0, count)));
        for (auto _ : state) {
            const std::string target = app.world.write(app.context.folders().sets + "target.qxs", bytes);
            benchmark::DoNotOptimize(runListOperation(app.context, target, arguments));
        }
    };
}

bench::Ratio tenTimesLonger(const char* arguments) {
    return {formatText("list operation %s, 20,000 items against 2,000", arguments), 15.0,
            operation(arguments, 20'000), operation(arguments, 2'000)};
}

const bench::Ratio ratios[] = {tenTimesLonger("&,operand"),    tenTimesLonger("+,operand"),
                               tenTimesLonger("-,operand"),    tenTimesLonger("DELETENONAME"),
                               tenTimesLonger("DELETENODATA"), tenTimesLonger("SORT")};

}  // namespace
}  // namespace morvalen

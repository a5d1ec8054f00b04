// The bridge, with a script in the place of the outside analysis program.

#include <cstdlib>
#include <filesystem>

#include "Calling.h"
#include "platform/File.h"
#include "support/World.h"

namespace morvalen::builtins::test {
namespace {

using morvalen::test::ScopedVariable;
using morvalen::test::World;

// Sets up a folder for the program, a profile that points to it and a temporary folder before each
// test. The script keeps a copy of what it was given as "request", hands back "answer" if there is
// one, and fails if a file "fail" exists, so tests steer it by files alone.
class Bridge : public testing::Test {
protected:
    Bridge() {
        // A shell would make several commands of these folders' names.
        const std::string script = world_.write("a b; c/gs.exe",
                                                "#!/bin/sh\n"
                                                "cp \"$1\" request\n"
                                                "[ -e answer ] && cp answer \"$2\"\n"
                                                "[ ! -e fail ]\n");
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        // The bridge finds the program's folder through this entry; a test removes the file to
        // make it unfindable.
        world_.write(profile_, "[Gainseek]\r\nDirectory=" + world_.path("a b; c") + "\r\n");
        files::createFolders(temporary_);
    }

    void openDailySession() {
        // 4 January is left out, so an answer can name a day that lies between two bars but is
        // none itself.
        const Axis days{Time::date(2024, 1, 2), Time::date(2024, 1, 3), Time::date(2024, 1, 5)};
        ASSERT_EQ(call("GSDump", {"ABB B", 2, "test", days}).out, Series{0});
        // A session without a hypothesis is refused by GSMatch, so each test that exchanges data
        // needs this column.
        append("HYP", {1, 0, -2.7});
    }

    static Status append(const char* name, Series series) { return call("GSAppend", {name, series}).status; }
    static Outcome fetch(const char* name) { return call("GSFetch", {name}, 0, 2); }

    Status exchange(std::string_view answer) {
        // Replaces the answer of the exchange before; the script copies it only when GSMatch runs.
        world_.write("answer", answer);
        return call("GSMatch", {}).status;
    }

    // Name and label differ from the session's in case only, and the blank line and spacing differ
    // from the request; all of this must still match.
    const std::string heading_ = "gainseek.output 1.0\r\n\r\n\"abb b\" 2 TEST\r\n";
    // The order of these members matters: the paths below need the world, and the variable needs
    // the finished temporary folder.
    World world_;
    std::string profile_ = directoryPath(DirectoryKind::Settings) + "win.ini";
    std::string temporary_ = world_.path("x $(y)");
    ScopedVariable temporaryVariable_{"TEMP", temporary_.c_str()};
};

TEST(BridgeDeathTest, NothingWorksBeforeASessionIsOpened) {
    // A session lasts as long as its process, and this style runs the statement in a fresh one.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Each refusal adds 1, so the exit code is 3 only if all three calls report the missing
    // session.
    const auto refusals = [] {
        return (call("GSAppend", {"BUY", Series{1}}).status == Status::NoSession) +
               (call("GSMatch", {}).status == Status::NoSession) +
               (call("GSFetch", {"BUY"}, 0, 0).status == Status::NoSession);
    };
    EXPECT_EXIT(std::_Exit(refusals()), testing::ExitedWithCode(3), "");
}

TEST_F(Bridge, HandsOverSeriesAndFetchesSignals) {
    openDailySession();
    append("LOW", {9, 9, 9});
    append("close", {1, 1, 1});
    // CL is short for CLOSE and replaces the column of ones just appended; the request below shows
    // 10.25. Prices of 0 and undefined ones are both sent as NAN.
    append("CL", {10.25, 0, U});
    append("BSELL", {1, -1, 0});
    // Adds a second hypothesis instead of replacing the first. In the request the first one's 0
    // has become NAN and its -2.7 has become -2.
    append("HYPOTHESIS", {5, 6, 7});
    // The rows are out of order, two dates match no bar, one value is NAN and the last row stops
    // before BUY. Unmatched rows are dropped, and NAN or missing values become 0, so SELL is 0, 2,
    // 3 and BUY 1, 0, 4.5.
    ASSERT_EQ(exchange(heading_ + "%INDICATORS( SELL OTHER BUY )\n"
                                  "2024-01-05 3 9 4.5\n"
                                  "2024-02-01 9 9 9\n"
                                  "2024-01-04 9 9 9\n"
                                  "2024-01-02 NAN 9 1\n"
                                  "2024-01-03 2\n"),
              Status::Ok);
    EXPECT_EQ(world_.read("request"),
              "Gainseek.Input\r\n\"ABB B\"\t2\ttest\r\n"
              "%PRICE(\tCLOSE\tLOW)\r\n2024-01-02\t10.25\t9\r\n2024-01-03\tNAN\t9\r\n2024-01-05\tNAN\t9\r\n"
              "%INDICATORS(\tBUYSELL)\r\n2024-01-02\t1\r\n2024-01-03\t-1\r\n2024-01-05\tNAN\r\n"
              "%HYPOTHESIS(\t2)\r\n2024-01-02\t1\t5\r\n2024-01-03\tNAN\t6\r\n2024-01-05\t-2\t7\r\n");
    EXPECT_EQ(fetch("sell").out, (Series{0, 2, 3}));
    EXPECT_EQ(fetch("BUY").out, (Series{1, 0, 4.5}));
    // SHORT is a known result that this answer did not contain, while CLOSE cannot be fetched at
    // all, so the two statuses differ.
    EXPECT_EQ(fetch("SHORT").status, Status::ResultNotDelivered);
    EXPECT_EQ(fetch("CLOSE").status, Status::UnknownColumn);
}

TEST_F(Bridge, IntradayRowsLandOnTheirOwnBars) {
    const auto at = [](int hour) { return Time::dateTime(2024, 1, 2, hour, 30); };
    call("GSDump", {"X", 1, "t", Axis{at(9), at(10), at(11)}});
    append("HYP", {1, 2, 3});
    // Both rows carry the same date, so only the TIME column can place them: 7 at the first bar, 8
    // at the third, and 0 at 10.30, which has no row.
    ASSERT_EQ(exchange("Gainseek.Output\nX 1 t\n%INDICATORS(\tBUY\tTIME)\n"
                       "2024-01-02\t7\t09.30.00\n2024-01-02\t8\t11.30.00\n"),
              Status::Ok);
    EXPECT_EQ(fetch("BUY").out, (Series{7, 0, 8}));
    EXPECT_NE(world_.read("request").find("(\t1\tTIME)\r\n2024-01-02\t1\t09.30.00\r\n"), std::string::npos);
}

TEST_F(Bridge, AFailedExchangeKeepsTheEarlierResults) {
    openDailySession();
    const std::string good = heading_ + "%INDICATORS(BUY)\n2024-01-03 1\n";
    ASSERT_EQ(exchange(good), Status::Ok);

    files::remove("answer");
    EXPECT_EQ(call("GSMatch", {}).status, Status::CannotOpenOutput) << "the old answer must not pass as new";
    EXPECT_EQ(exchange("\n\n"), Status::OutputEmpty);
    EXPECT_EQ(exchange(heading_), Status::OutputMismatch);
    EXPECT_EQ(exchange(heading_ + "%PRICE(BUY)\n"), Status::OutputMismatch);
    EXPECT_EQ(exchange("Gainseek.Output\nOTHER 2 test\n%INDICATORS(BUY)\n"), Status::OutputMismatch);
    // The script still copies a good answer but ends with an error, so the exit status alone must
    // be enough to reject it.
    world_.write("fail", "");
    EXPECT_EQ(exchange(good), Status::CannotRunProgram);
    files::remove("fail");
    files::remove(profile_);
    EXPECT_EQ(exchange(good), Status::CannotRunProgram);
    // Seven failed exchanges lie between the first success and this fetch.
    EXPECT_EQ(fetch("BUY").out, (Series{0, 1, 0}));
    // Eight exchanges have been tried by now, yet only one folder is listed, so they do not pile
    // up.
    EXPECT_EQ(files::listFolders(temporary_).size(), 1u);
}

TEST_F(Bridge, RefusesWhatDoesNotFitTheSession) {
    openDailySession();
    EXPECT_EQ(call("GSDump", {"X", 5, "", Axis(1)}).status, Status::BadSessionKind);
    // The refused kind 5 left the three-bar session open, which is why four values do not fit.
    EXPECT_EQ(append("CLOSE", {1, 2, 3, 4}), Status::LengthMismatch);
    EXPECT_EQ(append("S", {1, 2, 3}), Status::UnknownColumn);
    // The short form is bound to its case: CL is accepted elsewhere, cl is not.
    EXPECT_EQ(append("cl", {1, 2, 3}), Status::UnknownColumn);
    EXPECT_EQ(fetch("BUY").status, Status::NoResults);

    call("GSDump", {"X", 2, "", Axis(1)});
    EXPECT_EQ(exchange(""), Status::NoHypothesis);
    // The refusal comes before the program is started, so the script never left its copy.
    EXPECT_FALSE(files::exists("request"));
}

}  // namespace
}  // namespace morvalen::builtins::test

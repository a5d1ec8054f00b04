// Functions of texts, and a model's own output.

#include <cfloat>

#include "Calling.h"
#include "support/World.h"

namespace morvalen::builtins::test {
namespace {

using morvalen::test::World;

TEST(Texts, RealsHaveTwoDecimals) {
    // Short numbers are padded on the left to seven characters; longer ones are written in full,
    // not cut.
    EXPECT_EQ(call("RealToStr", {3.14159}).text, "   3.14");
    EXPECT_EQ(call("RealToStr", {U}).text, "Undef");
    EXPECT_EQ(call("RealToStr", {-double{FLT_MAX}}).text, "-340282346638528859811704183484516925440.00");
}

TEST(Texts, CompareInSwedishOrder) {
    // The result is read by its sign, with 0 for equal. Case does not count, and å sorts before ä.
    const auto compare = [](std::string a, std::string b) { return call("StringCompare", {a, b}).out[0]; };
    EXPECT_EQ(compare("köp"_1252, "KÖP"_1252), 0);
    EXPECT_LT(compare("Å"_1252, "ä"_1252), 0);
    EXPECT_GT(compare("b", "A"), 0);
}

TEST(Output, AppendsToAFileOrStartsItAnew) {
    const World world;
    // Mode 0 and mode 2 append here and mode 1 replaces. File names ignore case, an empty text
    // still writes a line end, and a failed write returns 1.
    EXPECT_EQ(call("Output", {"log.txt", "one", 0}).out, Series{0});
    call("Output", {"LOG.TXT", "", 2});
    EXPECT_EQ(world.read("log.txt"), "one\r\n\r\n");
    call("Output", {"log.txt", "two", 1});
    EXPECT_EQ(world.read("log.txt"), "two\r\n");
    EXPECT_EQ(call("Output", {"no/such/folder.txt", "three", 0}).out, Series{1});
}

TEST(Output, AsksInABox) {
    World world;
    world.answer(Answer::Cancel);
    // The queued Cancel serves the first call and gives 1; the second call finds none queued and
    // gives 0.
    EXPECT_EQ(call("Output", {"box", "Go on?", 0}).out, Series{1});
    EXPECT_EQ(call("Output", {"BOX", "Go on?", 0}).out, Series{0});
    EXPECT_EQ(world.messages().at(0).text, "Go on?");
    EXPECT_EQ(world.messages().at(0).caption, "Tebrolan");
}

}  // namespace
}  // namespace morvalen::builtins::test

// The examples of docs/model-language.md, which are the blocks fenced as "model Name".
#include "LoggedIn.h"
#include "foundation/core/Undefined.h"
#include "platform/Strings.h"

namespace morvalen::test {
namespace {

using testing::ElementsAre;

class Guide : public LoggedIn {
protected:
    Guide() {
        constexpr std::string_view opening = "```model ";
        const std::string guide = world.read(sourceFolder() + "docs/model-language.md");
        std::string name;
        std::string source;
        for (const std::string_view line : splitLines(guide)) {
            if (line.starts_with(opening)) {
                name = line.substr(opening.size());
                source.clear();
            } else if (line == "```") {
                store(name, source);
            } else {
                source.append(line).append("\r\n");
            }
        }
        times = days(static_cast<int>(closes.size()));
    }

    std::vector<float> closes{100, 120, 110, 80, 100, undefinedFloat};
    FXInstrument share{"VOLV", nullptr, closes.data(), nullptr, nullptr, nullptr, nullptr};
    std::vector<float> curve = std::vector<float>(closes.size());
};

TEST_F(Guide, EveryExampleCompiles) {
    EXPECT_GE(functions().size(), 10u);
    for (const std::string& name : functions())
        compiled(name.c_str());
}

TEST_F(Guide, TheLoopsDoWhatTheirCommentsSay) {
    const FXParValue main = valueOf(FX_VARTYPE_INSTRUMENT, &share);
    FXParValue latest[] = {valueOf(FX_VARTYPE_REAL), main};
    ASSERT_EQ(execute(compiled("LatestPrice"), latest), 0);
    EXPECT_EQ(latest[0]._fReal, 100);

    std::uint8_t sell[6] = {};
    FXParValue stop[] = {main, valueOf(FX_VARTYPE_REAL), valueOf(FX_VARTYPE_REALVECTOR, curve.data()),
                         valueOf(FX_VARTYPE_BOOLEANVECTOR, sell)};
    stop[1]._fReal = 25;
    ASSERT_EQ(execute(compiled("TrailingStop"), stop), 0);
    EXPECT_THAT(curve, ElementsAre(75, 90, 90, 60, 75, 75));
    EXPECT_THAT(sell, ElementsAre(0, 0, 0, 1, 0, 0));

    FXParValue highest[] = {main, valueOf(FX_VARTYPE_REALVECTOR, curve.data())};
    ASSERT_EQ(execute(compiled("MarkHighest"), highest), 0);
    ASSERT_EQ(graphicCount, 2);
    EXPECT_EQ(graphics[0]._lX1, 1);
    EXPECT_EQ(graphics[0]._fY1, 120);
}

}  // namespace
}  // namespace morvalen::test

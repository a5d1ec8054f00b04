// A new user writes an indicator in the model language on a real display, with keys and mouse.
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <thread>

#include "base/DirectoryPath.h"
#include "e2e/modellang/ProgramUser.h"
#include "platform/CodePage.h"
#include "platform/Environment.h"
#include "platform/File.h"
#include "platform/IniFile.h"
#include "platform/Numbers.h"
#include "support/screen/Screen.h"

namespace morvalen {
namespace {

using namespace std::chrono_literals;
using test::comesTrue;

using test::functionDialog;
using test::mainWindow;
const std::string errorWindow = "Kompileringsfel: Avstånd - Indikatorer";  // the display speaks UTF-8

constexpr std::uint32_t priceBlue = 0x0000FF;
constexpr std::uint32_t volumeMagenta = 0xC000C0;

/// As typed: each line starts where the editor leaves the caret, at the left.
const char* const sourceLines[] = {
    "// Avstånd från medelvärdet, i procent: å ä ö",
    "par(c : realvector; n : integer) : realvector;",
    "var m : realvector;",
    "begin",
    "  m := MAVN(c, n);",
    "  return 100 * (c - y) / m;",
    "end;",
};

class FunctionEditor : public test::ProgramUser {
protected:
    [[nodiscard]] static std::string storedSource() {
        for (const std::string& name : files::list(folder()))
            if (const auto text = files::read(folder() + name);
                text && text->find("MAVN") != std::string::npos)
                return *text;
        return {};
    }
};

TEST_F(FunctionEditor, AnIndicatorIsWrittenCompiledMendedAndRun) {
    ASSERT_TRUE(startOnTrollsmedjan());

    newFunction("Avstånd");
    if (HasFatalFailure())
        return;
    picture("3-new-editor");

    // Typed, saved and looked at; what did not land is typed again.
    const auto typedAsWritten = [] {
        const std::string source = storedSource();
        return std::ranges::all_of(
            sourceLines, [&](const char* line) { return source.find(fromUtf8(line)) != std::string::npos; });
    };
    for (int attempt = 0; attempt < 3 && !typedAsWritten(); ++attempt) {
        key("ctrl+Home ctrl+shift+End");
        for (const char* line : sourceLines) {
            type(line);
            key("Return");
        }
        picture("3-typed");
        key("ctrl+s");
        std::ignore = comesTrue([&] { return typedAsWritten(); }, 5s);
    }
    ASSERT_TRUE(typedAsWritten());
    key("F9");
    ASSERT_TRUE(shows(errorWindow));
    picture("4-compile-error");
    // It first opens over the middle of the main window; at the screen's corner it hid the menu bar.
    const test::ScreenArea errors = screen.areaOf(errorWindow);
    const test::ScreenArea owner = screen.areaOf(mainWindow);
    EXPECT_NEAR(errors.x + errors.width / 2, owner.x + owner.width / 2, 2);
    EXPECT_NEAR(errors.y + errors.height / 2, owner.y + owner.height / 2, 12);
    EXPECT_TRUE(staysWhenMinimised(errorWindow));
    picture("4-minimised");
    // The main window itself still goes down, and comes back, with the error window open.
    const std::string main = screen.windowOf(mainWindow);
    std::ignore = screen.xdotool("windowactivate --sync " + main + " windowminimize --sync " + main);
    EXPECT_TRUE(comesTrue([&] { return screen.windowOf(mainWindow).empty(); }, 10s));
    std::ignore = screen.xdotool("windowactivate --sync " + main);
    ASSERT_TRUE(shows(mainWindow));
    ASSERT_TRUE(shows(errorWindow));
    clickIn(errorWindow, 40, 8);
    picture("5-error-selected");

    // The selection is the undeclared name, which the user types over.
    ASSERT_TRUE(screen.activate(mainWindow));
    type("m");
    key("F9");
    picture("6-mended");

    // A right click in the source offers the editor's own menu, whose Font... opens the font chooser.
    screen.xdotool(formatText("mousemove --window %s 700 300 click 3", screen.windowOf(mainWindow)));
    key("f");
    ASSERT_TRUE(comesTrue([&] { return screen.activeTitle() != mainWindow; }));
    picture("7-font-chooser");
    key("Escape");
    ASSERT_TRUE(isActive(mainWindow));

    key("ctrl+F9");
    ASSERT_TRUE(comesTrue([&] { return screen.activeTitle() != mainWindow; }));
    picture("8-parameter-form");
    key("Return");
    ASSERT_TRUE(isActive(mainWindow));
    EXPECT_TRUE(showsColour(priceBlue, 500));
    EXPECT_TRUE(showsColour(volumeMagenta, 200));
    picture("9-chart");

    // Saved, closed and read again, the letters are as typed.
    clickIn(mainWindow, 600, 104);  // the editor's caption, above the chart
    key("ctrl+s");
    EXPECT_TRUE(comesTrue([&] { return storedSource().find("(c - m)") != std::string::npos; }));
    EXPECT_NE(storedSource().find("å ä ö"_1252), std::string::npos);
    screen.xdotool("key alt+F4");
    EXPECT_TRUE(launcher->waitFor(90s) && launcher->wait() == 0);
}

}  // namespace
}  // namespace morvalen

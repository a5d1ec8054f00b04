// A user of the whole program on a real display: the main window, the model-language windows, keys and mouse.
#pragma once

#include <gmock/gmock.h>

#include <cstdlib>

#include "base/DirectoryPath.h"
#include "platform/Environment.h"
#include "platform/File.h"
#include "platform/IniFile.h"
#include "platform/Numbers.h"
#include "support/screen/Screen.h"

namespace morvalen::test {

inline const std::string mainWindow = "Morvalen 5.3";
inline const std::string functionDialog = "Funktionskontroll";

class ProgramUser : public testing::Test {
protected:
    explicit ProgramUser(bool withAnalyst = false) : screen(world) {
        constexpr int withoutPalette = 10;
        ini.setInt("Quexal", "ConfirmExit", 0);
        ini.setInt("Quexal", "ShowAnalyst", withAnalyst ? 1 : 0);
        ini.setInt("LastStatus", "Tools", withoutPalette);
    }

    /// The program on the sample market, with its current object chosen by name.
    [[nodiscard]] bool startOnTrollsmedjan() {
        importSampleMarket();
        launcher = Process::start({programFolder() + "MorvalenLauncher"});
        if (!comesTrue([] { return files::exists("run/morvalen/dde"); }) || !screen.activate(mainWindow))
            return false;
        if (!comesTrue([&] {
                screen.xdotool("key ctrl+o");
                return screen.activeTitle() == "Välj Aktuellt Objekt";
            }))
            return false;
        type("tro");
        key("Return");
        return true;
    }

    /// Moduler, Funktionskontroll; the library box, Indikatorer; Ny... and the name. The new editor has the
    /// keys, and the dialog goes away with Escape.
    void newFunction(const std::string& name) {
        ASSERT_TRUE(screen.activate(mainWindow));
        key("alt+m");
        key("f");
        ASSERT_TRUE(isActive(functionDialog));
        picture("function-dialog");
        const test::ScreenArea dialog = screen.areaOf(functionDialog);
        clickIn(functionDialog, 70, dialog.height - 25);  // the library box
        type("I");
        key("Return");
        const std::size_t functionFiles = files::list(folder()).size();
        key("alt+n");
        ASSERT_TRUE(comesTrue([&] { return screen.activeTitle() != functionDialog; }));
        picture("name-prompt");
        type(name);
        key("Return");
        ASSERT_TRUE(comesTrue([&] { return files::list(folder()).size() > functionFiles; }));
        EXPECT_TRUE(isActive(mainWindow));
        ASSERT_TRUE(screen.activate(functionDialog));
        key("Escape");
        ASSERT_TRUE(isActive(mainWindow));
        clickIn(mainWindow, 700, 300);
    }

    [[nodiscard]] bool shows(const std::string& title) const {
        return comesTrue([&] { return !screen.windowOf(title).empty(); });
    }
    [[nodiscard]] bool isActive(const std::string& title) const {
        return comesTrue([&] { return screen.activeTitle() == title; });
    }
    /// Minimised by the desktop as the active window, a window that has no minimise box of its own comes
    /// back, and so does the main window, which the desktop minimises with it.
    [[nodiscard]] bool staysWhenMinimised(const std::string& title) const {
        std::ignore = screen.xdotool("windowactivate --sync " + screen.windowOf(title));
        std::ignore = screen.xdotool("windowminimize --sync " + screen.windowOf(title));
        return comesTrue(
            [&] { return !screen.windowOf(title).empty() && !screen.windowOf(mainWindow).empty(); },
            std::chrono::seconds(10));
    }
    [[nodiscard]] bool showsColour(std::uint32_t colour, int least) const {
        return comesTrue([&] { return screen.count(colour) >= least; });
    }
    void key(const std::string& keys) const { screen.xdotool("key --delay 60 " + keys); }
    /// Letters the keyboard lacks, such as å, ä and ö, xdotool types by binding a spare key for a moment, and
    /// a busy program that looks the key up after it is unbound gets nothing. So those go one at a time, each
    /// key held and its binding kept long enough for the program to read it.
    void type(const std::string& text) const {
        const auto plain = [](char c) { return static_cast<unsigned char>(c) < 0x80; };
        for (std::size_t at = 0; at < text.size();) {
            std::size_t end = at + 1;
            while (end < text.size() && plain(text[end]) == plain(text[at]) &&
                   (plain(text[at]) || (text[end] & 0xC0) == 0x80))
                ++end;
            const bool foreign = !plain(text[at]);
            screen.xdotool(formatText("type --delay %d '%s'", foreign ? 400 : 20, text.substr(at, end - at)));
            at = end;
        }
    }
    void clickIn(const std::string& title, int x, int y, int times = 1) const {
        screen.xdotool(formatText("mousemove --window %s %d %d click --repeat %d --delay 80 1",
                                  screen.windowOf(title), x, y, times));
    }
    /// With MORVALEN_E2E_PICTURES set to a folder, the screen goes there as an XWD file, to be looked at.
    static void picture(const std::string& name) {
        if (const char* const folder = std::getenv("MORVALEN_E2E_PICTURES"))
            if (const auto screen = files::read("Xvfb_screen0"))
                std::ignore = files::save(std::string(folder) + "/" + name + ".xwd", *screen);
    }
    /// The library's folder, named by the first eight letters.
    [[nodiscard]] static std::string folder() { return directoryPath(DirectoryKind::NewModel) + "Indikato/"; }

    World world{Defaults::All};
    const IniFile ini{directoryPath(DirectoryKind::Settings) + "morval40.ini"};
    Screen screen;
    std::unique_ptr<Process> launcher;
};

}  // namespace morvalen::test

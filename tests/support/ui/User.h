// The user of a test: works the real widgets with mouse and keys, answers dialogs and looks at the screen.
//
//     test::User user;
//     user.whenDialog([&](VDialog& dialog) {
//         user.enter(dialog, Id::Name, "Köp"_1252);
//         user.click(dialog, okId);
//     });
//     user.chooseMenu("Arkiv/Spara som...");
//
// Every action lets the loop handle what it has set off before it returns. One that finds nothing to act on
// fails the test. Message boxes are answered by `test::World`.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/ui/desktop/Choosers.h"
#include "foundation/ui/desktop/Desktop.h"
#include "foundation/ui/dialog/VDialog.h"

namespace morvalen::test {

enum class Button { Left, Right };

struct MenuLine {
    std::string label;  ///< without its ampersand and shortcut; empty for a separator
    bool enabled = true;
    bool checked = false;
    bool opensMenu = false;
};

class User : private Choosers {
public:
    User();
    User(const User&) = delete;
    /// Fails the test if an expected dialog or menu never came, and undoes a quit.
    ~User() override;

    /// Lets the loop handle everything that is waiting.
    void settle();
    /// Runs the loop until the condition holds; false when it does not within the time.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition, int milliseconds = 5000);

    // The mouse. Points are in the window's client area, and the event goes to whatever lies there.

    void moveMouse(VWindow& window, VLocation point, KeyCode modifiers = 0);
    void pressMouse(VWindow& window, VLocation point, Button button = Button::Left, KeyCode modifiers = 0);
    void releaseMouse(VWindow& window, VLocation point, KeyCode modifiers = 0);
    void click(VWindow& window, VLocation point, Button button = Button::Left, KeyCode modifiers = 0);
    void doubleClick(VWindow& window, VLocation point);
    void drag(VWindow& window, VLocation from, VLocation to, KeyCode modifiers = 0);
    void turnWheel(VWindow& window, VLocation point, int notches, KeyCode modifiers = 0);
    /// A button, or the middle of any other window.
    void click(VWindow& control);
    /// The close box of a top-level window or a document.
    void close(VView& view);

    // The keyboard. Keys go to the focus.

    void press(KeyCode key);
    /// '\t', '\r' and '\b' are their keys.
    void type(std::string_view text);
    /// Characters as a keyboard of another language gives them, also those that narrow text lacks.
    void type(std::u16string_view text);
    /// Leaves the key waiting, for code that looks for it in the middle of a long run.
    void pressLater(KeyCode key);
    /// Strikes the key after a while, also in the middle of a long run, as a keyboard does.
    void pressAfter(KeyCode key, int milliseconds);
    /// Presses the key and keeps it down, or lets it go, for code that asks whether it is held.
    void holdKey(KeyCode key, bool down = true);

    // The items of a dialog's template

    void click(VDialog& dialog, ControlId id, KeyCode modifiers = 0);
    /// The button, check box or radio button with that caption, written without its ampersand.
    void clickButton(VWindow& window, std::string_view caption);
    /// Types over the contents of a field.
    void enter(VDialog& dialog, ControlId id, std::string_view text);
    /// Clicks an item of a list or a combo box.
    void choose(VDialog& dialog, ControlId id, std::string_view item, KeyCode modifiers = 0);
    void doubleClickItem(VDialog& dialog, ControlId id, std::string_view item);

    [[nodiscard]] std::string textOf(VDialog& dialog, ControlId id);
    /// The texts that the program does not fill in: of the labels without a number, and the group titles.
    [[nodiscard]] std::vector<std::string> fixedTextsOf(VDialog& dialog);
    [[nodiscard]] std::vector<std::string> itemsOf(VDialog& dialog, ControlId id);
    /// The first selected item of a list; empty when none is.
    [[nodiscard]] std::string selectedItemOf(VDialog& dialog, ControlId id);
    [[nodiscard]] bool isChecked(VDialog& dialog, ControlId id);
    [[nodiscard]] bool isEnabled(VDialog& dialog, ControlId id);
    [[nodiscard]] bool isShown(VDialog& dialog, ControlId id);
    [[nodiscard]] bool hasFocus(VDialog& dialog, ControlId id);
    [[nodiscard]] bool isBold(VDialog& dialog, ControlId id);
    /// Where the control lies in its window, after the window's layout has settled.
    [[nodiscard]] VRectangle placeOf(VDialog& dialog, ControlId id);

    // Menus: the open context menu, or else the main window's bar. A path is labels joined by '/'.

    void chooseMenu(std::string_view path);
    /// Opens the menus along the path, from the open context menu or else the bar, and highlights its last
    /// entry, as the pointer does on its way.
    /// They stay open until `chooseMenu` or `closeMenus`.
    void pointAtMenu(std::string_view path);
    /// As Escape: closes the innermost open menu.
    void closeMenu();
    /// As a click beside the open menus.
    void closeMenus();
    /// Opens the menu, reads it and closes it again.
    [[nodiscard]] std::vector<MenuLine> readMenu(std::string_view path = {});

    // What is to be done when the program stops to ask. Steps are taken in the order they were given, those
    // given inside a step first. A dialog that its step leaves open fails the test; a menu is just closed.

    void whenDialog(std::function<void(VDialog&)> step);
    void whenContextMenu(std::function<void()> step);

    /// Queue the answers of the choosers, which are cancelled when there is none.
    void answerFile(std::string path) { files_.push_back(std::move(path)); }
    /// A colour is taken where the font dialog offers one.
    void answerFont(VFont font, std::optional<Colour> colour = {}) {
        fonts_.push_back({std::move(font), colour});
    }
    void answerColour(Colour colour) { colours_.push_back(colour); }
    [[nodiscard]] const std::vector<FileRequest>& fileRequests() const { return fileRequests_; }
    /// The contexts that have reached the help hook.
    [[nodiscard]] const std::vector<int>& helpRequests() const { return helpRequests_; }

    // The screen

    /// The colour that the user sees at a point of the client area, children included.
    [[nodiscard]] Colour pixel(VWindow& window, VLocation point);
    /// Writes a PNG file of the window and all in it, to be looked at.
    void savePicture(VWindow& window, std::string_view path);

private:
    struct Hands;
    struct Step {
        std::function<void(VDialog&)> forDialog;
        std::function<void()> forMenu;
    };

    bool file(FileRequest& request, VWindow* owner) override;
    bool font(VFont& font, VWindow* owner, Colour* colour) override;
    bool colour(Colour& colour, VWindow* owner) override;
    void watch();
    void takeStep();

    std::unique_ptr<Hands> hands_;
    std::vector<std::deque<Step>> steps_{1};  ///< one queue for the test and one for each step under way
    std::vector<WindowHandle> answering_;
    std::deque<std::string> files_;
    struct FontAnswer {
        VFont font;
        std::optional<Colour> colour;
    };
    std::deque<FontAnswer> fonts_;
    std::deque<Colour> colours_;
    std::vector<FileRequest> fileRequests_;
    std::vector<int> helpRequests_;
    Choosers* previousChoosers_ = nullptr;
    HelpHook previousHelp_;
};

}  // namespace morvalen::test

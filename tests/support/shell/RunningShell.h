// The whole main application in a world of its own, with a user at its window:
//
//     test::Shell shell;
//     shell.ini().setInt("Quexal", "ConfirmExit", 0);
//     KelmarView& frame = shell.start();
//     shell.user.chooseMenu("Arkiv/Avsluta");
#pragma once

#include <memory>

#include "app/shell/frame/KelmarView.h"
#include "support/app/TestApp.h"
#include "support/ui/User.h"

namespace morvalen::test {

/// The world has all the defaults, the instruments ALFA, BETA and GAMMA with 60 days of prices, and the list
/// "TRE.qxs" of these.
class Shell {
public:
    explicit Shell(AppSetup setup = {});

    /// Ends the last run, if there is one, and starts another.
    KelmarView& start(const StartOptions& options = {});
    /// Takes the application down, as after its message loop.
    void stop();

    [[nodiscard]] KelmarView& frame() const { return *frame_; }
    /// The program's settings file.
    [[nodiscard]] IniFile ini() const;
    [[nodiscard]] static std::string listPath(std::string_view fileName = "TRE.qxs");
    /// Writes an object list, and answers its path.
    std::string writeList(const std::string& path, std::vector<std::string> codes);

    AppWorld world;
    User user;

private:
    std::unique_ptr<KelmarView> frame_;
};

}  // namespace morvalen::test

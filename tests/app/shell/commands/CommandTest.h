// The fixture of the tests of the main window's commands.
#pragma once

#include <gmock/gmock.h>

#include "app/charts/window/MultiChart.h"
#include "app/shell/documents/ModelEditor.h"
#include "app/workspace/PresBag.h"
#include "platform/CodePage.h"
#include "platform/File.h"
#include "support/shell/RunningShell.h"

namespace morvalen {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class CommandTest : public testing::Test, public test::Shell {
protected:
    // The settings are written before start(), so that the shell comes up with this object list,
    // current item and exit setting already in place.
    CommandTest() {
        ini().setString("LastStatus", "CurrentSet", "TRE.qxs");
        ini().setString("LastStatus", "CurrentItem", "ALFA");
        ini().setInt("Quexal", "ConfirmExit", 0);
        start();
    }
    // A test that leaves a message untaken fails here, so even expected messages must be taken in
    // its body.
    ~CommandTest() override { EXPECT_THAT(world.takeMessages(), IsEmpty()); }

    [[nodiscard]] const Folders& folders() const { return frame().context().folders(); }
    [[nodiscard]] std::size_t windowCount() const { return frame().documents().size(); }
    // Null when the active window is of another kind or there is none.
    [[nodiscard]] ModelEditor* editor() const { return dynamic_cast<ModelEditor*>(frame().activeDocument()); }
    [[nodiscard]] MultiChart* chart() const { return dynamic_cast<MultiChart*>(frame().activeDocument()); }

    // Dialogs open and close while the command runs, so their input must be queued before this
    // call.
    void run(CommandId id) {
        EXPECT_TRUE(frame().commands().run(id)) << static_cast<int>(id);
        user.settle();
    }

    /// Answers the next document dialog.
    void willChoose(std::string type, std::string name) {
        // The handler runs after willChoose() has returned, so it holds copies of the parameters;
        // references would dangle.
        user.whenDialog([=, this](VDialog& dialog) {
            user.choose(dialog, CFileSelect::Id::Type, type);
            user.enter(dialog, CFileSelect::Id::Name, name);
            user.click(dialog, okId);
        });
    }
    void willCancel() {
        user.whenDialog([this](VDialog& dialog) { user.click(dialog, cancelId); });
    }
};

}  // namespace morvalen

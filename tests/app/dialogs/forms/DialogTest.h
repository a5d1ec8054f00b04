// The fixture of the dialogs' tests.
#pragma once

#include <gmock/gmock.h>

#include "foundation/ui/window/VNotifier.h"
#include "support/app/TestApp.h"
#include "support/ui/User.h"

namespace morvalen {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class DialogTest : public testing::Test {
protected:
    DialogTest() {
        app.addInstrument("ALFA", "Alfa");
        app.addInstrument("BETA", "Beta");
        app.addInstrument("BETA2", "Beta");
        app.addInstrument("OST", "Östan"_1252);
    }

    /// Presses the keys in the colour or line-type menu that opens next.
    void whenSpecMenu(std::vector<KeyCode> keys) {
        VNotifier::post([this, keys] {
            for (const KeyCode key : keys)
                user.press(key);
        });
    }

    test::App app;
    test::User user;
};

}  // namespace morvalen

// The entry of every test program. Tests run with no display unless MORVALEN_TEST_DISPLAY is set.
#include <gmock/gmock.h>

#include <cstdlib>

/// The font library keeps its configuration in a form that the leak checker cannot follow.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig";
}

int main(int argc, char** argv) {
    if (!std::getenv("MORVALEN_TEST_DISPLAY")) {
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}

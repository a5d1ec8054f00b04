// The entry of every test program. Tests run with no display unless MORVALEN_TEST_DISPLAY is set.
#include <gmock/gmock.h>

#include <cstdlib>

int main(int argc, char** argv) {
    if (!std::getenv("MORVALEN_TEST_DISPLAY")) {
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <vector>

#include "support/World.h"
#include "support/ui/WidgetsApplication.h"
#include "tools/common/widgets/LockWaitNotice.h"

namespace morvalen::tools {
namespace {

TEST(LockWaitNotice, RepaintsAndNamesTheFileWhileItWaitsAndGivesUpAtItsBound) {
    test::widgetsApplication();
    const test::World world;
    const std::string path = world.write("held", "x");
    File holder(path, File::Mode::Update);
    ASSERT_TRUE(holder.tryLock());

    const LockWaitNotice notice([](std::string_view file) { return "Waiting for " + std::string(file); },
                                600);
    // A timer of the program goes on running while it waits: its windows repaint.
    std::vector<bool> shown;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] { shown.push_back(notice.notice().isVisible()); });
    tick.start(100);
    File waiter(path, File::Mode::Update);
    const auto started = std::chrono::steady_clock::now();
    EXPECT_FALSE(waiter.lockOrGiveUp(path));
    EXPECT_EQ(errno, EWOULDBLOCK);
    const auto waited = std::chrono::steady_clock::now() - started;
    EXPECT_GE(waited, std::chrono::milliseconds(600));
    EXPECT_LT(waited, std::chrono::seconds(3));
    // A short wait is let be; after it the notice shows, and the timer runs.
    EXPECT_GE(shown.size(), 2U);
    EXPECT_EQ(std::ranges::count(shown, true), std::ssize(shown));
    EXPECT_FALSE(notice.notice().isVisible()) << "gone once the program gave up";
    EXPECT_EQ(notice.notice().text().toStdString(), "Waiting for " + path);

    // Once the other program lets go, the lock is had at once.
    holder.close();
    EXPECT_TRUE(waiter.lockOrGiveUp(path));
}

}  // namespace
}  // namespace morvalen::tools

// Nested message loops and the queue of posted calls. Private to the window library.
#pragma once

#include <QEventLoop>
#include <functional>

namespace morvalen::ui {

/// A loop that the application's quit ends too, even when that came first.
class Loop {
public:
    void run();
    void end();

    static void endAll();

private:
    QEventLoop loop_;
    bool ended_ = false;
};

/// From any thread.
void postCall(std::function<void()> call);

/// While one exists, posted calls wait.
class PostingPause {
public:
    PostingPause();
    PostingPause(const PostingPause&) = delete;
    PostingPause& operator=(const PostingPause&) = delete;
    ~PostingPause();
};

}  // namespace morvalen::ui

// What the windows of all tool programs need of Qt.
#pragma once

#include <QApplication>
#include <QLabel>
#include <string_view>

#include "platform/MessageSink.h"

namespace morvalen::tools {

/// Narrow text, which may hold a path, as Qt shows it.
[[nodiscard]] QString displayText(std::string_view text);
/// Narrow text that is no path, such as a name, as Qt shows it, and back.
[[nodiscard]] QString qtText(std::string_view text);
[[nodiscard]] std::string narrowText(const QString& text);

/// A dialog border: a caption with a close box, and no box to minimise or maximise it.
constexpr Qt::WindowFlags dialogBorder =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

/// Restores the window when it is minimised.
void bringToFront(QWidget& window);

/// A one-line label that shortens a text too long for it, and never widens its window.
class PathLabel : public QLabel {
public:
    PathLabel();

protected:
    void paintEvent(QPaintEvent* event) override;
};

/// While it lives, the libraries' messages are shown as boxes.
class ToolApplication : public QApplication, private MessageSink {
public:
    ToolApplication(int& argc, char** argv, std::string_view title);
    ~ToolApplication() override;

private:
    Answer show(const UserMessage& message) override;

    MessageSink* previousSink_;
};

}  // namespace morvalen::tools

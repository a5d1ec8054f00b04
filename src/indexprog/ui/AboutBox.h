// The about box, and the program's icon.
#pragma once

#include <QDialog>
#include <QIcon>

namespace morvalen::indexprog {

/// A rising line over three bars.
[[nodiscard]] QIcon programIcon();

class AboutBox : public QDialog {
public:
    explicit AboutBox(QWidget* owner);
};

}  // namespace morvalen::indexprog

// The converter's About window, and the icon that it shows.
#pragma once

#include <QDialog>
#include <QIcon>

namespace morvalen::converter {

[[nodiscard]] QIcon programIcon();

class TFrmAbout : public QDialog {
public:
    TFrmAbout(QWidget& owner, int session);
};

}  // namespace morvalen::converter

// The window that shows an archive being unpacked.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <string_view>

namespace morvalen::converter {

/// Its Cancel button rejects it.
class TFrmCmp : public QDialog {
public:
    explicit TFrmCmp(QWidget& owner);

    void showArchive(std::string_view archive, std::string_view destination);
    void showEntry(std::string_view name, int percent);

private:
    QLabel* archive_;
    QLabel* destination_;
    QLabel* entry_;
    QLabel* entryCaption_ = nullptr;  ///< marked with the kind of the archive
    QProgressBar* gauge_ = new QProgressBar;
};

}  // namespace morvalen::converter

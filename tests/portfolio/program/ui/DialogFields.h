// Finding the fields of the portfolio program's dialogs as a user does: by the caption beside them.
#pragma once

#include <stdexcept>
#include <string>

#include <QDialog>
#include <QLabel>
#include <QLineEdit>

namespace morvalen::morport {

/// The field that the label of that caption names.
inline QLineEdit& field(QDialog& dialog, const char* caption) {
    for (QLabel* label : dialog.findChildren<QLabel*>())
        if (label->text() == QString::fromLatin1(caption))
            if (auto* edit = qobject_cast<QLineEdit*>(label->buddy()))
                return *edit;
    throw std::runtime_error(std::string("no field ") + caption);
}

}  // namespace morvalen::morport

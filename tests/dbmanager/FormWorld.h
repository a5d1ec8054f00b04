// A market world for the database manager's forms: an application, a session and the manager, and a way
// to act inside a modal dialog.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QLayout>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>

#include <gtest/gtest.h>

#include "database/texts/LibraryTexts.h"
#include "database/texts/TextCalls.h"
#include "dbmanager/core/Manager.h"
#include "platform/CodePage.h"
#include "support/market/MarketWorld.h"
#include "support/ui/WidgetsApplication.h"

namespace morvalen::kasdb {

/// Runs the dialog; `actions` run once it shows, and whatever they leave open is cancelled.
template <class Dialog>
int runModal(Dialog& dialog, const std::function<void()>& actions) {
    QTimer::singleShot(0, &dialog, [&] {
        actions();
        if (dialog.isVisible())
            static_cast<QDialog&>(dialog).done(QDialog::Rejected);
    });
    return dialog.exec();
}

/// A dialog and the size that its form gives it.
struct FormSize {
    QDialog* dialog = nullptr;
    QSize form;
};

/// Each dialog opens at its form's height, and at its form's width unless its texts need more.
inline void expectFormSizes(std::initializer_list<FormSize> cases) {
    for (const auto& [dialog, form] : cases) {
        SCOPED_TRACE(dialog->windowTitle().toStdString());
        dialog->show();
        EXPECT_EQ(dialog->height(), form.height());
        EXPECT_EQ(dialog->width(), std::max(form.width(), dialog->layout()->minimumSize().width()));
        dialog->hide();
    }
}

struct FormWorld {
    morvalen::test::MarketWorld world;
    std::unique_ptr<tools::TKessaDB> db;

    FormWorld() {
        test::widgetsApplication();
        db::setLibraryLanguage(QXSwedish);
        world.import(toCodePage850("+ABB,ABB LTD\n+ALFA,ALFA\n+BETA,BETA\n+KUGGE,KUGGE & SKRUVLÖS\n"_1252));
        db = std::make_unique<tools::TKessaDB>();
    }
};

}  // namespace morvalen::kasdb

// The target price and stop level dialog: one form for two modes, each showing its own group.
#include <gmock/gmock.h>

#include <QApplication>
#include <QGroupBox>
#include <QTimer>

#include "platform/IniFile.h"
#include "portfolio/program/core/DbPrices.h"
#include "portfolio/program/ui/Forms.h"
#include "portfolio/program/ui/HoldingDialogs.h"
#include "support/market/MarketWorld.h"
#include "support/ui/WidgetsApplication.h"
#include "tools/common/QXPathsDLL.h"
#include "tools/common/session/TKessaDB.h"

namespace morvalen::morport {
namespace {

class GoalStopDialogTest : public testing::Test {
protected:
    GoalStopDialogTest() {
        SetLanguage(1);
        world.importCloses("ALFA", {10});
        db = std::make_unique<tools::TKessaDB>();
        prices = std::make_unique<TDbPrices>(*db);
        dialog = std::make_unique<GoalStopDialog>(nullptr, Session{*db, *prices, ini});
        holdings.push_back(TPortRec{});
        holdings.back().Code = "ALFA";
    }

    /// Where the one group that the mode shows stands in the open dialog.
    QRect shownGroup(bool goalMode) {
        QRect place;
        QTimer::singleShot(300, dialog.get(), [this, &place] {
            for (QGroupBox* group : dialog->findChildren<QGroupBox*>())
                if (group->isVisible())
                    place = group->geometry();
            dialog->accept();
        });
        dialog->Run(goalMode, THoldingsAccess{&trans, &holdings, "2030-01-02"}, "2030-01-02", false);
        return place;
    }

    QApplication& application = test::widgetsApplication();  // before any widget
    test::MarketWorld world;
    std::unique_ptr<tools::TKessaDB> db;
    std::unique_ptr<TDbPrices> prices;
    IniFile ini{tools::GetDirPath(DirectoryKind::Settings) + "MORPORT.INI"};
    std::unique_ptr<GoalStopDialog> dialog;
    std::vector<TTransRec> trans;
    std::vector<TPortRec> holdings;
};

TEST_F(GoalStopDialogTest, TheStopGroupTakesThePlaceOfTheTargetGroup) {
    const QRect goal = shownGroup(true);
    const QRect stop = shownGroup(false);
    ASSERT_TRUE(goal.isValid());
    ASSERT_TRUE(stop.isValid());
    EXPECT_EQ(stop.top(), goal.top());
    EXPECT_EQ(stop.left(), goal.left());
}

}  // namespace
}  // namespace morvalen::morport

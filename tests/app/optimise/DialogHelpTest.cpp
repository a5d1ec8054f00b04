/*
 * Opens six optimisation dialogs in turn, asks each for help and checks which context number the
 * request carried. A table pairs a caption with a call that opens the dialog and the number
 * expected; the caption serves only to name the case when a check fails. Before each call the loop
 * gives the simulated user a handler, which acts on the dialog once it is open and then closes it.
 */
#include <gmock/gmock.h>

#include "OptimiseWorld.h"
#include "app/charts/dialogs/XParOptUsageDialog.h"
#include "app/optimise/dialogs/XBestOptParDialog.h"
#include "app/optimise/dialogs/XMSigDialog.h"
#include "app/optimise/dialogs/XOptProfitTestDialog.h"
#include "app/optimise/dialogs/XParOptDialog.h"
#include "app/optimise/dialogs/XParamsDialog.h"
#include "app/optimise/jobs/XOptPresentation.h"
#include "app/optimise/profit/ProfitTestSettings.h"
#include "app/optimise/settings/XMSig.h"
#include "app/optimise/settings/XParOpt.h"
#include "support/ui/User.h"

namespace morvalen {
namespace {

TEST(OptimisationDialogs, TheirHelpButtonsAskForTheirOwnTopics) {
    test::OptimiseWorld world;
    test::User user;
    XParOpt settings(world.app.context, world);
    settings.clearChosen();
    settings.chooseJob("Kursband - Handelsmodeller");
    auto& job = static_cast<XOptPresentation&>(*settings.getChosen(0));
    ProfitTestSettings profitTest;
    ParOptUsage usage;

    const struct {
        const char* dialog;
        std::function<void()> open;
        int context;
    } cases[] = {
        {"Parameteroptimering", [&] { runParOptDialog(nullptr, world); }, 1511},
        {"Parameterinställningar", [&] { runParamsDialog(nullptr, job); }, 1512},
        {"Vinsttest för optimering", [&] { runOptProfitTestDialog(nullptr, profitTest); }, 1513},
        {"Optimeringsinställningar", [&] { runParOptUsageDialog(nullptr, usage); }, 1514},
        {"Bästa modell",
         [&] {
             runBestOptParDialog(nullptr, "TROLL", {0, 1, 2});
         },
         1515},
        {"Morgondagens Signaler", [&] { runMSigDialog(nullptr, world); }, 1520},
    };
    for (const auto& c : cases) {
        user.whenDialog([&](VDialog& dialog) {
            user.click(dialog, helpId);
            // The best-model dialog has no Avbryt, but Escape closes it as any other.
            user.press(Key::Escape);
        });
        c.open();
        // back() needs a request to look at. Requests add up over the loop, so a later dialog that
        // sent none would show the number before its own, which fails below since the six numbers
        // differ.
        ASSERT_FALSE(user.helpRequests().empty()) << c.dialog;
        EXPECT_EQ(user.helpRequests().back(), c.context) << c.dialog;
    }
}

}  // namespace
}  // namespace morvalen

/*
 * Runs the dialog that shows one object's best model for each period and lets the user delete
 * entries. Entries go into the optimisation store before the dialog opens; the step then reads and
 * clicks its controls, and the store is read again after it has closed. A row shows one entry at a
 * time, chosen by a preferred order of parameter types, so deleting it can bring up another. The
 * delete buttons follow what is left to delete.
 */
#include <gmock/gmock.h>

#include "OptimiseWorld.h"
#include "app/models/library/XPresentationFile.h"
#include "app/optimise/dialogs/XBestOptParDialog.h"
#include "platform/CodePage.h"
#include "support/ui/User.h"

namespace morvalen {
namespace {

using Part = XBestOptParDialog::Column;
using Id = XBestOptParDialog::Id;
ControlId idOf(int row, Part column) {
    return XBestOptParDialog::idOf(row, column);
}

class BestOptParDialog : public testing::Test {
protected:
    BestOptParDialog() {
        world.app.addInstrument("AAA", "Alfa");
        const auto presentation =
            XPresentationFile::instance().loadPresentation("Handelsmodeller", "Kursband");
        kursband = registerModel(presentation->getOptName());
    }

    // Only a name is needed here, so a model can be registered that has no saved presentation. A
    // failed lookup gives -1 instead of dereferencing an empty result.
    int registerModel(const std::string& name) {
        const StdParameter parameters[2]{};
        EXPECT_TRUE(optSetStdParams(store, name, parameters));
        return optModelNumber(store, name).value_or(-1);
    }

    void storeBest(int model, int timeScale, int type, float earning) {
        const OptValue values[]{{30, true}, {3, false}};
        ASSERT_TRUE(storeOptimalParameters(store, {"AAA", model, timeScale, type}, Time::date(2020, 1, 2),
                                           Time::date(2023, 1, 2), values, earning));
    }

    // The default order tries type 1 first, then 0, then 2. The step is queued before the call
    // because the dialog's result comes back only once the step has closed it.
    int run(std::function<void(VDialog&)> step, const ParameterTypeOrder& types = {1, 0, 2}) {
        user.whenDialog(std::move(step));
        return runBestOptParDialog(nullptr, "AAA", types);
    }

    test::OptimiseWorld world;
    test::User user;
    OptStore store = programOptStore();
    int kursband = 0;
};

TEST_F(BestOptParDialog, ShowsTheFirstPreferredTypeAndThenTheNextOnceItIsDeleted) {
    // Type 1 has no entry, so the order 1, 0, 2 falls through to type 0, shown as Egna. Once that
    // is deleted the same row moves on to type 2, DUV Long.
    storeBest(kursband, 0, 0, 12.5F);
    storeBest(kursband, 0, 2, 3);
    EXPECT_EQ(run([&](VDialog& dialog) {
                  EXPECT_EQ(dialog.getTitle(), "Bästa modell - Alfa"_1252);
                  EXPECT_EQ(user.textOf(dialog, idOf(0, Part::Period)), "Dag");
                  EXPECT_EQ(user.textOf(dialog, idOf(0, Part::Type)), "Egna");
                  // Returns are padded on the left to seven characters: two spaces before 12.50,
                  // three before 3.00.
                  EXPECT_EQ(user.textOf(dialog, idOf(0, Part::Return)), "  12.50");
                  EXPECT_EQ(user.textOf(dialog, idOf(0, Part::Model)), "Kursband - Handelsmodeller");
                  EXPECT_FALSE(user.isEnabled(dialog, idOf(1, Part::Delete))) << "no entry for weeks";
                  EXPECT_EQ(user.textOf(dialog, idOf(1, Part::Model)), "");
                  user.click(dialog, idOf(0, Part::Delete));
                  EXPECT_EQ(user.textOf(dialog, idOf(0, Part::Type)), "DUV Long");
                  EXPECT_EQ(user.textOf(dialog, idOf(0, Part::Return)), "   3.00");
                  user.click(dialog, okId);
              }),
              1);
    EXPECT_FALSE(optGetBestParamOfType(store, "AAA", ChartPeriod::Day, 0));
    // Deleting removes just the type on display; the entry that took its place in the row must
    // still be in the store.
    EXPECT_TRUE(optGetBestParamOfType(store, "AAA", ChartPeriod::Day, 2));
}

TEST_F(BestOptParDialog, FindsAndDeletesIntradayEntriesUnderTheirOwnScale) {
    // Intraday is row 3 of the dialog but is stored under optIntradayScale, so both reading and
    // deleting have to translate the row. The weekly entry, scale 1, belongs to row 1 and shows
    // that the deletion stays within its own row.
    storeBest(kursband, optIntradayScale, 1, 4);
    storeBest(kursband, 1, 1, 5);
    run([&](VDialog& dialog) {
        EXPECT_EQ(user.textOf(dialog, idOf(3, Part::Period)), "Intraday");
        EXPECT_EQ(user.textOf(dialog, idOf(3, Part::Type)), "DUV Short");
        user.click(dialog, idOf(3, Part::Delete));
        EXPECT_EQ(user.textOf(dialog, idOf(3, Part::Type)), "");
        EXPECT_FALSE(user.isEnabled(dialog, idOf(3, Part::Delete)));
        EXPECT_TRUE(user.isEnabled(dialog, Id::DeleteAll)) << "the week is left";
        user.click(dialog, Id::DeleteAll);
        EXPECT_FALSE(user.isEnabled(dialog, Id::DeleteAll));
        user.click(dialog, okId);
    });
    // The empty braces give four zeros, so no slot may still hold a model number.
    EXPECT_EQ(optGetBestModels(store, "AAA"), (std::array<int, 4>{}));
}

TEST_F(BestOptParDialog, AModelWithoutItsPresentationIsShownByNameOnly) {
    // The entry exists in the store, but no presentation was saved under this name. The row then
    // shows the bare name without a type, and both delete buttons stay disabled despite the entry.
    storeBest(registerModel("Borttagen"), 0, 1, 7);
    run([&](VDialog& dialog) {
        EXPECT_EQ(user.textOf(dialog, idOf(0, Part::Model)), "Borttagen");
        EXPECT_EQ(user.textOf(dialog, idOf(0, Part::Type)), "");
        EXPECT_FALSE(user.isEnabled(dialog, idOf(0, Part::Delete)));
        EXPECT_FALSE(user.isEnabled(dialog, Id::DeleteAll));
        // ChangeObject opens a second dialog from within this step, so its own step has to be
        // queued before the click. Cancelling there must leave the object, and with it the title,
        // as it was.
        user.whenDialog([&](VDialog& chooser) { user.click(chooser, cancelId); });
        user.click(dialog, Id::ChangeObject);
        EXPECT_EQ(dialog.getTitle(), "Bästa modell - Alfa"_1252);
        user.click(dialog, okId);
    });
}

}  // namespace
}  // namespace morvalen

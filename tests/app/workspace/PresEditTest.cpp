// The presentation editor: its pages, its dialogs, and how it saves, loads and closes.
#include <gmock/gmock.h>

#include <cstdlib>

#include "app/dialogs/XGetValueDialog.h"
#include "app/models/PresentationHost.h"
#include "app/models/functions/DefaultPresentation.h"
#include "app/models/functions/FunctionOperations.h"
#include "app/models/library/XPresentationFile.h"
#include "app/workspace/modellang/ModelLanguageWindows.h"
#include "app/workspace/presedit/PresEditors.h"
#include "app/workspace/presedit/XPresEditDialog.h"
#include "foundation/core/ParameterBlock.h"
#include "modellang/api/Formix.h"
#include "platform/CodePage.h"
#include "support/ui/User.h"
#include "support/workspace/Desk.h"

namespace morvalen {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Id = XPresEditDialog::Id;

const std::string indicators = "Indikatorer";
const std::string distance = "Avstånd"_1252;
const std::string distanceSource =
    "par(c : realvector; n : integer) : realvector;\r\n"
    "var m : realvector;\r\n"
    "begin\r\n"
    "  m := MAVN(c, n);\r\n"
    "  return 100 * (c - m) / m;\r\n"
    "end;\r\n";

class PresEdit : public testing::Test, protected test::Desk, private PresentationHost {
protected:
    PresEdit() { setPresentationHost(this); }
    ~PresEdit() override {
        destroyModelLanguageGlobals();
        window.client().destroyChildren();
        setPresentationHost(nullptr);
    }

    /// "Avstånd" of "Indikatorer", compiled, and an editor on its default presentation.
    XPresEditDialog& distanceEditor() {
        if (!std::exchange(hasDistance_, true)) {
            EXPECT_TRUE(createModelFunction(indicators, distance, true, Feedback::Silent));
            const FunctionUse use(indicators, distance);
            EXPECT_TRUE(
                saveFunctionText(use.handle(), distanceSource, FunctionTextKind::Source, Feedback::Silent));
            EXPECT_TRUE(
                compileModelFunction(use.handle(), distanceSource, ErrorListing::Leave, Feedback::Silent));
        }
        XPresEditDialog* editor =
            openPresEditor(createDefaultPresentation(distance, indicators, Feedback::Silent));
        EXPECT_TRUE(editor);
        return *editor;
    }

    void picture(VWindow& shown, const std::string& name) {
        if (const char* folder = std::getenv("MORVALEN_TEST_PICTURES"))
            user.savePicture(shown, std::string(folder) + "/" + name + ".png");
    }

    test::User user;

private:
    bool hasDistance_ = false;
};

TEST_F(PresEdit, TheCallPageShowsEachParameterInItsColumns) {
    XPresEditDialog& editor = distanceEditor();
    EXPECT_EQ(editor.getTitle(), "Presentationsredigerare:  -  [Avstånd - Indikatorer]"_1252);
    const std::vector<std::string> lines = user.itemsOf(editor, Id::Parameters);
    ASSERT_EQ(lines.size(), 3U);
    const std::string& n = lines[2];
    ASSERT_EQ(n.size(), 98U);
    const struct {
        std::size_t column;
        const char* text;
    } fields[] = {
        {0, "In "}, {7, "integer "}, {24, "6 "}, {43, "n "}, {71, "n "},
    };
    for (const auto& [column, text] : fields)
        EXPECT_EQ(n.substr(column, std::string_view(text).size()), text) << column;
    picture(editor, "0-call");
}

TEST_F(PresEdit, ClosingAsksOnlyAfterARealChange) {
    const auto closesUnasked = [&](const std::function<void(XPresEditDialog&)>& change) {
        XPresEditDialog& editor = distanceEditor();
        change(editor);
        const WindowPointer alive(&editor);
        world.answer(Answer::Cancel);
        user.click(editor, Id::Close);
        const std::vector<std::string> asked = world.takeMessages();
        if (alive)
            alive->cancel(false);
        return asked.empty() && !alive;
    };
    EXPECT_TRUE(closesUnasked([](XPresEditDialog&) {}));
    EXPECT_TRUE(closesUnasked([&](XPresEditDialog& editor) {
        user.enter(editor, Id::Forward, "3");
        user.enter(editor, Id::Forward, "0");
    }));
    // The period is read from the page before the comparison.
    EXPECT_FALSE(
        closesUnasked([&](XPresEditDialog& editor) { user.enter(editor, Id::Start, "2020-05-01"); }));
    EXPECT_FALSE(closesUnasked([&](XPresEditDialog& editor) {
        user.choose(editor, Id::Parameters, user.itemsOf(editor, Id::Parameters)[2]);
        user.whenDialog([&](VDialog& prompt) {
            user.enter(prompt, XGetValueDialog::valueId, "9");
            user.click(prompt, okId);
        });
        user.click(editor, Id::Change);
    }));
}

TEST_F(PresEdit, AReversedPeriodKeepsTheOldDatesAndIntradayShowsMinutes) {
    XPresEditDialog& editor = distanceEditor();
    XPresentation& presentation = *editor.presentation();
    user.enter(editor, Id::Start, "2020-05-01");
    user.enter(editor, Id::Stop, "2020-04-30");
    editor.syncPeriod(true);
    EXPECT_EQ(presentation.period.startDate, Time::date(1980, 1, 1));
    user.enter(editor, Id::Stop, "2020-06-30");
    editor.syncPeriod(true);
    EXPECT_EQ(presentation.period.startDate, Time::date(2020, 5, 1));

    user.choose(editor, Id::PeriodType, "Intraday");
    EXPECT_EQ(presentation.periodType, ChartPeriod::Intraday);
    EXPECT_TRUE(user.isShown(editor, Id::Minutes));
    EXPECT_FALSE(user.isShown(editor, Id::Start));
    user.choose(editor, Id::PeriodType, "Dag");
    EXPECT_EQ(user.textOf(editor, Id::Start), "2020-05-01");
}

TEST_F(PresEdit, ANewObjectNeedsANameOfItsOwn) {
    XPresEditDialog& editor = distanceEditor();
    const int variables = editor.presentation()->variables.count();
    for (const char* name : {"", "huvudobjekt"}) {
        user.whenDialog([&](VDialog& prompt) {
            user.enter(prompt, XGetValueDialog::valueId, name);
            user.click(prompt, okId);
        });
        world.answer(Answer::Cancel);
        user.click(editor, Id::NewObject);
    }
    EXPECT_THAT(world.takeMessages(), ElementsAre("Ordet måste innehålla minst ett tecken."_1252,
                                                  "Variabel med det namnet finns redan."));
    user.whenDialog([&](VDialog& prompt) {
        user.enter(prompt, XGetValueDialog::valueId, "Index");
        user.click(prompt, okId);
    });
    user.click(editor, Id::NewObject);
    EXPECT_THAT(user.itemsOf(editor, Id::Objects), ElementsAre("Huvudobjekt", "Index"));
    EXPECT_EQ(editor.presentation()->variables.count(), variables + 7);  // with its six series
    user.choose(editor, Id::Objects, "Index");
    user.click(editor, Id::RemoveObject);
    EXPECT_EQ(editor.presentation()->variables.count(), variables);
    EXPECT_FALSE(user.isEnabled(editor, Id::RemoveObject));  // the main object stays
}

TEST_F(PresEdit, ShowsItsFourPages) {
    XPresEditDialog& editor = distanceEditor();
    picture(editor, "0-call");
    user.click(editor, Id::ChartTab);
    picture(editor, "1-chart");
    user.click(editor, Id::TableTab);
    picture(editor, "2-table");
    user.click(editor, Id::SettingsTab);
    picture(editor, "3-settings");
}

}  // namespace
}  // namespace morvalen

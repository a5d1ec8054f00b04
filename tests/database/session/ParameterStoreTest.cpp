/*
 * Checks the store of model parameters through its C functions: models and their numbers,
 * optimised and standard parameter texts, and the best model per object. Each test opens a store
 * in a fresh folder, writes records by key, reads them back through the same keys and compares the
 * tables with raw queries. Models tie the tables together, as deleting one has to clear its number
 * everywhere. Locks and the storing of many rows are tested for taking effect as a whole.
 */
#include "SessionFixture.h"

#include "platform/Strings.h"

namespace morvalen::test {
namespace {

using testing::ElementsAre;

class Store : public testing::Test {
protected:
    // The destructor body runs before the members are destroyed, so the store is closed while the
    // folder of the world still exists.
    ~Store() override { QXOptExit(store); }

    std::int16_t addModel(const char* name, int parameterCount = 2) const {
        // The result of the call is left aside; a model that is refused shows as number 0.
        std::int16_t number = 0;
        QXOptSetModel(store, name, parameterCount, &number);
        return number;
    }

    void setBest(std::int16_t model, std::int16_t type) const {
        const QXOptBestParamRecord best{"A", 1, model, type, 12.5F};
        ASSERT_TRUE(QXOptSetBestParam(store, &best));
    }

    World world;
    // The store is opened in the folder of the world, so it has to be declared after it.
    QXOptStore* store = QXOptInit(world.root().c_str());
    char text[QXOptMaxParameterText + 1] = "untouched";
};

TEST_F(Store, AModelKeepsItsNumber) {
    EXPECT_EQ(addModel("One"), 1);
    EXPECT_EQ(addModel("Two"), 2);
    // A known name keeps its number and only the parameter count changes, from 2 to 5, as the raw
    // rows below show.
    EXPECT_EQ(addModel("Two", 5), 2) << "registered again";
    EXPECT_EQ(addModel("Four", -1), 0);
    EXPECT_TRUE(QXOptDelModel(store, "One"));
    EXPECT_FALSE(QXOptDelModel(store, "One"));
    // The number 1 of the deleted model is not given out again, although the row numbers do close
    // up.
    EXPECT_EQ(addModel("Three"), 3);
    EXPECT_FALSE(QXOptChangeModelName(store, "Two", "Three"));
    EXPECT_TRUE(QXOptChangeModelName(store, "Two", "Two's"));
    EXPECT_THAT(otherProgram("SELECT * FROM MODPARAM"), ElementsAre("1|2|Two's|5", "2|3|Three|2"));
    // The name has five letters, so six bytes are just enough. Five are refused, and the name is
    // not cut.
    EXPECT_TRUE(QXOptGetModelName(store, 3, text, 6));
    EXPECT_FALSE(QXOptGetModelName(store, 3, text, 5));
    EXPECT_FALSE(QXOptGetModelName(nullptr, 3, text, 6));
}

TEST_F(Store, KeepsOneParameterTextOfUpTo2048CharactersForAKey) {
    const QXOptParamRecord stored{"A", 1, 2, 3, Time::dateTime(2020, 1, 2, 9, 30), Time::date(2021, 3, 4), 7};
    // Only the key is filled in. The dates and the flags are set by the call that finds the
    // record.
    QXOptParamRecord asked{"A", 1, 2, 3, {}, {}, 0};
    EXPECT_FALSE(QXOptGetParam(store, &asked, text, sizeof text));
    EXPECT_STREQ(text, "untouched");

    const std::string longest(2048, 'p');
    EXPECT_TRUE(QXOptSetParam(store, &stored, "first"));
    // The same key is written twice and the second text replaces the first, so one row remains.
    EXPECT_TRUE(QXOptSetParam(store, &stored, longest.c_str()));
    EXPECT_FALSE(QXOptSetParam(store, &stored, (longest + "p").c_str()));
    EXPECT_THAT(world.read("oparams.log"), testing::StartsWith("2024-06-14 12:00:00\t->\t(OPARAMS) #93006"));
    ASSERT_TRUE(QXOptGetParam(store, &asked, text, sizeof text));
    EXPECT_EQ(text, longest);
    // The start was given with a time of 09:30 but comes back as the bare date.
    EXPECT_EQ(asked.StartDate.word(), Time::date(2020, 1, 2).word());
    EXPECT_EQ(asked.Flags, 7);
    // A text of 2048 characters needs one byte more for its end mark.
    EXPECT_FALSE(QXOptGetParam(store, &asked, text, 2048));

    asked.ParameterType = 4;
    // A null text is stored as NULL, and the record still exists under its key.
    QXOptSetParam(store, &asked, nullptr);
    EXPECT_TRUE(QXOptDelParamOfParamType(store, "A", 1, 2, 3));
    EXPECT_THAT(otherProgram("SELECT RECID, Parameters FROM OPTPARAM"), ElementsAre("1|NULL"));
    EXPECT_TRUE(QXOptDelParamOfParamType(store, "A", 1, 2, 3)) << "deleting nothing succeeds";
}

TEST_F(Store, StandardParametersAreReadAsTheyWereLastSet) {
    // The two differ in one field of the key only, so reading the second must not give the text of
    // the first.
    const QXOptStdParamRecord daily{1, 0, 0};
    const QXOptStdParamRecord weekly{1, 1, 0};
    QXOptSetStdParam(store, &daily, "5,20");
    QXOptSetStdParam(store, &weekly, "4,12");
    ASSERT_TRUE(QXOptGetStdParam(store, &weekly, text, sizeof text));
    EXPECT_STREQ(text, "4,12");
}

TEST_F(Store, PicksTheBestModelByThePreferredTypes) {
    QXOptBestParamRecord best{"A", 1, 0, 0, 0};
    setBest(13, 3);
    setBest(14, 4);
    // The call returns false, yet it fills in model 13, so the result has to be checked before the
    // record is used.
    EXPECT_FALSE(QXOptGetBestParam(store, &best));
    EXPECT_EQ(best.ModelNumber, 13);
    setBest(11, 1);
    setBest(12, 2);
    EXPECT_TRUE(QXOptGetBestParam(store, &best));
    // Without a settings file, type 2 goes before type 1, so 12 is chosen over 11.
    EXPECT_EQ(best.ModelNumber, 12);
    EXPECT_EQ(best.PercentualEarning, 12.5F);

    const std::string settings = directoryPath(DirectoryKind::Settings) + "morval40.ini";
    // The settings are read again at each call, as the same open store now gives another answer.
    // The value 2 leads to model 11, which is stored under type 1.
    world.write(settings, "[Economic Settings]\r\nOpt1=-1\r\nOpt2=2\r\nOpt3=3\r\n");
    EXPECT_TRUE(QXOptGetBestParam(store, &best));
    EXPECT_EQ(best.ModelNumber, 11) << "a negative choice is passed over";
    world.write(settings, "[Economic Settings]\r\nOpt1=2\r\nOpt2=0\r\nOpt3=3\r\n");
    EXPECT_TRUE(QXOptGetBestParam(store, &best));
    EXPECT_EQ(best.ModelNumber, 11);
    EXPECT_TRUE(QXOptDelBestParamOfParamType(store, "A", 1, 1));
    // Model 12 is still stored under type 2, but these settings no longer lead to it once the
    // entry of type 1 is gone.
    EXPECT_FALSE(QXOptGetBestParam(store, &best));
    EXPECT_TRUE(QXOptDelAllBestParamsForObject(store, "A"));
    EXPECT_FALSE(QXOptGetBestParamOfParamType(store, &best));
}

TEST_F(Store, ALockMakesTheChangesUntilItsUnlockOneTransaction) {
    EXPECT_FALSE(QXOptUnlock(store)) << "not locked";
    ASSERT_TRUE(QXOptLock(store));
    // Locks nest: each needs its own unlock, and the changes between the inner and the outer
    // unlock still belong to the same transaction.
    ASSERT_TRUE(QXOptLock(store));
    addModel("One");
    EXPECT_TRUE(QXOptUnlock(store));
    addModel("Two");
    EXPECT_TRUE(QXOptUnlock(store));
    EXPECT_THAT(otherProgram("SELECT ModelName FROM MODPARAM"), ElementsAre("One", "Two"));
    EXPECT_FALSE(QXOptLock(nullptr));
}

TEST_F(Store, DeletingAModelTakesAllItsParameters) {
    for (const char* name : {"Gone", "Kept"}) {
        const std::int16_t model = addModel(name);
        const QXOptParamRecord optimised{"A", model, 0, 0, {}, {}, 0};
        const QXOptStdParamRecord standard{model, 0, 0};
        QXOptSetParam(store, &optimised, name);
        QXOptSetStdParam(store, &standard, name);
        // The model number serves as the type as well, so the two entries have different keys.
        setBest(model, model);
    }
    ASSERT_TRUE(QXOptDelModel(store, "Gone"));
    for (const std::string table : {"OPTPARAM", "DEFPARAM", "BESTPARAM", "MODPARAM"})
        EXPECT_THAT(otherProgram("SELECT RECID, ModelNumber FROM " + table), ElementsAre("1|2")) << table;
}

TEST_F(Store, WritesOptimalRowsTogetherOrNotAtAll) {
    const auto row = [](const char* code, std::int16_t model, const char* text, float earning) {
        QXOptOptimalRow entry{{"", model, 0, 0, Time::date(2020, 1, 2), Time::date(2021, 3, 4), 0},
                              text,
                              {"", 0, model, 0, earning}};
        // The code is held twice, once in each record, and both copies are needed, since the two
        // go to different tables.
        copyText(code, entry.Parameters.ObjectCode);
        copyText(code, entry.Best.ObjectCode);
        return entry;
    };
    std::vector<QXOptOptimalRow> rows{row("A", 1, "5,20", 1.5F), row("B", 1, "6,21", 2.5F)};
    ASSERT_TRUE(QXOptSetOptimalRows(store, rows.data(), 2));
    rows[0].Text = "7,22";  // stored again in its own row, after a new one
    // The order is now C, A, B, so a new row comes before two that exist. C still gets the next
    // number, 3, and the others keep theirs.
    rows.insert(rows.begin(), row("C", 2, "8,23", 3.5F));
    ASSERT_TRUE(QXOptSetOptimalRows(store, rows.data(), 3));
    const auto stored = [&] {
        return std::pair(
            otherProgram("SELECT RECID, ObjectCode, ModelNumber, Parameters FROM OPTPARAM"),
            otherProgram("SELECT RECID, ObjectCode, ModelNumber, PercentualEarning FROM BESTPARAM"));
    };
    const auto before = stored();
    EXPECT_THAT(before.first, ElementsAre("1|A|1|7,22", "2|B|1|6,21", "3|C|2|8,23"));
    EXPECT_THAT(before.second, ElementsAre("1|A|1|1.5", "2|B|1|2.5", "3|C|2|3.5"));

    const std::string tooLong(QXOptMaxParameterText + 1, '1');
    rows[0].Text = "9,24";
    // The row points to the text and does not own it, so tooLong has to live until the call is
    // over. The bad row is the last one, after C has already been given a new text.
    rows[2].Text = tooLong.c_str();
    EXPECT_FALSE(QXOptSetOptimalRows(store, rows.data(), 3));
    EXPECT_EQ(stored(), before) << "the first row is taken back";
    // No rows is a valid request even with a null pointer, but a count above zero needs an array.
    EXPECT_TRUE(QXOptSetOptimalRows(store, nullptr, 0));
    EXPECT_FALSE(QXOptSetOptimalRows(store, nullptr, 1));
}

}  // namespace
}  // namespace morvalen::test

/*
 * Checks how a text number is looked up in Swedish, with English used where the Swedish entry is
 * empty and [----] shown where the chosen group lacks the number.
 */
#include "base/CLang.h"

#include <gtest/gtest.h>

namespace morvalen {
namespace {

constexpr TextEntry entries[] = {{"test", 1, Language::English, "Buy"},
                                 {"test", 1, Language::Swedish, "K\xF6p"},
                                 {"test", 2, Language::English, "Sell"},
                                 {"test", 2, Language::Swedish, ""},
                                 {"other", 3, Language::English, "Hold"}};

TEST(CLang, FallsBackToEnglishAndThenToAMark) {
    const TextTable table(entries);
    CLang::Init("test", Language::Swedish);
    // Number 3 exists only in the group "other", so "test" yields the mark.
    CLang text(3);
    EXPECT_EQ(text.narrow(), "[----]");
    EXPECT_FALSE(text.Load(2));
    EXPECT_EQ(text.narrow(), "Sell");
    EXPECT_TRUE(text.Load(1));
    EXPECT_TRUE(text == u"Köp");
}

}  // namespace
}  // namespace morvalen

// What the browser is handed for an address from the settings.
#include <gmock/gmock.h>

#include "foundation/ui/desktop/Desktop.h"

namespace morvalen {
namespace {

TEST(BrowserAddress, KeepsItsEscapesBesideAPercentSignThatBeginsNone) {
    const struct {
        const char* address;
        const char* handedOn;
    } cases[] = {
        {"http://x.test/q?a=EVX%20%C3%85", "http://x.test/q?a=EVX%20%C3%85"},
        // A code put in for the first "%s" of an address that holds two
        {"http://x.test/q?a=EVX%20%C3%85&b=%s", "http://x.test/q?a=EVX%20%C3%85&b=%25s"},
        {"x.test/100%/%2F%", "http://x.test/100%25/%2F%25"},
        {"x.test/%4", "http://x.test/%254"},
    };
    for (const auto& [address, handedOn] : cases)
        EXPECT_EQ(browserAddress(address), handedOn) << address;
}

}  // namespace
}  // namespace morvalen

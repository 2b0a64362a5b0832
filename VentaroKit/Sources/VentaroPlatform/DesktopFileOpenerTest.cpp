#include "VentaroPlatform/DesktopFileOpener.h"

#include <optional>

#include <gtest/gtest.h>

#include "VentaroPlatform/EventLoopTestSupport.h"

namespace ventaro {
namespace {

// The desktop's opener stands in by programs that succeed, fail (as xdg-open does when no
// application opens the file's kind) or cannot start.
struct OpenerCase {
    const char* name;
    const char* program;
    bool opened;
};

class DesktopFileOpenerTest : public ::testing::TestWithParam<OpenerCase> {};

TEST_P(DesktopFileOpenerTest, SaysWhetherAnApplicationTookTheFile) {
    DesktopFileOpener opener(QString::fromUtf8(GetParam().program));
    std::optional<bool> opened;
    int answers = 0;
    opener.open("/tmp/table.csv", [&](bool took) {
        opened = took;
        ++answers;
    });
    ASSERT_TRUE(test::spinUntil([&] { return opened.has_value(); }));
    EXPECT_EQ(*opened, GetParam().opened);
    test::spinBriefly();
    EXPECT_EQ(answers, 1);
}

INSTANTIATE_TEST_SUITE_P(Programs, DesktopFileOpenerTest,
                         ::testing::Values(OpenerCase{"Opened", "/bin/true", true},
                                           OpenerCase{"NoApplication", "/bin/false", false},
                                           OpenerCase{"NoOpener", "/nonexistent/xdg-open", false}),
                         [](const auto& tested) { return std::string(tested.param.name); });

}  // namespace
}  // namespace ventaro

/*
 * Checks the form of a startup id and which token variables a new process receives. The second
 * test changes this process's own environment, because environment() starts from a copy of it.
 */
#include "VentaroShared/LaunchToken.h"

#include <gtest/gtest.h>

namespace ventaro {
namespace {

TEST(LaunchToken, AStartupIDNamesThisProcessAndTheTimeOfTheClick) {
    const QByteArray first = LaunchToken::startupID(98765);
    const QByteArray second = LaunchToken::startupID(98765);
    EXPECT_TRUE(first.endsWith("_TIME98765")) << first.toStdString();
    // Both calls pass the same time, so only the count can make the ids differ.
    EXPECT_NE(first, second);  // one id per launch
    EXPECT_FALSE(first.contains(' '));
}

TEST(LaunchToken, ANewProcessGetsOnlyTheTokenItIsGiven) {
    qputenv("DESKTOP_STARTUP_ID", "inherited_TIME1");
    qputenv("XDG_ACTIVATION_TOKEN", "inherited");
    // An empty token must still clear both inherited variables.
    const QProcessEnvironment none = LaunchToken::environment({});
    EXPECT_FALSE(none.contains(QStringLiteral("DESKTOP_STARTUP_ID")));
    EXPECT_FALSE(none.contains(QStringLiteral("XDG_ACTIVATION_TOKEN")));
    // Not on X11 here: the Wayland variable.
    const QProcessEnvironment given = LaunchToken::environment("token-7");
    EXPECT_EQ(given.value(QStringLiteral("XDG_ACTIVATION_TOKEN")), "token-7");
    EXPECT_FALSE(given.contains(QStringLiteral("DESKTOP_STARTUP_ID")));
    // The rest of the environment is passed on unchanged.
    EXPECT_EQ(given.value(QStringLiteral("PATH")), qEnvironmentVariable("PATH"));
    // Later tests in the same process would otherwise inherit these values.
    qunsetenv("DESKTOP_STARTUP_ID");
    qunsetenv("XDG_ACTIVATION_TOKEN");
}

}  // namespace
}  // namespace ventaro

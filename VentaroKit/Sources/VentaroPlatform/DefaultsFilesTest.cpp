/*
 * Checks that the app-group file sits directly in the group's container, apart from the standard
 * suite, and that an identifier which is no plain folder name is refused.
 */
#include "VentaroPlatform/DefaultsFiles.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "VentaroPlatform/AppGroupContainer.h"

namespace ventaro {
namespace {

TEST(DefaultsFiles, TheAppGroupSuiteLivesInTheContainerNamedByTheGroup) {
    const auto container = appGroupContainer("group.app.pneumora");
    EXPECT_EQ(container.filename(), "group.app.pneumora");
    EXPECT_EQ(appGroupDefaultsFile("group.app.pneumora").parent_path(), container);
    EXPECT_NE(standardDefaultsFile(), appGroupDefaultsFile("group.app.pneumora"));
}

TEST(DefaultsFiles, AGroupIdentifierMustNotLeadOutOfItsFolder) {
    for (const char* identifier : {"", ".", "..", "../group", "group/../..", "/etc"}) {
        SCOPED_TRACE(identifier);
        EXPECT_THROW(appGroupContainer(identifier), std::invalid_argument);
    }
    // The explicit length of 7 keeps the null character and the x after it; as a plain C string
    // the identifier would end at "group" and be accepted.
    EXPECT_THROW(appGroupContainer(std::string_view("group\0x", 7)), std::invalid_argument);
}

}  // namespace
}  // namespace ventaro

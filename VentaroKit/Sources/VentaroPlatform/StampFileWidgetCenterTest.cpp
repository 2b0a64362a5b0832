/*
 * Drives the stamp-file backend against real folders and reads the stamp back after each reload.
 * It shows that reloads in quick succession leave different contents, and that a write which
 * fails, for want of a folder or of disk space, neither throws nor harms the stamp already there.
 */
#include "VentaroPlatform/StampFileWidgetCenter.h"

#include <fstream>
#include <set>
#include <sstream>

#include <gtest/gtest.h>
#include <QTemporaryDir>

#include "VentaroPlatform/FilePaths.h"
#include "VentaroPlatform/FullDiskTestSupport.h"

namespace ventaro {
namespace {

std::string contents(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(StampFileWidgetCenter, EveryReloadRewritesTheStampWithANewToken) {
    QTemporaryDir folder;
    const auto file = filesystemPath(folder.path()) / StampFileWidgetCenter::fileName;
    StampFileWidgetCenter center(file);
    std::set<std::string> stamps;
    for (int i = 0; i < 3; ++i) {
        center.reloadAllTimelines();
        stamps.insert(contents(file));
    }
    EXPECT_EQ(stamps.size(), 3u);
    // A stamp that cannot be opened reads as an empty string, which could pass as one of the three
    // distinct values.
    EXPECT_FALSE(stamps.contains(""));
}

TEST(StampFileWidgetCenter, AStampThatCannotBeWrittenIsDropped) {
    StampFileWidgetCenter center("/nonexistent-folder/widgets.stamp");
    EXPECT_NO_THROW(center.reloadAllTimelines());
}

TEST(StampFileWidgetCenter, OnAFullDiskTheEarlierStampStays) {
    QTemporaryDir folder;
    const fixtures::FullDisk disk(filesystemPath(folder.path()) / "group");
    if (!disk.isMounted()) GTEST_SKIP() << fixtures::FullDisk::notPermitted;
    const auto file = disk.folder() / StampFileWidgetCenter::fileName;
    StampFileWidgetCenter center(file);
    // This reload must come while the disk still has room, or there would be no earlier stamp to
    // compare with.
    center.reloadAllTimelines();
    const std::string before = contents(file);
    disk.fill();
    EXPECT_NO_THROW(center.reloadAllTimelines());
    EXPECT_EQ(contents(file), before);
}

}  // namespace
}  // namespace ventaro

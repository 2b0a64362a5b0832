/*
 * Checks the search order against folders in the test data, then the real lookup for the running
 * test program, and last that a failed search ends the process.
 */
#include "VentaroCore/ResourceBundle.h"

#include <gtest/gtest.h>

namespace ventaro {
namespace {

namespace fs = std::filesystem;
const fs::path bundles = fs::path(VENTARO_TEST_DATA) / "bundles";

TEST(ResourceBundle, TheFirstParentHoldingABundleWins) {
    const std::vector<fs::path> parents = {
        bundles / "absent",    // skipped: does not exist
        bundles / "noBundle",  // skipped: holds no bundle
        bundles / "damaged",
        bundles / "twoExercises",
    };
    // Both later parents hold a bundle folder, and the earlier one wins; locate() looks only for
    // the folder, not at what is in it.
    EXPECT_EQ(ResourceBundle::locate(parents), bundles / "damaged" / "VentaroKit_VentaroCore.bundle");
    EXPECT_EQ(ResourceBundle::locate(std::span(parents).first(2)), std::nullopt);
    EXPECT_EQ(ResourceBundle::locate({}), std::nullopt);
}

TEST(ResourceBundle, SearchesTheInstalledDataFolderFirstAndTheExecutableFolderLast) {
    const std::vector<fs::path> parents = ResourceBundle::candidateParents();
    ASSERT_EQ(parents.size(), 3u);
    const fs::path executableFolder = fs::read_symlink("/proc/self/exe").parent_path();
    // lexically_normal() folds the ".." by text alone, so the folder need not exist for the paths
    // to match.
    EXPECT_EQ(parents[0], (executableFolder / ".." / "share" / "pneumora").lexically_normal());
    EXPECT_EQ(parents[1], executableFolder);  // the library is linked into the executable
    EXPECT_EQ(parents[2], executableFolder);
}

TEST(ResourceBundle, TheBuildPutsTheBundleBesideTheTestProgram) {
    const fs::path& bundle = ResourceBundle::folder();
    EXPECT_EQ(bundle.filename(), "VentaroKit_VentaroCore.bundle");
    EXPECT_TRUE(fs::is_regular_file(bundle / "exercises.json"));
    // Equal addresses show that both calls return the same stored path.
    EXPECT_EQ(&ResourceBundle::folder(), &bundle);  // searched once
}

TEST(ResourceBundleDeathTest, NoBundleStopsTheProgram) {
    // This style starts the test program afresh for the child process instead of carrying on from
    // a bare fork, which matters once threads exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::vector<fs::path> parents = {bundles / "absent", bundles / "noBundle"};
    EXPECT_DEATH(ResourceBundle::require(parents), "unable to find bundle named VentaroKit_VentaroCore");
}

}  // namespace
}  // namespace ventaro

/*
 * Exercises the folder functions on real directories under a temporary root that vanishes with
 * each test. The first two tests take ensurePrivateFolder through a missing path, an existing
 * folder that is too open, and paths it must refuse. The last only compares the parent of
 * sharingFolder's path and makes nothing itself.
 */
#include "VentaroPlatform/PrivateFolder.h"

#include <fstream>

#include <gtest/gtest.h>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "VentaroPlatform/FilePaths.h"

namespace ventaro {
namespace {

namespace fs = std::filesystem;

TEST(PrivateFolder, IsMadeOrTightenedForItsOwnerAlone) {
    QTemporaryDir temporary;
    const fs::path root = filesystemPath(temporary.path());

    const fs::path made = root / "a" / "b";
    EXPECT_EQ(ensurePrivateFolder(made), made);
    EXPECT_EQ(fs::status(made).permissions(), fs::perms::owner_all);

    const fs::path open = root / "open";
    fs::create_directory(open);
    // Opened to everyone first, so the check below passes only if the call narrows a folder that
    // already exists.
    fs::permissions(open, fs::perms::all);
    std::ofstream(open / "kept.csv") << "x";
    ensurePrivateFolder(open);
    EXPECT_EQ(fs::status(open).permissions(), fs::perms::owner_all);
    EXPECT_TRUE(fs::exists(open / "kept.csv"));
}

TEST(PrivateFolder, RefusesALinkOrAFile) {
    QTemporaryDir temporary;
    const fs::path root = filesystemPath(temporary.path());
    fs::create_directory(root / "elsewhere");
    // The link leads to a real directory, so a check that followed links would accept it.
    fs::create_directory_symlink(root / "elsewhere", root / "link");
    std::ofstream(root / "file") << "";
    EXPECT_THROW(ensurePrivateFolder(root / "link"), std::runtime_error);
    EXPECT_THROW(ensurePrivateFolder(root / "file"), std::runtime_error);
    // Here the file is a parent, so no folder can be made beneath it.
    EXPECT_THROW(ensurePrivateFolder(root / "file" / "below"), std::runtime_error);
}

TEST(PrivateFolder, SharingHappensInTheUsersCacheNotTheSharedTemporaryFolder) {
    const fs::path folder = sharingFolder();
    const fs::path cache = filesystemPath(QStandardPaths::writableLocation(QStandardPaths::CacheLocation));
    EXPECT_EQ(folder.parent_path(), cache);
    EXPECT_NE(folder.parent_path(), fs::temp_directory_path());
}

}  // namespace
}  // namespace ventaro

#pragma once

#include <gtest/gtest.h>
#include <QString>

namespace ventaro::fixtures {

// While it exists, shared files go into a sharing folder of this test's own (ctest runs the
// tests as parallel processes), which goes with it.
class ScopedSharingFolder {
public:
    ScopedSharingFolder();
    ~ScopedSharingFolder();
    ScopedSharingFolder(const ScopedSharingFolder&) = delete;
    ScopedSharingFolder& operator=(const ScopedSharingFolder&) = delete;

private:
    QString applicationName_;
};

class SharingFolderFixture : public ::testing::Test {
    ScopedSharingFolder folder_;
};

}  // namespace ventaro::fixtures

/*
 * Gives a running test a sharing folder of its own through Qt's test mode and a changed
 * application name, and undoes both at the end.
 */
#include "Pneumora/Sharing/SharingTestSupport.h"

#include <filesystem>
#include <system_error>

#include <QCoreApplication>
#include <QStandardPaths>

#include "VentaroPlatform/PrivateFolder.h"

namespace ventaro::fixtures {

ScopedSharingFolder::ScopedSharingFolder() {
    QStandardPaths::setTestModeEnabled(true);
    applicationName_ = QCoreApplication::applicationName();
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id keeps parallel runs of one test apart.
    QCoreApplication::setApplicationName(QStringLiteral("%1-%2-%3")
                                             .arg(applicationName_, QString::fromUtf8(test->name()))
                                             .arg(QCoreApplication::applicationPid()));
}

ScopedSharingFolder::~ScopedSharingFolder() {
    std::error_code ignored;
    // Has to come before the name and test mode are put back, while sharingFolder() still means
    // the test's own.
    std::filesystem::remove_all(sharingFolder().parent_path(), ignored);
    QCoreApplication::setApplicationName(applicationName_);
    QStandardPaths::setTestModeEnabled(false);
}

}  // namespace ventaro::fixtures

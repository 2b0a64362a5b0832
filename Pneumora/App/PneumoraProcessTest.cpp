// Runs the pneumora program itself, offscreen, in folders of its own.

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace ventaro {
namespace {

constexpr int runMs = 60000;

class PneumoraProcessTest : public ::testing::Test {
protected:
    PneumoraProcessTest() {
        QFile::setPermissions(home.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("HOME", home.path());
        environment.insert("XDG_CONFIG_HOME", home.filePath("config"));
        environment.insert("XDG_DATA_HOME", home.filePath("data"));
        environment.insert("XDG_RUNTIME_DIR", home.path());
        environment.remove("PNEUMORA_SCRIPTED_DEVICES");
    }

    // Runs the program to its end; its exit code, or -1 when it did not end by itself.
    int run(const QStringList& arguments) {
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(PNEUMORA_EXECUTABLE), arguments);
        if (!process.waitForFinished(runMs)) {
            process.kill();
            process.waitForFinished();
            return -1;
        }
        errors = QString::fromUtf8(process.readAllStandardError());
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QProcess process;
    QString errors;
};

TEST_F(PneumoraProcessTest, OnTheScriptedDevicesTheWindowOpensAndIsPictured) {
    const QString picture = home.filePath("window.png");
    ASSERT_EQ(run({"--scripted-devices", "--grab", picture}), 0) << errors.toStdString();
    const QImage image(picture);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.width(), 390);
    EXPECT_EQ(image.height(), 844);
}

TEST_F(PneumoraProcessTest, ADatabaseThatCannotOpenStopsTheAppWithoutAWindow) {
    // The data folder is a file, so no store can be made in it.
    QFile blocker(home.filePath("data"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString picture = home.filePath("window.png");
    const int code = run({"--grab", picture});
    EXPECT_NE(code, 0);
    EXPECT_NE(code, -1);
    EXPECT_TRUE(errors.contains("Could not open the history database: ")) << errors.toStdString();
    EXPECT_FALSE(QFile::exists(picture));
}

TEST_F(PneumoraProcessTest, AnUnknownArgumentIsRefused) {
    EXPECT_EQ(run({"--no-such-option"}), 2);
    EXPECT_TRUE(errors.startsWith("Unexpected argument: --no-such-option")) << errors.toStdString();
}

}  // namespace
}  // namespace ventaro

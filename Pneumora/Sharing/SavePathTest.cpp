/*
 * Checks how savePath turns the file dialog's answer into an absolute path. Recorded answers run
 * through one loop against a fixed folder, and the other tests take the top folder, the suffix and
 * answers that give no path. The suffix test builds a real temporary folder, because its result
 * depends on what exists at the path.
 */
#include "Pneumora/Sharing/SavePath.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace ventaro {
namespace {

struct DialogAnswer {
    const char* typed;     // what the user typed, or picked in the list
    QUrl given;            // what Qt 6.4.2's dialog gave for it, showing /home/me/Documents
    QString expected;      // "~" stands for the home folder
};

// Recorded by typing each name into the dialog's file name field and accepting it.
const DialogAnswer answers[] = {
    {"picked mybreaths.csv", QUrl(QStringLiteral("file:///home/me/Documents/mybreaths.csv")),
     QStringLiteral("/home/me/Documents/mybreaths.csv")},
    {"pressure.csv", QUrl(QStringLiteral("/home/me/Documents/pressure.csv")),
     QStringLiteral("/home/me/Documents/pressure.csv")},
    {"/home/me/exports/pressure.csv", QUrl(QStringLiteral("/home/me/Documents//home/me/exports/pressure.csv")),
     QStringLiteral("/home/me/exports/pressure.csv")},
    {"~/exports/p.csv", QUrl(QStringLiteral("/home/me/Documents/~/exports/p.csv")), QStringLiteral("~/exports/p.csv")},
    {"allsessions", QUrl(QStringLiteral("/home/me/Documents/allsessions")),
     QStringLiteral("/home/me/Documents/allsessions.csv")},
    {"sub/p.csv", QUrl(QStringLiteral("/home/me/Documents/sub/p.csv")), QStringLiteral("/home/me/Documents/sub/p.csv")},
    {"../exports/x", QUrl(QStringLiteral("/home/me/Documents/../exports/x")), QStringLiteral("/home/me/exports/x.csv")},
    {"~/notes.txt", QUrl(QStringLiteral("/home/me/Documents/~/notes.txt")), QStringLiteral("~/notes.txt")},
    {"a b#c?.csv", QUrl(QStringLiteral("/home/me/Documents/a b#c?.csv")), QStringLiteral("/home/me/Documents/a b#c?.csv")},
    {"a file named ~", QUrl(QStringLiteral("/home/me/Documents/x~")), QStringLiteral("/home/me/Documents/x~.csv")},
};

TEST(SavePath, EachWayOfTypingIsReadAsTheUserMeantIt) {
    const QUrl folder = QUrl::fromLocalFile(QStringLiteral("/home/me/Documents"));
    for (const DialogAnswer& answer : answers) {
        QString expected = answer.expected;
        // The home folder is known only at run time, so the table leaves it as "~". With a home of
        // /home/me, mid(1) keeps "/notes.txt" and the row expects /home/me/notes.txt. A row ending
        // in "~", such as x~, is left alone.
        if (expected.startsWith(QLatin1Char('~'))) expected = QDir::homePath() + expected.mid(1);
        EXPECT_EQ(savePath(answer.given, folder, QStringLiteral(".csv")), expected) << answer.typed;
    }
}

// The dialog at the top folder puts "//" before a typed name, which a URL reads as a host.
TEST(SavePath, AtTheTopFolderATypedNameIsStillAPath) {
    const QUrl root = QUrl::fromLocalFile(QStringLiteral("/"));
    // QUrl reads "//p.csv" as the host p.csv with an empty path, so taking the path alone would
    // lose the name.
    EXPECT_EQ(savePath(QUrl(QStringLiteral("//p.csv")), root, QStringLiteral(".csv")), QStringLiteral("/p.csv"));
    // The folder "/", the dialog's "/" and the typed "/tmp/p" make three slashes. Here the URL's
    // host is empty and its path is /tmp/p.
    EXPECT_EQ(savePath(QUrl(QStringLiteral("///tmp/p")), root, QStringLiteral(".json")), QStringLiteral("/tmp/p.json"));
}

TEST(SavePath, ANameWithoutASuffixGetsTheFiltersButAFolderIsLeftAsItIs) {
    QTemporaryDir folder;
    // The folder has to exist before savePath is asked, or "exports" would be a name without a
    // suffix just like "history" below.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("exports")));
    const QUrl at = QUrl::fromLocalFile(folder.path());
    EXPECT_EQ(savePath(QUrl(folder.path() + QStringLiteral("/history")), at, QStringLiteral(".json")),
              folder.filePath(QStringLiteral("history.json")));
    EXPECT_EQ(savePath(QUrl(folder.path() + QStringLiteral("/exports")), at, QStringLiteral(".json")),
              folder.filePath(QStringLiteral("exports")));
}

TEST(SavePath, APlaceNotOnThisComputerOrNothingTypedIsNoPath) {
    const QUrl folder = QUrl::fromLocalFile(QStringLiteral("/home/me/Documents"));
    EXPECT_EQ(savePath(QUrl(QStringLiteral("https://example.org/a.csv")), folder, QStringLiteral(".csv")), std::nullopt);
    // Nothing follows the folder and its "/", so the typed text is empty and there is no name to
    // add a suffix to.
    EXPECT_EQ(savePath(QUrl(QStringLiteral("/home/me/Documents/")), folder, QStringLiteral(".csv")), std::nullopt);
}

}  // namespace
}  // namespace ventaro

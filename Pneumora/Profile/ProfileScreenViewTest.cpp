// The Profile screen in the app's window, reached from More, without and with voice packs.

#include <algorithm>
#include <ctime>
#include <fstream>
#include <string_view>

#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Pneumora/App/ScreenTestSupport.h"
#include "Pneumora/Controls/FileDialogTestSupport.h"
#include "VentaroUI/DrawingChecks.h"
#include "VentaroCore/ApneaCuePlanner.h"
#include "VentaroCore/VoiceScript.h"
#include "VentaroPlatform/FilePaths.h"
#include "VentaroPlatform/FullDiskTestSupport.h"
#include "VentaroPlatform/JsonFileDefaults.h"
#include "VentaroUI/DrawingChecks.h"

namespace ventaro {
namespace {

using namespace fixtures;

// A voice pack of one recording in the folder of voice packs under data.
void installPack(const std::filesystem::path& data, const std::string& name) {
    const auto pack = data / "RecordedVoice" / name;
    std::filesystem::create_directories(pack);
    std::ofstream(pack / (VoiceScript::fileStem(ApneaCuePlanner::breatheUpLine) + ".wav")) << "RIFF";
}

class ProfileScreenView : public ScreenFixture {
protected:
    QQuickItem* openProfile() {
        app->router().setTab(AppTab::more);
        settle();
        QQuickItem* more = stack(QStringLiteral("more"));
        click(findItem(more, QStringLiteral("moreRow_ProfileScreen")));
        settle();
        EXPECT_EQ(title(QStringLiteral("more")), "Profile");
        return more;
    }
};

TEST_F(ProfileScreenView, WithoutPacksTheSystemVoiceIsNamed) {
    QQuickItem* screen = openProfile();
    EXPECT_TRUE(findItem(screen, QStringLiteral("systemVoice"))->isVisible());
    EXPECT_FALSE(findItem(screen, QStringLiteral("voicePicker"))->isVisible());
    grab(QStringLiteral("profile"));
    scrollToEnd(findItem(screen, QStringLiteral("profileScroll")));
    grab(QStringLiteral("profile-end"));
}

// The folder dialog opens in the home folder with the name field focused, in front of the app's
// window, which takes no keys meanwhile; Escape cancels and leaves the page as it was. Return
// chooses a typed folder; in the list it enters the folder whose row shows the focus (Tab there
// chooses the top row), and where no row shows it, it chooses the folder shown.
TEST_F(ProfileScreenView, ImportingAVoicePackChoosesTheFolderReturnIsPressedOn) {
    QTemporaryDir home{QDir::tempPath() + QStringLiteral("/pneumora-home-XXXXXX")};
    const QByteArray previousHome = qgetenv("HOME");
    qputenv("HOME", home.path().toUtf8());
    ASSERT_TRUE(QDir(home.path()).mkpath(QStringLiteral("Recordings/Anna")));
    const QString anna = QDir(home.path()).filePath(QStringLiteral("Recordings/Anna"));
    for (const int width : {390, 1280}) {
        SCOPED_TRACE(width);
        window->resize(width, 844);
        QQuickItem* screen = openProfile();
        QObject* chooser = nullptr;
        for (QQuickItem* item = findItem(screen, QStringLiteral("importVoice")); item != nullptr && chooser == nullptr;
             item = item->parentItem())
            chooser = item->findChild<QObject*>(QStringLiteral("voicePackDialog"), Qt::FindDirectChildrenOnly);
        ASSERT_NE(chooser, nullptr);
        const auto open = [&] {
            click(findItem(screen, QStringLiteral("importVoice")));
            return shownFileDialog();
        };
        const auto chosen = [&] {
            EXPECT_TRUE(fileDialogCloses());
            settle();
            return chooser->property("selectedFile").toUrl().toLocalFile();
        };

        QFileDialog* dialog = open();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), "Import voice pack");
        EXPECT_EQ(dialog->fileMode(), QFileDialog::Directory);
        EXPECT_EQ(dialog->directory().absolutePath(), QDir::homePath());
        EXPECT_EQ(dialog->windowHandle()->transientParent(), window);
        EXPECT_EQ(QGuiApplication::modalWindow(), dialog->windowHandle());
        EXPECT_EQ(focusedControl(), "fileNameEdit");
        EXPECT_TRUE(openPopups(*window).empty());
        EXPECT_FALSE(savePicture(*dialog, QStringLiteral("screens"), QStringLiteral("profile-voice-pack-%1").arg(width))
                         .isNull());
        pressKey(Qt::Key_Escape);
        EXPECT_TRUE(waitUntil([] { return QGuiApplication::modalWindow() == nullptr; }));
        EXPECT_EQ(text(findItem(screen, QStringLiteral("packMessage"))), "");

        ASSERT_NE(open(), nullptr);
        typeKeys(QStringLiteral("Recordings/Anna"));
        pressKey(Qt::Key_Return);
        EXPECT_EQ(chosen(), anna);

        dialog = open();
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(tabToFileList());
        EXPECT_EQ(focusedRow(), "Recordings");
        EXPECT_EQ(nameFieldText(), "Recordings");
        pressKey(Qt::Key_Return);
        EXPECT_EQ(dialog->directory().absolutePath(), QDir(home.path()).filePath(QStringLiteral("Recordings")));
        ASSERT_EQ(shownFileDialog(), dialog);
        pressKey(Qt::Key_Down);
        EXPECT_EQ(focusedRow(), "Anna");
        pressKey(Qt::Key_Return);
        EXPECT_EQ(dialog->directory().absolutePath(), anna);
        EXPECT_EQ(focusedRow(), "");
        EXPECT_FALSE(savePicture(*dialog, QStringLiteral("screens"),
                                 QStringLiteral("profile-voice-pack-inside-%1").arg(width))
                         .isNull());
        pressKey(Qt::Key_Return);
        EXPECT_EQ(chosen(), anna);
        click(findItem(screen, QStringLiteral("backButton")));
    }
    qputenv("HOME", previousHome);
}

class ProfileScreenWithPacks : public ProfileScreenView {
protected:
    ProfileScreenWithPacks() {
        voiceData = filesystemPath(data.path());
        installPack(voiceData, "Anna");
        installPack(voiceData, "Ben");
    }
    QTemporaryDir data;
};

TEST_F(ProfileScreenWithPacks, ThePickerListsThePacks) {
    QQuickItem* screen = openProfile();
    QQuickItem* picker = findItem(screen, QStringLiteral("voicePicker"));
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(picker->isVisible());
    EXPECT_EQ(picker->property("displayText").toString(), "Anna");
    EXPECT_EQ(text(findItem(screen, QStringLiteral("removeVoice"))), "Remove “Anna”…");
    scrollToEnd(findItem(screen, QStringLiteral("profileScroll")));
    grab(QStringLiteral("profile-packs"));

}

// Where a pack is imported, the section says how its recordings are named, whole and in view.
TEST_F(ProfileScreenWithPacks, TheSectionSaysHowAPacksRecordingsAreNamed) {
    QQuickItem* screen = openProfile();
    QQuickItem* names = findItem(screen, QStringLiteral("voiceFolder"));
    ASSERT_NE(names, nullptr);
    EXPECT_TRUE(text(names).contains(QStringLiteral("\nbreathe-in.mp3 for “Breathe in”\n")));
    EXPECT_TRUE(text(names).endsWith(qtPath(voiceData / "RecordedVoice")));
    auto* flickable = findItem(screen, QStringLiteral("profileScroll"))->property("contentItem").value<QQuickItem*>();
    ASSERT_NE(flickable, nullptr);
    const QPointF top = names->mapToItem(flickable->property("contentItem").value<QQuickItem*>(), QPointF());
    flickable->setProperty("contentY", top.y() - 300);
    settle();
    grab(QStringLiteral("profile-voice-pack-names"));
    EXPECT_THAT(layoutProblems(*window), ::testing::IsEmpty());
}

// The question before a pack is removed draws its words over its own background.
TEST_F(ProfileScreenWithPacks, TheRemoveQuestionDrawsOverItsOwnBackground) {
    QQuickItem* screen = openProfile();
    click(findItem(screen, QStringLiteral("removeVoice")));
    QQuickItem* question = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        const auto popups = openPopups(*window);
        for (QQuickItem* popup : popups)
            if (popup->parent() != nullptr && popup->parent()->objectName() == "removeVoiceDialog") question = popup;
        return question != nullptr && question->parent()->property("opened").toBool();
    }));
    waitUntil([] { return false; }, 300);
    const QImage picture = savePicture(*window, QStringLiteral("screens"), QStringLiteral("popup-profile-remove-voice"));
    EXPECT_TRUE(symbolFontWords(*window).isEmpty());
    const QStringList problems = popupBackgroundProblems(*window, picture);
    EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
    key(Qt::Key_Escape);
}


// While a pack is imported the section says how far its copy got, beside a Cancel, and the window
// answers meanwhile: at 360 px and at desktop width. The keys that chose the folder wait on Cancel,
// which stops the copy and leaves the packs as they were, and then go back to the Import button.
TEST_F(ProfileScreenWithPacks, AnImportUnderWayShowsHowFarItGotAndCancelStopsIt) {
    QTemporaryDir home{QDir::tempPath() + QStringLiteral("/pneumora-home-XXXXXX")};
    const QByteArray previousHome = qgetenv("HOME");
    qputenv("HOME", home.path().toUtf8());
    const auto recordings = filesystemPath(home.path()) / "Clara";
    std::filesystem::create_directories(recordings);
    std::ofstream(recordings / "hold.mp3") << "ID3";
    // Far more than is copied before Cancel, and no room taken in the folder chosen.
    std::ofstream(recordings / "breathe-in.wav").close();
    std::filesystem::resize_file(recordings / "breathe-in.wav", 8ull << 30);

    window->resize(1280, 800);
    QQuickItem* screen = openProfile();
    QQuickItem* importButton = findItem(screen, QStringLiteral("importVoice"));
    QQuickItem* bar = findItem(screen, QStringLiteral("importProgress"));
    ASSERT_TRUE(importButton && bar);
    EXPECT_FALSE(visible(bar));
    click(importButton);
    ASSERT_NE(shownFileDialog(), nullptr);
    typeKeys(QStringLiteral("Clara"));
    pressKey(Qt::Key_Return);
    ASSERT_TRUE(fileDialogCloses());

    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(0);
    ASSERT_TRUE(waitUntil([&] { return bar->property("value").toDouble() >= 0.01; }));
    EXPECT_GT(ticks, 0);
    EXPECT_TRUE(visible(bar));
    EXPECT_THAT(text(findItem(screen, QStringLiteral("importStatus"))).toStdString(),
                ::testing::MatchesRegex("Importing “Clara”… [0-9]+\u00A0%"));
    EXPECT_FALSE(importButton->isEnabled());
    EXPECT_FALSE(findItem(screen, QStringLiteral("removeVoice"))->isEnabled());
    EXPECT_EQ(window->activeFocusItem(), findItem(screen, QStringLiteral("cancelImport")));
    for (const QSize size : {QSize(1280, 800), QSize(360, 844)}) {
        window->resize(size);
        settle();
        auto* flickable = findItem(screen, QStringLiteral("profileScroll"))->property("contentItem").value<QQuickItem*>();
        const QPointF at = bar->mapToItem(flickable->property("contentItem").value<QQuickItem*>(), QPointF());
        flickable->setProperty("contentY", std::max(0.0, at.y() - size.height() / 2.0));
        grab(QStringLiteral("profile-voice-pack-importing-%1").arg(size.width()), size);
        EXPECT_THAT(layoutProblems(*window), ::testing::IsEmpty());
    }

    key(Qt::Key_Space);
    ASSERT_TRUE(waitUntil([&] { return !visible(bar); }));
    settle();
    EXPECT_EQ(text(findItem(screen, QStringLiteral("packMessage"))), "Cancelled the import of “Clara”.");
    EXPECT_EQ(window->activeFocusItem(), importButton);
    EXPECT_TRUE(importButton->isEnabled());
    std::vector<std::string> packs;
    for (const auto& entry : std::filesystem::directory_iterator(voiceData / "RecordedVoice"))
        packs.push_back(entry.path().filename());
    EXPECT_THAT(packs, ::testing::UnorderedElementsAre("Anna", "Ben"));
    qputenv("HOME", previousHome);
}

// Each list of the birth date marks the value it holds, as the app's other lists do.
TEST_F(ProfileScreenView, TheBirthDateListsMarkTheValueTheyHold) {
    const QDateTime noon(QDate(1990, 3, 15), QTime(12, 0));
    app->profile().editProfile(
        [&](UserProfile& profile) { profile.birthDate = Date::fromUnix(double(noon.toSecsSinceEpoch())); });
    QQuickItem* screen = openProfile();
    for (const char* name : {"birthDay", "birthMonth", "birthYear"}) {
        SCOPED_TRACE(name);
        QQuickItem* box = findItem(screen, QString::fromLatin1(name));
        ASSERT_NE(box, nullptr);
        auto* list = box->property("popup").value<QObject*>();
        QMetaObject::invokeMethod(list, "open");
        ASSERT_TRUE(waitUntil([&] { return list->property("opened").toBool(); }));
        auto* view = list->property("contentItem").value<QQuickItem*>();
        ASSERT_NE(view, nullptr);
        auto* shown = view->property("currentItem").value<QQuickItem*>();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->property("text").toString(), box->property("displayText").toString());
        EXPECT_TRUE(shown->property("highlighted").toBool());
        QMetaObject::invokeMethod(list, "close");
        ASSERT_TRUE(waitUntil([&] { return !list->property("visible").toBool(); }));
    }
}

// The settings in a file on a small file system that fills up, with two voice packs.
class ProfileScreenOnAFullDisk : public FullDiskScreenFixture {
protected:
    ProfileScreenOnAFullDisk() {
        voiceData = filesystemPath(packs.path());
        installPack(voiceData, "Anna");
        installPack(voiceData, "Ben");
    }
    QQuickItem* openProfile() { return openFromMore(QStringLiteral("ProfileScreen")); }
    // Scrolls the form so that the item stands in the middle of the view.
    void showInTheMiddle(QQuickItem* screen, QQuickItem* item) {
        auto* flickable = findItem(screen, QStringLiteral("profileScroll"))->property("contentItem").value<QQuickItem*>();
        ASSERT_NE(flickable, nullptr);
        const QPointF top = item->mapToItem(flickable->property("contentItem").value<QQuickItem*>(), QPointF());
        const double most = flickable->property("contentHeight").toDouble() - flickable->height();
        flickable->setProperty("contentY", std::clamp(top.y() - flickable->height() / 2, 0.0, std::max(0.0, most)));
        settle();
    }
    // Where the item shows in the window.
    static QRectF place(QQuickItem* item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); }

    QTemporaryDir packs;
};

// Every control of the form changed on a full disk, with the keys, while it stands in the middle of
// the view: the reason shows right under it, with no other control between them, and in view; the
// control shows the stored value again. One write keeps all the sound settings (and one all the
// body data): a control whose change was refused earlier no longer says so once another is.
TEST_F(ProfileScreenOnAFullDisk, EveryControlSaysWhyRightUnderItAndShowsTheStoredValue) {
    const struct {
        const char* control;
        const char* shown;  // the property that shows its value
        Qt::Key key;
        const char* reason;
        char entry;  // the controls of one stored entry share one reason: body, level, sound
    } controls[] = {
        {"sexPicker", "currentIndex", Qt::Key_Up, "sexError", 'b'},
        {"birthDay", "currentIndex", Qt::Key_Down, "birthDateError", 'b'},
        {"birthMonth", "currentIndex", Qt::Key_Down, "birthDateError", 'b'},
        {"birthYear", "currentIndex", Qt::Key_Up, "birthDateError", 'b'},
        {"levelPicker", "currentIndex", Qt::Key_Down, "levelError", 'l'},
        {"voiceInstructionsToggle", "checked", Qt::Key_Space, "voiceInstructionsError", 's'},
        {"voicePicker", "currentIndex", Qt::Key_Down, "voiceError", 's'},
        {"voiceVolumeSlider", "value", Qt::Key_Left, "voiceVolumeError", 's'},
        {"backgroundMusicToggle", "checked", Qt::Key_Space, "backgroundMusicError", 's'},
        {"musicVolumeSlider", "value", Qt::Key_Left, "musicVolumeError", 's'},
        {"countdownTonesToggle", "checked", Qt::Key_Space, "countdownTonesError", 's'},
        {"holdCalloutsToggle", "checked", Qt::Key_Space, "holdCalloutsError", 's'},
        {"hapticsToggle", "checked", Qt::Key_Space, "hapticsError", 's'},
    };
    app->profile().editProfile([](UserProfile& profile) { profile.sex = UserProfile::Sex::female; });
    QQuickItem* screen = openProfile();
    disk.fill();
    const std::string stored = fileContents(disk.folder() / "group.json");
    for (const auto& each : controls) {
        SCOPED_TRACE(each.control);
        QQuickItem* control = findItem(screen, QString::fromLatin1(each.control));
        ASSERT_TRUE(visible(control));
        showInTheMiddle(screen, control);
        const QVariant before = control->property(each.shown);
        control->forceActiveFocus();
        key(each.key);
        EXPECT_EQ(control->property(each.shown), before);

        QQuickItem* reason = findItem(screen, QString::fromLatin1(each.reason));
        ASSERT_TRUE(visible(reason));
        EXPECT_EQ(text(reason), "Could not save the settings file: No space left on device");
        const QRectF said = place(reason);
        EXPECT_GE(said.top(), place(control).bottom());
        for (const auto& other : controls) {
            const QRectF between = place(findItem(screen, QString::fromLatin1(other.control)));
            EXPECT_FALSE(between.top() >= place(control).bottom() && between.bottom() <= said.top()) << other.control;
        }
        const QRectF view = place(findItem(screen, QStringLiteral("profileScroll")));
        EXPECT_TRUE(view.contains(said)) << "the reason stands at " << said.top() << " to " << said.bottom();
        for (const auto& other : controls) {
            if (other.entry == each.entry && std::string_view(other.reason) != each.reason) {
                EXPECT_FALSE(visible(findItem(screen, QString::fromLatin1(other.reason)))) << other.reason;
            }
        }
    }
    EXPECT_EQ(fileContents(disk.folder() / "group.json"), stored);

    // As it shows on a narrow and on a desktop window.
    for (const QSize size : {QSize(360, 740), QSize(1280, 800)}) {
        window->resize(size);
        settle();
        QQuickItem* voice = findItem(screen, QStringLiteral("voiceInstructionsToggle"));
        showInTheMiddle(screen, voice);
        voice->forceActiveFocus();
        key(Qt::Key_Space);
        EXPECT_TRUE(visible(findItem(screen, QStringLiteral("voiceInstructionsError"))));
        EXPECT_EQ((layoutProblems(*window) + overlappingTexts(*window)).join('\n').toStdString(), "");
        grab(QStringLiteral("profile-full-disk-voice-%1").arg(size.width()), size);
    }
}

TEST_F(ProfileScreenOnAFullDisk, AChangeThatCannotBeSavedSaysWhyAndTheControlShowsTheStoredValue) {
    app->profile().setLevel(TrainingLevel::intermediate);
    QQuickItem* screen = openProfile();
    QQuickItem* level = findItem(screen, QStringLiteral("levelPicker"));
    QQuickItem* music = findItem(screen, QStringLiteral("backgroundMusicToggle"));
    ASSERT_TRUE(level && music);
    disk.fill();

    // Expert, chosen with the keyboard.
    level->forceActiveFocus();
    key(Qt::Key_Down);
    settle();
    EXPECT_EQ(level->property("displayText").toString(), "Intermediate");
    EXPECT_EQ(text(findItem(screen, QStringLiteral("levelError"))),
              "Could not save the settings file: No space left on device");
    EXPECT_TRUE(visible(findItem(screen, QStringLiteral("levelError"))));
    EXPECT_FALSE(visible(findItem(screen, QStringLiteral("backgroundMusicError"))));

    music->forceActiveFocus();
    key(Qt::Key_Space);
    settle();
    EXPECT_TRUE(music->property("checked").toBool());
    EXPECT_EQ(text(findItem(screen, QStringLiteral("backgroundMusicError"))),
              "Could not save the settings file: No space left on device");
    grab(QStringLiteral("profile-full-disk"));

    // What a restart reads.
    JsonFileDefaults restarted(disk.folder() / "group.json");
    EXPECT_EQ(ProfileStore(restarted).level(), TrainingLevel::intermediate);
}

// A folder in place of the settings file: the voice switch says why right under it and shows the
// stored choice.
class ProfileScreenWithAFolderForSettings : public ProfileScreenView {
protected:
    ProfileScreenWithAFolderForSettings() { sharedSuite = &sharedFile; }
    static std::filesystem::path folderNamed(const QTemporaryDir& in, const char* name) {
        const std::filesystem::path folder = filesystemPath(in.path()) / name;
        std::filesystem::create_directories(folder);
        return folder;
    }
    QTemporaryDir settings;
    JsonFileDefaults sharedFile{folderNamed(settings, "defaults.json")};
};

TEST_F(ProfileScreenWithAFolderForSettings, TheVoiceSwitchSaysWhyAndShowsTheStoredChoice) {
    QQuickItem* screen = openProfile();
    QQuickItem* voice = findItem(screen, QStringLiteral("voiceInstructionsToggle"));
    ASSERT_TRUE(voice->property("checked").toBool());
    voice->forceActiveFocus();
    key(Qt::Key_Space);
    EXPECT_TRUE(voice->property("checked").toBool());
    EXPECT_TRUE(app->profile().audio().voiceEnabled);
    EXPECT_EQ(text(findItem(screen, QStringLiteral("voiceInstructionsError"))),
              "Could not save the settings file: Is a directory");
}

// Typed text the field does not take, then a height the disk refuses: each time the field shows
// the stored height again.
TEST_F(ProfileScreenOnAFullDisk, TheHeightFieldShowsTheStoredHeightAfterARefusedWrite) {
    app->profile().editProfile([](UserProfile& profile) { profile.heightCm = 180; });
    QQuickItem* screen = openProfile();
    QQuickItem* height = findItem(screen, QStringLiteral("heightField"));
    ASSERT_NE(height, nullptr);
    const auto type = [&](const QString& typed) {
        height->forceActiveFocus();
        QMetaObject::invokeMethod(height, "selectAll");
        for (const char letter : typed.toStdString()) QTest::keyClick(window, letter);
        key(Qt::Key_Return);
        settle();
    };
    type(QStringLiteral("tall"));
    EXPECT_EQ(text(height), "180");
    EXPECT_FALSE(visible(findItem(screen, QStringLiteral("heightError"))));

    disk.fill();
    type(QStringLiteral("175"));
    EXPECT_EQ(text(height), "180");
    EXPECT_EQ(app->profile().profile().heightCm, 180);
    EXPECT_EQ(text(findItem(screen, QStringLiteral("heightError"))),
              "Could not save the settings file: No space left on device");
}

// A date handed to QML becomes UTC midnight and reads a day early west of UTC: the field shows and
// stores the day picked in every time zone.
class BirthDateInTimeZone : public ProfileScreenView, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        previousZone_ = qgetenv("TZ");
        qputenv("TZ", GetParam());
        tzset();
        ProfileScreenView::SetUp();
    }
    void TearDown() override {
        ProfileScreenView::TearDown();
        if (previousZone_.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", previousZone_);
        tzset();
    }
    // The stored birth date as a day in the local time zone.
    QDate storedDay() {
        const auto stored = app->profile().profile().birthDate;
        if (!stored) return {};
        return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(stored->unixSeconds() * 1000)).date();
    }
    void pick(QQuickItem* combo, int index) {
        QMetaObject::invokeMethod(combo, "activated", Q_ARG(int, index));
        settle();
    }

private:
    QByteArray previousZone_;
};

TEST_P(BirthDateInTimeZone, TheFieldShowsAndStoresTheDayPicked) {
    const QDateTime noon(QDate(1990, 3, 15), QTime(12, 0));
    app->profile().editProfile(
        [&](UserProfile& profile) { profile.birthDate = Date::fromUnix(double(noon.toSecsSinceEpoch())); });
    QQuickItem* screen = openProfile();
    QQuickItem* day = findItem(screen, QStringLiteral("birthDay"));
    QQuickItem* month = findItem(screen, QStringLiteral("birthMonth"));
    QQuickItem* year = findItem(screen, QStringLiteral("birthYear"));
    ASSERT_TRUE(day && month && year);
    EXPECT_EQ(day->property("displayText").toString(), "15");
    EXPECT_EQ(month->property("currentIndex").toInt(), 2);
    EXPECT_EQ(year->property("displayText").toString(), "1990");

    pick(day, 19);
    EXPECT_EQ(storedDay(), QDate(1990, 3, 20));
    EXPECT_EQ(day->property("displayText").toString(), "20");
    pick(year, 2000 - 1900);
    EXPECT_EQ(storedDay(), QDate(2000, 3, 20));
    pick(month, 1);  // February 2000 has 29 days
    EXPECT_EQ(storedDay(), QDate(2000, 2, 20));
    EXPECT_EQ(day->property("count").toInt(), 29);
    // The years run from 1900 to this year.
    EXPECT_EQ(year->property("count").toInt(), QDateTime::fromSecsSinceEpoch(qint64(clock.now().unixSeconds())).date().year() - 1900 + 1);
}

INSTANTIATE_TEST_SUITE_P(ProfileScreenView, BirthDateInTimeZone,
                         ::testing::Values("America/New_York", "Europe/Berlin", "Pacific/Auckland"),
                         [](const auto& tested) {
                             std::string name = tested.param;
                             return name.substr(name.find('/') + 1);
                         });

}  // namespace
}  // namespace ventaro

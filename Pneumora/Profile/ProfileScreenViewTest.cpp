// The Profile screen in the app's window, reached from More, without and with voice packs.

#include <fstream>

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "Pneumora/App/ScreenTestSupport.h"
#include "VentaroCore/ApneaCuePlanner.h"
#include "VentaroCore/VoiceScript.h"
#include "VentaroPlatform/FilePaths.h"

namespace ventaro {
namespace {

using namespace fixtures;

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

    void installPack(const std::string& name) {
        const auto pack = voiceData / "RecordedVoice" / name;
        std::filesystem::create_directories(pack);
        std::ofstream(pack / (VoiceScript::fileStem(ApneaCuePlanner::breatheUpLine) + ".wav")) << "RIFF";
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

class ProfileScreenWithPacks : public ProfileScreenView {
protected:
    ProfileScreenWithPacks() {
        voiceData = filesystemPath(data.path());
        installPack("Anna");
        installPack("Ben");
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

}  // namespace
}  // namespace ventaro

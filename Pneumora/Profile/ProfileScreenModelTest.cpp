/*
 * Drives the form's model against the fixture's services and checks what it shows and what it
 * stores. Edits go in through screen and are read back from the fixture's profile, or from a
 * second ProfileStore over the same sharedDefaults, which sees only what was written there.
 */
#include "Pneumora/Profile/ProfileScreenModel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <QLocale>
#include <QVariantMap>

#include "Pneumora/App/ScreenServicesTestSupport.h"

namespace ventaro {
namespace {

using namespace fixtures;

// Keeps the row order, so a whole table can be compared with one list of texts.
QStringList values(const QVariantList& rows) {
    QStringList texts;
    for (const QVariant& row : rows) texts.append(row.toMap().value(QStringLiteral("value")).toString());
    return texts;
}

class ProfileScreenTest : public ScreenServicesFixture {
protected:
    ProfileScreenTest() { screen.setServices(&services); }
    // The default locale is shared by the whole process, so a test that changes it would otherwise
    // affect later ones.
    ~ProfileScreenTest() override { QLocale::setDefault(original); }

    // Takes the default locale at construction, before a test body can change it.
    QLocale original;
    // Destroyed before the base fixture, and so before the services it points to.
    ProfileScreenModel screen;
};

TEST_F(ProfileScreenTest, AFreshProfileShowsTheDefaultsAndWritesNothing) {
    EXPECT_EQ(screen.sexIndex(), 2);
    EXPECT_EQ(ProfileScreenModel::sexOptions()[2], "Not specified");
    EXPECT_EQ(screen.heightText(), "");
    EXPECT_EQ(screen.levelIndex(), 0);
    EXPECT_EQ(ProfileScreenModel::levelOptions(), (QStringList{"Beginner", "Intermediate", "Expert"}));
    // Forty years before today, shown but not stored.
    const QDate today = QDateTime::fromSecsSinceEpoch(static_cast<qint64>(clock.now().unixSeconds())).date();
    // Today comes from the fixture's clock, the one the model reads.
    EXPECT_EQ(screen.birthDate(), today.addYears(-40));
    EXPECT_EQ(profile.profile().birthDate, std::nullopt);
    // A new store still reads as a default profile, so showing the fallbacks stored nothing.
    EXPECT_EQ(ProfileStore(sharedDefaults).profile(), UserProfile{});
    EXPECT_NE(screen.sound(), nullptr);
}

TEST_F(ProfileScreenTest, EditsAreStoredAndTheExpectedValuesFollow) {
    // A man of 30 and 180 cm: 4.37 L, 108 and 149 cmH₂O.
    const QDate today = QDateTime::fromSecsSinceEpoch(static_cast<qint64>(clock.now().unixSeconds())).date();
    screen.setSexIndex(0);
    screen.setBirthDate(today.addYears(-30));
    // Asserted, because the values below depend on this height.
    ASSERT_TRUE(screen.setHeightText(QStringLiteral("180")));
    EXPECT_EQ(values(screen.expectedValues()), (QStringList{"4.37 L", "108 cmH₂O", "149 cmH₂O"}));
    EXPECT_EQ(screen.expectedValues()[0].toMap().value(QStringLiteral("label")), "Lung capacity");

    const UserProfile stored = ProfileStore(sharedDefaults).profile();
    EXPECT_EQ(stored.sex, UserProfile::Sex::male);
    EXPECT_EQ(stored.heightCm, 180.0);
    EXPECT_EQ(screen.birthDate(), today.addYears(-30));

    screen.setLevelIndex(2);
    EXPECT_EQ(ProfileStore(sharedDefaults).level(), TrainingLevel::expert);
    EXPECT_EQ(screen.levelIndex(), 2);
}

TEST_F(ProfileScreenTest, TheHeightIsReadAndShownInTheUsersLocale) {
    // Takes effect although screen already exists, since the model asks for QLocale() on each
    // call.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_TRUE(screen.setHeightText(QStringLiteral("180,5")));
    EXPECT_EQ(profile.profile().heightCm, 180.5);
    EXPECT_EQ(screen.heightText(), "180,5");

    // Stored as typed, with no range; text that is no number keeps the height; empty clears it.
    EXPECT_TRUE(screen.setHeightText(QStringLiteral("40")));
    EXPECT_EQ(profile.profile().heightCm, 40.0);
    EXPECT_FALSE(screen.setHeightText(QStringLiteral("tall")));
    EXPECT_EQ(profile.profile().heightCm, 40.0);
    // The space is trimmed to empty text, so this counts as taken and clears the 40 left by the
    // refused "tall".
    EXPECT_TRUE(screen.setHeightText(QStringLiteral(" ")));
    EXPECT_EQ(profile.profile().heightCm, std::nullopt);
}

}  // namespace
}  // namespace ventaro

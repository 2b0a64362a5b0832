/*
 * Checks the detail model against records in a container that each test gets anew. A test stores a
 * record, gives it made-up traces with known lows, then builds the model and compares the texts of
 * its rows. The traces have to be set before the model is built, because its constructor takes
 * them over. Further tests follow the vitals table through the sharing object and look for the
 * record after a deletion.
 */
#include "Pneumora/Tests/ApneaDetailModel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Pneumora/App/AppTestSupport.h"
#include "Pneumora/Sharing/SharingTestSupport.h"
#include "VentaroPlatform/RecordingFileOpener.h"
#include "VentaroStorage/ModelContainer.h"
#include "VentaroStorage/VentaroStorage.h"
#include "VentaroUI/CSVExportName.h"

namespace ventaro {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A trace from `from` to `to` every 2 s with the value the function gives.
template <class F>
VitalTrace trace(double from, double to, F value) {
    // Both ends are included: -60 to 90 gives 76 samples. Steps of 2 from an even start are exact
    // in a double, so value functions may compare t with ==, but only even times are ever hit.
    VitalTrace result;
    for (double t = from; t <= to; t += 2) result.append(value(t), t);
    return result;
}

class ApneaDetailModelTest : public ::testing::Test {
protected:
    // Inserts and saves first and returns the shared record, so a test can still add traces or a
    // contraction to the same object.
    std::shared_ptr<ApneaRecord> store(double duration, double breatheUp = 120) {
        auto record = std::make_shared<ApneaRecord>(date, duration, breatheUp);
        container.mainContext().insert(record);
        container.mainContext().save();
        return record;
    }
    // Plain pairs compare by value and keep the row order, which the expectations below rely on.
    static std::vector<std::pair<QString, QString>> rows(const QVariantList& list) {
        std::vector<std::pair<QString, QString>> pairs;
        for (const QVariant& row : list)
            pairs.emplace_back(row.toMap().value("label").toString(), row.toMap().value("value").toString());
        return pairs;
    }
    static std::vector<QString> titles(const ApneaDetailModel& model) {
        std::vector<QString> names;
        for (const QVariant& section : model.sections()) names.push_back(section.toMap().value("title").toString());
        return names;
    }
    // The index counts only the sections present, so the oxygen rows are at 1 only when a
    // heart-rate section comes before them.
    static QVariantList section(const ApneaDetailModel& model, int index) {
        return model.sections().at(index).toMap().value("rows").toList();
    }

    // A fixed date, so the file name's stamp can be worked out again in a test.
    Date date = Date::fromUnix(1780000000);
    ModelContainer container = VentaroStorage::container(true, std::nullopt, false);
};

// The fraction of a second does not show: 125.4 s reads "2:05". A breathe-up of 0 becomes "None",
// and the three rows show that no contraction row was added.
TEST_F(ApneaDetailModelTest, WithoutVitalsTheSummaryAndTheNote) {
    ApneaDetailModel model(store(125.4, 0), false, container.mainContext());
    const auto summary = rows(model.summary());
    ASSERT_EQ(summary.size(), 3u);
    EXPECT_EQ(summary[1], (std::pair<QString, QString>("Hold", "2:05")));
    EXPECT_EQ(summary[2], (std::pair<QString, QString>("Breathe-up", "None")));
    EXPECT_FALSE(model.hasVitals());
    EXPECT_EQ(model.timeline(), nullptr);
    EXPECT_THAT(model.sections(), IsEmpty());
    EXPECT_FALSE(model.vitalsCSV());
    EXPECT_EQ(model.deleteMessage(), "The test is removed from your history. This cannot be undone.");
}

// The default breathe-up of 120 s reads "2:00", the contraction at 65 s reads "1:05" and takes the
// fourth row.
TEST_F(ApneaDetailModelTest, ThePersonalBestSaysSoAndAsksWithTheLongerText) {
    auto record = store(90);
    record->setFirstContraction(65);
    ApneaDetailModel model(record, true, container.mainContext());
    const auto summary = rows(model.summary());
    EXPECT_EQ(summary[1].second, "1:30 · personal best");
    EXPECT_EQ(summary[2].second, "2:00");
    EXPECT_EQ(summary[3], (std::pair<QString, QString>("First contraction", "1:05")));
    EXPECT_EQ(model.deleteMessage(),
              "This is your personal best. Deleting it changes your tables. This cannot be undone.");
}

// The hold's figures are worked out from the heart rate, so an oxygen trace alone must still bring
// the timeline and the table but no sections.
TEST_F(ApneaDetailModelTest, AnSpO2TraceAloneGivesTheVitalsButNoFigures) {
    auto record = store(60);
    record->setOxygen(trace(-60, 120, [](double) { return 97.0; }));
    ApneaDetailModel model(record, false, container.mainContext());
    EXPECT_TRUE(model.hasVitals());
    EXPECT_TRUE(model.showsOxygenNote());
    EXPECT_NE(model.timeline(), nullptr);
    EXPECT_THAT(model.sections(), IsEmpty());
    ASSERT_TRUE(model.vitalsCSV());
    EXPECT_EQ(model.vitalsCSV()->name, "Pneumora apnea test " + CSVExportName::stamp(date) + " vitals.csv");
}

// The same share sheet as a session's tables: Save as… or Open with, not a path in the private folder.
TEST_F(ApneaDetailModelTest, TheVitalsCSVGoesThroughTheShareSheet) {
    // Declared before the sharing object and therefore destroyed after it, so the folder lasts as
    // long as anything that shares from it.
    fixtures::ScopedSharingFolder folder;
    RecordingFileOpener opener;
    FileSharing sharing(opener);
    int offers = 0;
    QObject::connect(&sharing, &FileSharing::offered, [&] { ++offers; });
    auto record = store(60);
    record->setOxygen(trace(-60, 120, [](double) { return 97.0; }));
    ApneaDetailModel model(record, false, container.mainContext(), &sharing);
    model.shareVitals();
    EXPECT_EQ(offers, 1);
    // On failure the sharing object's own error is printed, which tells why no file was made.
    ASSERT_TRUE(sharing.hasFile()) << sharing.error().toStdString();
    EXPECT_EQ(sharing.fileName().toStdString(), model.vitalsCSV()->name);
    // The file must hold the table's text unchanged; an empty message shows that the model
    // reported no failure.
    EXPECT_EQ(fixtures::fileContents(*sharing.file()), model.vitalsCSV()->text);
    EXPECT_TRUE(model.message().isEmpty());
}

TEST_F(ApneaDetailModelTest, TheHeartRateFiguresOfTheHold) {
    // The pulse falls by 17 over the first 50 s and then stays at 55 until 60 s, as min holds t at
    // 50. The expected "0:50" thus also fixes that the earliest of several equal lows is named.
    // The drop is 72 - 55 = 17.
    auto record = store(60);
    // 72 before, falling to 55 at 50 s, 80 after the hold.
    record->setHeartRate(trace(-60, 90, [](double t) { return t < 0 ? 72.0 : t <= 60 ? 72 - 17 * std::min(t, 50.0) / 50 : 80.0; }));
    ApneaDetailModel model(record, false, container.mainContext());
    EXPECT_FALSE(model.showsOxygenNote());
    EXPECT_THAT(titles(model), ElementsAre("Heart rate"));
    EXPECT_THAT(rows(section(model, 0)),
                ElementsAre(std::pair<QString, QString>("At the start of the hold", "72 bpm"),
                            std::pair<QString, QString>("Lowest", "55 bpm at 0:50"),
                            std::pair<QString, QString>("Drop", "17 bpm"),
                            std::pair<QString, QString>("Rebound after the hold", "80 bpm"),
                            std::pair<QString, QString>("During the breathe-up", "72 bpm")));
}

// One place for the oxygen low and whether the model should call it a lag.
struct LagCase {
    double lowAt;  // s on the hold's clock; the hold ends at 60
    bool hasLag;
};

// Joins the plain fixture with the parameter, so the helpers above serve both kinds of test.
class ApneaDetailLag : public ApneaDetailModelTest, public ::testing::WithParamInterface<LagCase> {};

// Moves a single low reading about and keeps all else the same. Start and drop must not depend on
// where it lies (97 - 88 = 9 points); the lag row and the lag switch must appear only when it
// comes after the end of the hold.
TEST_P(ApneaDetailLag, TheSensorLagOnlyWhenTheLowComesAfterTheHold) {
    auto record = store(60);
    // A flat pulse is enough: without any heart-rate trace there would be no hold and no oxygen
    // section to look at.
    record->setHeartRate(trace(-60, 120, [](double) { return 70.0; }));
    const double lowAt = GetParam().lowAt;
    // Exactly one sample is low, provided lowAt is an even number between -60 and 120; an odd one
    // would never be met.
    record->setOxygen(trace(-60, 120, [lowAt](double t) { return t == lowAt ? 88.0 : 97.0; }));
    record->setPerfusion(trace(-60, 120, [](double t) { return t == 30 ? 1.4 : 2.1; }));
    ApneaDetailModel model(record, false, container.mainContext());
    EXPECT_THAT(titles(model), ElementsAre("Heart rate", "Oxygen saturation", "Perfusion"));
    const auto oxygen = rows(section(model, 1));
    EXPECT_EQ(oxygen[0], (std::pair<QString, QString>("At the start of the hold", "97%")));
    EXPECT_EQ(oxygen[2], (std::pair<QString, QString>("Drop", "9 points")));
    EXPECT_EQ(oxygen.size(), GetParam().hasLag ? 4u : 3u);
    // The fourth row exists only in the case with a lag, so it is read only there: 80 - 60 = 20 s.
    if (GetParam().hasLag) {
        EXPECT_EQ(oxygen[3].second, "20 s after the hold");
    }
    EXPECT_THAT(rows(section(model, 2)),
                ElementsAre(std::pair<QString, QString>("At the start of the hold", "2.1%"),
                            std::pair<QString, QString>("Lowest during the hold", "1.4% at 0:30")));
    EXPECT_EQ(model.lagToggle().visible, GetParam().hasLag);
}

// One low well after the hold and one exactly at its end, where the difference is 0 and must not
// count as a lag.
INSTANTIATE_TEST_SUITE_P(Lows, ApneaDetailLag, ::testing::Values(LagCase{80, true}, LagCase{60, false}));

// The model must ask to close exactly once, and a fresh context must find no record, so the check
// does not lean on what the main context still holds.
TEST_F(ApneaDetailModelTest, DeletingRemovesTheTestAndCloses) {
    ApneaDetailModel model(store(60), false, container.mainContext());
    int dismissed = 0;
    QObject::connect(&model, &ApneaDetailModel::dismissRequested, [&] { ++dismissed; });
    model.deleteRecord();
    EXPECT_EQ(dismissed, 1);
    EXPECT_THAT(container.mainContext().freshContext()->fetch<ApneaRecord>(), IsEmpty());
}

}  // namespace
}  // namespace ventaro

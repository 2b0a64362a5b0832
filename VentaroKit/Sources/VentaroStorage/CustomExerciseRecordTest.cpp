/*
 * Checks the record first on its own and then through a database file. The tests without a store
 * cover what construction and update write, what a failed encoding leaves behind and how
 * unreadable JSON is reported. The last one opens the same file through two containers and follows
 * an edit from one to the other.
 */
#include "VentaroStorage/CustomExerciseRecord.h"

#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "VentaroCore/CustomExercises.h"
#include "VentaroCore/Json.h"
#include "VentaroStorage/ModelContext.h"
#include "VentaroStorage/StorageTestSupport.h"

namespace ventaro {
namespace custom_exercise_record_test {

Bytes bytesOf(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

TEST(CustomExerciseRecord, StoresTheSortedJsonAndOneCreationTime) {
    const Exercise exercise = test::customExercise();
    const CustomExerciseRecord record(exercise, Date{500});
    EXPECT_EQ(record.exerciseID(), 9000003);
    EXPECT_EQ(record.json(), bytesOf(CustomExercises::encode(exercise)));
    EXPECT_EQ(record.created(), Date{500});
    EXPECT_EQ(record.updated(), Date{500});
    EXPECT_EQ(record.exercise(), exercise);

    // The default time is evaluated once per call and used for both fields, so they match exactly
    // even with a running clock.
    const CustomExerciseRecord now(exercise);
    EXPECT_EQ(now.created(), now.updated());
}

TEST(CustomExerciseRecord, UpdateKeepsTheIdAndTheCreationTime) {
    CustomExerciseRecord record(test::customExercise(), Date{500});
    // The edited exercise carries another id on purpose: the stored property stays 9000003 while
    // the JSON holds 9000042.
    Exercise edited = test::customExercise(9000042);
    edited.name = "Evening calm, longer";
    record.update(edited, Date{900});
    EXPECT_EQ(record.exerciseID(), 9000003);
    EXPECT_EQ(record.created(), Date{500});
    EXPECT_EQ(record.updated(), Date{900});
    ASSERT_TRUE(record.exercise().has_value());
    EXPECT_EQ(record.exercise()->id, 9000042);
    EXPECT_EQ(record.exercise()->name, "Evening calm, longer");
}

TEST(CustomExerciseRecord, AnExerciseThatCannotBeWrittenChangesNothing) {
    Exercise broken = test::customExercise();
    // JSON has no way to write infinity, so encoding this exercise must fail.
    broken.workTarget = PerLevel<double>(0.5, std::numeric_limits<double>::infinity(), 1);
    EXPECT_THROW(CustomExerciseRecord record(broken), EncodingError);

    CustomExerciseRecord record(test::customExercise(), Date{500});
    // A copy, because json() returns a reference that would show any change and make the
    // comparison below pass regardless.
    const Bytes before = record.json();
    EXPECT_THROW(record.update(broken, Date{900}), EncodingError);
    EXPECT_EQ(record.json(), before);
    EXPECT_EQ(record.updated(), Date{500});
}

TEST(CustomExerciseRecord, ReadsTheExerciseAsCustomOrNotAtAll) {
    Exercise fromThisApp = test::customExercise();
    fromThisApp.origin = ExerciseOrigin::thisApp;
    CustomExerciseRecord record(fromThisApp, Date{1});
    EXPECT_EQ(record.exercise()->origin, ExerciseOrigin::custom);

    // Text that is not JSON, valid JSON without the fields of an exercise, and no bytes: each
    // reads as absent, and the stored bytes stay as they were.
    for (const std::string& json : {std::string("not json"), std::string("{}"), std::string()}) {
        record.setJson(bytesOf(json));
        EXPECT_EQ(record.exercise(), std::nullopt) << json;
        EXPECT_EQ(record.json(), bytesOf(json));
    }
}

TEST(CustomExerciseRecord, AnEditSavesThroughTheContextThatFetchedIt) {
    // Declared before the containers, so it is destroyed after them.
    test::TemporaryFolder folder;
    const auto file = folder.path() / "history.store";
    ModelContainer app = test::openStore(file);
    app.mainContext().insert(std::make_shared<CustomExerciseRecord>(test::customExercise(), Date{1}));
    app.mainContext().save();

    ModelContainer builder = test::openStore(file);
    auto record = builder.mainContext().fetch<CustomExerciseRecord>().front();
    Exercise edited = test::customExercise();
    edited.name = "Renamed";
    record->update(edited, Date{2});
    builder.mainContext().save();

    // A new context has no objects registered yet, so these values come from the file and not from
    // a record held in memory.
    auto reread = ModelContext(app).fetch<CustomExerciseRecord>();
    ASSERT_EQ(reread.size(), 1u);
    EXPECT_EQ(reread[0]->exercise()->name, "Renamed");
    EXPECT_EQ(reread[0]->created(), Date{1});
    EXPECT_EQ(reread[0]->updated(), Date{2});
}

}  // namespace
}  // namespace ventaro

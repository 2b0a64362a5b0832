/*
 * Runs one set of rules against both the in-memory and the JSON file backend, through the Defaults
 * interface alone. Each test gets a new backend from the factory in its parameter, and the file
 * backend writes into a temporary folder of that test, so no value passes from one test to
 * another. A new backend joins by adding an entry to the instantiation at the end.
 */
#include <cmath>
#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>

#include <gtest/gtest.h>
#include <QTemporaryDir>

#include "VentaroCore/Json.h"
#include "VentaroPlatform/FilePaths.h"
#include "VentaroPlatform/InMemoryDefaults.h"
#include "VentaroPlatform/JsonFileDefaults.h"

namespace ventaro {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Both backends keep the same rules; the file backend is tested further on its own.
struct Backend {
    const char* name;
    std::function<std::unique_ptr<Defaults>(const QTemporaryDir&)> make;
};

// GoogleTest finds this by its name and the argument's namespace, and prints the backend's name
// for the parameter instead of its raw bytes.
void PrintTo(const Backend& backend, std::ostream* out) {
    *out << backend.name;
}

class DefaultsRules : public ::testing::TestWithParam<Backend> {
protected:
    // Declared before defaults because members are built in order and make needs the folder; it is
    // also removed last, after the backend that uses it is gone.
    QTemporaryDir folder;
    std::unique_ptr<Defaults> defaults = GetParam().make(folder);
};

TEST_P(DefaultsRules, AValueReadsOnlyAsItsOwnKind) {
    defaults->set("bool", true);
    defaults->set("integer", std::int64_t{3});
    defaults->set("number", 0.3);
    defaults->set("text", std::string("0.3"));
    defaults->set("data", Bytes{0, 255});

    // One row for each key with the expected result of all five typed reads; {} stands for absent.
    struct Row {
        const char* key;
        std::optional<bool> boolean;
        std::optional<std::int64_t> integer;
        std::optional<double> number;
        std::optional<std::string> text;
        std::optional<Bytes> data;
    };
    const Row rows[] = {
        {"bool", true, {}, {}, {}, {}},
        {"integer", {}, 3, 3.0, {}, {}},  // an integer is also a number
        {"number", {}, {}, 0.3, {}, {}},
        {"text", {}, {}, {}, "0.3", {}},  // the text of a number is no number
        {"data", {}, {}, {}, {}, Bytes{0, 255}},
        {"missing", {}, {}, {}, {}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.key);
        EXPECT_EQ(defaults->boolean(row.key), row.boolean);
        EXPECT_EQ(defaults->integer(row.key), row.integer);
        EXPECT_EQ(defaults->number(row.key), row.number);
        EXPECT_EQ(defaults->text(row.key), row.text);
        EXPECT_EQ(defaults->data(row.key), row.data);
    }
}

// A key holds one value of one kind: once the text is stored, the number 1.5 is gone, not kept
// beside it. Removing a key that was never set is no error.
TEST_P(DefaultsRules, SettingReplacesEvenWithAnotherKindAndRemovingForgets) {
    defaults->set("key", 1.5);
    defaults->set("key", std::string("word"));
    EXPECT_EQ(defaults->number("key"), std::nullopt);
    EXPECT_EQ(defaults->text("key"), "word");
    defaults->set("other", false);
    defaults->remove("key");
    defaults->remove("never set");
    EXPECT_EQ(defaults->value("key"), std::nullopt);
    EXPECT_EQ(defaults->boolean("other"), false);
}

// Covers NaN and infinity, through the throwing write and through trySet; the 2.0 must survive
// each attempt.
TEST_P(DefaultsRules, ANonFiniteNumberIsRefusedAndTheEarlierValueKept) {
    defaults->set("key", 2.0);
    EXPECT_THROW(defaults->set("key", std::nan("")), EncodingError);
    EXPECT_THROW(defaults->set("key", HUGE_VAL), EncodingError);
    EXPECT_EQ(defaults->number("key"), 2.0);
    EXPECT_FALSE(defaults->trySet("key", std::nan("")));
    EXPECT_EQ(defaults->number("key"), 2.0);
}

TEST_P(DefaultsRules, TheWritesThatNeverThrowReportWhatTheyKept) {
    EXPECT_TRUE(defaults->trySet("key", std::string("word")));
    EXPECT_EQ(defaults->text("key"), "word");
    EXPECT_TRUE(defaults->tryRemove("key"));
    // True although there was nothing to remove: the result says that no error occurred, not that
    // a value existed.
    EXPECT_TRUE(defaults->tryRemove("never set"));
    EXPECT_EQ(defaults->value("key"), std::nullopt);
    EXPECT_EQ(defaults->failureToSet("key", true), std::nullopt);
    EXPECT_EQ(defaults->boolean("key"), true);
    // Here a present value is the failure, the reverse of trySet, where true means kept.
    EXPECT_NE(defaults->failureToSet("key", std::nan("")), std::nullopt);
    EXPECT_EQ(defaults->boolean("key"), true);
}

// The last argument names the variants by backend; GoogleTest accepts only letters, digits and
// underscores there, and the names must differ.
INSTANTIATE_TEST_SUITE_P(Backends, DefaultsRules,
                         ::testing::Values(Backend{"InMemory",
                                                   [](const QTemporaryDir&) {
                                                       return std::make_unique<InMemoryDefaults>();
                                                   }},
                                           Backend{"JsonFile",
                                                   [](const QTemporaryDir& folder) {
                                                       return std::make_unique<JsonFileDefaults>(
                                                           filesystemPath(folder.filePath("defaults.json")));
                                                   }}),
                         [](const auto& backend) { return std::string(backend.param.name); });

}  // namespace
}  // namespace ventaro
